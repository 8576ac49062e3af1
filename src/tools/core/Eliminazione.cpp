#include "tools/core/Eliminazione.h"

#include "invoices/core/ArchivioAnnuale.h"
#include "storage/SafeWrite.h"

#include <QDir>
#include <QFileInfo>

namespace tools {

EsitoEliminazione eliminaRecord(const QString &archivio, qint64 b, int *errore)
{
    invoices::ArchivioAnnuale a(archivio);
    const storage::Outcome esito = a.remove(b);
    if (errore)
        *errore = a.error();
    switch (esito) {
    case storage::Outcome::Done: return EsitoEliminazione::Fatto;
    case storage::Outcome::OutOfRange: return EsitoEliminazione::FuoriIntervallo;
    case storage::Outcome::NotWhole: return EsitoEliminazione::Incompleto;
    case storage::Outcome::Failed: break;
    }
    // The replace routine removes its own temporary file on failure; one left
    // by an older program run goes as well. The deletion's failure is what
    // the window tells; a copy that stays holds nothing the archive needs and
    // goes with the next start's clean-up.
    storage::ignoreFailure(storage::removeFile(QFileInfo(archivio).absoluteDir().filePath(
        QString::fromLatin1(invoices::kLayoutFattura.tempName))));
    return EsitoEliminazione::Errore;
}

qint64 recordDaMostrare(qint64 b, qint64 rimasti)
{
    if (rimasti < 1)
        return 0;
    return qBound<qint64>(1, b - 1, rimasti);
}

} // namespace tools
