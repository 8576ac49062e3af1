#pragma once
// A record file described by its layout, opened for one user action and
// closed again before the action ends (at the latest by the destructor).
// Every write goes through the sound-write path: records written in place
// are checked and synced, a failed append is cut back, and the deletion,
// the backup and the restore replace their target in one rename, so that on
// any failure the target keeps every byte it had.
//
//   storage::RecordArchive a(kLayoutArticolo);          // Magazzino.edb in the program folder
//   if (!a.open())                                       // creates a missing file empty
//       return fail();
//   QStringList card;
//   a.read(a.count(), &card);                            // the last card
//   a.write(a.count() + 1, card);                        // appended again
#include "storage/RecordFile.h"
#include "storage/RecordLayout.h"
#include "storage/RecordScan.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace storage {

enum class Outcome {
    Done,
    Failed,     // the file could not be opened, read or written: it is as it was
    OutOfRange, // a record number outside 1..count (count + 1 for a write)
    NotWhole,   // the file ends with part of a record: nothing is written into it
};

class RecordArchive {
public:
    RecordArchive(const QString &path, const RecordLayout &layout);
    // The layout's own file in the program folder.
    explicit RecordArchive(const RecordLayout &layout);

    // Opens for reading and writing; a missing file is created empty (its
    // folder must exist). A blank path fails.
    bool open();
    // Opens for reading only: needs no write access and never creates.
    bool openReadOnly();
    // Opens for reading only, creating a missing file empty first as open()
    // does: a file on a read-only folder still opens.
    bool openToRead();
    void close() { m_file.close(); }
    bool isOpen() const { return m_file.isOpen(); }

    qint64 size() const { return m_file.size(); }
    // Whole records in the file.
    qint64 count() const { return m_file.count(); }
    // True when the length is a whole number of records.
    bool isWhole() const { return m_file.isWhole(); }
    // Bytes after the last whole record, left by an interrupted write.
    qint64 partialTail() const { return m_file.partialTail(); }

    // Record n (1..count) as stored; empty when it cannot be read.
    QByteArray readBytes(qint64 n) { return m_file.read(n); }
    // Record n's fields, trimmed; false when it cannot be read.
    bool read(qint64 n, QStringList *values);
    // Writes record n (1..count + 1; count + 1 appends). The archive must be
    // open for writing and whole.
    Outcome writeBytes(qint64 n, const QByteArray &record);
    Outcome write(qint64 n, const QStringList &values) { return writeBytes(n, m_layout.encode(values)); }
    Outcome append(const QStringList &values) { return write(count() + 1, values); }
    // Keeps the bytes after the last whole record in a new file beside the
    // archive ("<name>.incompleto", "-2", "-3"... when taken) and cuts them off;
    // returns that file's path, empty on failure.
    QString setAsidePartialTail();

    // The system's error (an errno value) of the last open, write, set-aside
    // or removal that failed, as the failed call returned it (IoResult.h); 0
    // when the system said nothing: the cause a failure message names (a
    // full disk, a read-only one...).
    int error() const { return m_error; }

    // Whole-file operations: they close the archive first and work on its path.
    // Removes record k, moving every later record down one place, through the
    // layout's temporary file beside the archive.
    Outcome remove(qint64 k);
    // Visits the records in file order, read in large blocks (see scanRecords).
    bool scan(const RecordVisitor &visit, qint64 from = 1) const
    {
        return scanRecords(path(), m_layout, visit, from);
    }

    QString path() const { return m_file.path(); }
    const RecordLayout &layout() const { return m_layout; }

private:
    // Whether result is done, its error kept.
    bool noted(const IoResult &result);

    RecordLayout m_layout;
    RecordFile m_file;
    int m_error = 0;
};

// The path of a layout's own file in the program folder.
QString programFilePath(const RecordLayout &layout);

} // namespace storage
