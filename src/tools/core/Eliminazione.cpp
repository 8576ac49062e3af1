#include "tools/core/Eliminazione.h"

#include "platform/core/Numbers.h"
#include "storage/RecordFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <limits>

namespace tools {

qint64 numeroDellaPosizione(const QString &posizione)
{
    const double v = std::nearbyint(platform::leadingValue(posizione));
    if (!(v >= 1 && v <= double(std::numeric_limits<qint32>::max())))
        return 0;
    return qint64(v);
}

EsitoEliminazione eliminaRecord(const QString &archivio, qint64 b)
{
    qint64 n = 0;
    {
        storage::RecordFile f(archivio, kLunghezzaRecord);
        if (!f.openReadOnly())
            return EsitoEliminazione::Errore;
        n = f.count();
    }
    if (b < 1 || b > n)
        return EsitoEliminazione::FuoriIntervallo;
    const QString temp = QString::fromLatin1(kNomeTemporaneo);
    if (storage::deleteRecord(archivio, kLunghezzaRecord, b, temp))
        return EsitoEliminazione::Fatto;
    // The replace routine removes its temporary file on failure; one left by
    // an older program run is not ours to keep either.
    QFile::remove(QFileInfo(archivio).absoluteDir().filePath(temp));
    return EsitoEliminazione::Errore;
}

qint64 recordDaMostrare(qint64 b, qint64 rimasti)
{
    if (rimasti < 1)
        return 0;
    return qBound<qint64>(1, b - 1, rimasti);
}

} // namespace tools
