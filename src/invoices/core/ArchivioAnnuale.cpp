/*
 * Builds and splits the path of a year archive, and gathers its invoice numbers in one scan.
 */
#include "invoices/core/ArchivioAnnuale.h"

#include "platform/core/ProgramFolder.h"

#include <QFileInfo>

namespace invoices {

QString percorsoArchivio(const QString &folder, const QString &year)
{
    return platform::joinPath(folder, year.trimmed() + QStringLiteral(".iva"));
}

QString annoDelPercorso(const QString &percorso) { return QFileInfo(percorso).fileName().left(4); }

QStringList ArchivioAnnuale::numeri() const
{
    QStringList numeri;
    const bool letto = scan([&](const storage::RecordView &r) {
        numeri.append(r.field(campo::NumeroFattura));
        return true;
    });
    // Numbers appended before a failed scan are dropped; an archive without records gives an empty
    // list too.
    return letto ? numeri : QStringList();
}

} // namespace invoices
