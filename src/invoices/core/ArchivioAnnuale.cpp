#include "invoices/core/ArchivioAnnuale.h"

#include "platform/core/ProgramFolder.h"

namespace invoices {

QString percorsoArchivio(const QString &folder, const QString &year)
{
    return platform::joinPath(folder, year.trimmed() + QStringLiteral(".iva"));
}

} // namespace invoices
