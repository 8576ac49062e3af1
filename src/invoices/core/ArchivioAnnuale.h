#pragma once
// The year archive: a file named by the four-digit year and ".iva" in the
// program folder, holding RecordFattura records one after another with no
// header. Record n (from 1) starts at byte (n - 1) x 3708. Every operation
// opens the file, works on whole records by their position and closes it.
// It is a record archive of the invoice layout, in its words (open, count,
// read, scans, deletion with compaction through "Fattura.tmp"), with the
// invoice's own writing and its list of numbers.
#include "invoices/core/RecordFattura.h"
#include "storage/RecordArchive.h"

#include <QString>
#include <QStringList>

namespace invoices {

// The archive path of a year: the folder, one separator, the year, ".iva".
QString percorsoArchivio(const QString &folder, const QString &year);
// The year an archive path names: the first four characters of its file
// name, as they are (the whole name when it is shorter).
QString annoDelPercorso(const QString &percorso);

class ArchivioAnnuale : public storage::RecordArchive {
public:
    explicit ArchivioAnnuale(const QString &path) : RecordArchive(path, kLayoutFattura) {}

    // The invoice numbers of the whole records, in file order, read in large
    // blocks (the file need not be open); none when it cannot be read.
    QStringList numeri() const;

    // Writes record n (1..count() + 1), fields 9 and 20 as blanks; on
    // failure the file keeps its old bytes and length.
    bool scrivi(qint64 n, const ValoriFattura &values)
    {
        return writeBytes(n, componiRecord(values)) == storage::Outcome::Done;
    }
};

} // namespace invoices
