#pragma once
// A random-access file of fixed-length records, numbered from 1, with no
// header. Opened for one operation and closed again before the handler ends.
// Every open first recovers the file's rollback journal, and every write goes
// through it (see Journal.h): at any instant of a write, killed or cut by a
// power loss, each record is its old or its new version.
#include "storage/IoResult.h"
#include "storage/Journal.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <optional>

namespace storage {

// A record file that is a symbolic link (a register kept in a shared folder)
// is resolved at each open: its journal sits beside its target, and every
// write goes there. A link to nothing, a folder or a pipe at its name is
// refused (storage::openRegular()), and nothing is created. Every routine
// here that can fail returns the system's error of the step that failed, 0
// when none says why (see IoResult.h).
class RecordFile {
public:
    RecordFile(const QString &path, int recordLength);
    ~RecordFile();

    // Opens for reading and writing; a missing file is created empty (the
    // folder must exist). With createIfMissing false a missing file fails, and
    // so does a file whose journal cannot be rolled back.
    IoResult open(bool createIfMissing = true);
    // Opens for reading only; never creates. When the journal cannot be
    // rolled back (a read-only folder), the file is read through it.
    IoResult openReadOnly();
    void close();
    bool isOpen() const;

    qint64 size() const;
    // Whole records in the file.
    qint64 count() const;
    // True when the length is a whole number of records.
    bool isWhole() const;

    // Record n (1 <= n <= count()); empty on failure.
    QByteArray read(qint64 n);
    // Writes record n (1 <= n <= count() + 1), checked and synced to disk; the
    // data must be one record long. Record count() + 1 goes right after the
    // last whole record. On failure the file keeps its old bytes and length.
    IoResult write(qint64 n, const QByteArray &record);
    IoResult append(const QByteArray &record) { return write(count() + 1, record); }

    // Cuts the file to length bytes, synced to disk.
    IoResult cutTo(qint64 length);
    // Bytes after the last whole record (left by an interrupted write).
    qint64 partialTail() const { return size() - count() * m_length; }
    // Keeps the bytes after the last whole record in keepPath (replaced as a
    // whole), then cuts them off. Whole records are never touched.
    IoResult setAsidePartialTail(const QString &keepPath);

    QString path() const { return m_path; }
    int recordLength() const { return m_length; }

private:
    QString m_path;
    QString m_target; // the file m_path names, a link resolved (see resolvedFile())
    int m_length;
    QFile m_file;
    // What a journal that could not be rolled back puts back, for reading.
    std::optional<Rollback> m_through;
};

// Removes record k by moving every later record down one place, through a
// temporary file named tempName in the same folder (beside a link's target, one of the
// program's own naming) that then replaces the original in one step (see replaceFile).
IoResult deleteRecord(const QString &path, int recordLength, qint64 k, const QString &tempName);

// Copies a file byte by byte, replacing the target through replaceFile().
// Failed on any failure, the target then unchanged.
IoResult copyFile(const QString &from, const QString &to);

} // namespace storage
