#include "invoices/core/ArchivioAnnuale.h"

#include "platform/core/Numbers.h"
#include "platform/core/ProgramFolder.h"

#include <cmath>
#include <limits>

namespace invoices {

QString percorsoArchivio(const QString &folder, const QString &year)
{
    return platform::joinPath(folder, year.trimmed() + QStringLiteral(".iva"));
}

qint64 numeroDellaPosizione(const QString &posizione)
{
    const double v = std::nearbyint(platform::leadingValue(posizione));
    if (!(v >= 1 && v <= double(std::numeric_limits<qint32>::max())))
        return 0;
    return qint64(v);
}

QStringList ArchivioAnnuale::numeri() const
{
    QStringList numeri;
    const bool letto = scan([&](const storage::RecordView &r) {
        numeri.append(r.field(campo::NumeroFattura));
        return true;
    });
    return letto ? numeri : QStringList();
}

} // namespace invoices
