#pragma once
// Deleting one invoice from a year archive: the records before and after it
// are written in order into "Fattura.tmp", which then replaces the archive in
// one step. Until that step the archive is not touched at all.
#include "invoices/core/ArchivioAnnuale.h"

#include <QString>
#include <QtGlobal>

namespace tools {

enum class EsitoEliminazione {
    Fatto,           // the archive holds the other records, in order
    FuoriIntervallo, // no whole record b: nothing written
    Incompleto,      // the archive ends with part of a record: nothing written
    Errore,          // reading or writing failed: the archive is as it was
};

// Removes record b (1..whole records) of the year archive at path, through
// the archive's compaction ("Fattura.tmp" beside it, own naming beside a link's target). A stale
// temporary file is replaced, and it is gone again whatever the outcome. On
// Errore, *errore (when given) holds the system's error of the failed step
// (errno, 0 when none was given).
EsitoEliminazione eliminaRecord(const QString &archivio, qint64 b, int *errore = nullptr);

// The record to show after record b was deleted from an archive that now
// holds `rimasti` whole records: b - 1, at least 1, at most rimasti; 0 when
// the archive is empty.
qint64 recordDaMostrare(qint64 b, qint64 rimasti);

} // namespace tools
