#pragma once
// The year archive: a file named by the four-digit year and ".iva" in the
// program folder, holding RecordFattura records one after another with no
// header. Record n (from 1) starts at byte (n - 1) x 3708. Every operation
// opens the file, works on whole records by their position and closes it.
// It is a record archive of the invoice layout (scans, deletion with
// compaction through "Fattura.tmp", backup and restore come from there), with
// the invoice's own reading and writing.
#include "invoices/core/RecordFattura.h"
#include "storage/RecordArchive.h"

#include <QString>
#include <QStringList>

namespace invoices {

// The archive path of a year: the folder, one separator, the year, ".iva".
QString percorsoArchivio(const QString &folder, const QString &year);

// The record number a position caption holds (" 12"): the number at its start,
// rounded to the nearest whole number (halves to the even one); 0 when there
// is none or it is out of any archive's range.
qint64 numeroDellaPosizione(const QString &posizione);

class ArchivioAnnuale : public storage::RecordArchive {
public:
    explicit ArchivioAnnuale(const QString &path) : RecordArchive(path, kLayoutFattura) {}

    // Opens for reading and writing; a missing file is created empty (its
    // folder must exist). A blank path fails.
    bool apri() { return open(); }
    // Opens for reading only: needs no write access and never creates.
    bool apriLettura() { return openReadOnly(); }
    void chiudi() { close(); }

    qint64 lunghezza() const { return size(); }
    // Whole records in the file.
    qint64 conteggio() const { return count(); }
    // Bytes after the last whole record, left by an interrupted save.
    qint64 codaIncompleta() const { return partialTail(); }
    // True when the length is a whole number of records (an archive whose
    // length is not is damaged and is never written into).
    bool integro() const { return isWhole(); }

    // The invoice numbers of the whole records, in file order, read in large
    // blocks (the file need not be open); none when it cannot be read.
    QStringList numeri() const;

    // Reads whole record n (1..conteggio()).
    bool leggi(qint64 n, ValoriFattura *out) { return read(n, out); }
    // Writes record n (1..conteggio() + 1), fields 9 and 20 as blanks; on
    // failure the file keeps its old bytes and length.
    bool scrivi(qint64 n, const ValoriFattura &values)
    {
        return writeBytes(n, componiRecord(values)) == storage::Outcome::Done;
    }
    // Keeps the incomplete tail in a new file beside the archive and cuts it
    // off; returns that file's path, empty on failure.
    QString separaCoda() { return setAsidePartialTail(); }
};

} // namespace invoices
