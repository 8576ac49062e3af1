#pragma once
// The rollback journal of a record file. A power loss lets only whole
// 512-byte sectors reach the disk, in any order, so a record written in place
// could come back half old, half new. Every in-place write and every append
// therefore goes through writeJournaled():
//
//   1. what the write will destroy (the old bytes and their offset, and the
//      file's old length) goes into the journal beside the file, with a
//      checksum; the journal and its folder are synced;
//   2. the record is written and the file synced;
//   3. the journal is removed and the folder synced. Only now is the write done.
//
// Every open of a record file first recovers (recoverJournal()): a complete
// journal is rolled back (the old bytes put back, the file cut back to its old
// length) and removed; a torn one, written while the file was not yet
// touched, is removed. A reader that cannot roll back (a read-only folder)
// reads through the journal: it sees the old version of the bytes the journal
// holds and the old length, never a torn record.
//
// The journal of "Clienti.edb" is ".Clienti.edb.bolmeris-journal": hidden, of
// the program's own naming, never a record file. While a process writes it
// holds a lock on the journal, so another never rolls back a write in progress.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QFile;

namespace storage {

// The journal beside a record file.
QString journalPath(const QString &recordFile);
// True for a file name of the journals' naming.
bool isJournalName(const QString &fileName);
// The record file that the journal at path belongs to.
QString journaledFile(const QString &journal);

// What a complete journal puts back.
struct Rollback {
    qint64 oldLength = 0;
    qint64 offset = 0;
    QByteArray oldBytes;

    // The length a reader sees of a file now fileSize bytes long.
    qint64 length(qint64 fileSize) const { return qMin(fileSize, oldLength); }
    // Puts the old bytes over block, read from the file at byte position at.
    void overlay(char *block, qint64 at, qint64 size) const;
};

enum class Recovery {
    Clean,       // no journal is left that changes what the file holds
    ReadThrough, // a complete journal could not be rolled back: read through it
};

// Recovers the record file at path (see above). On ReadThrough, *rollback
// holds what a reader must see instead of the file's own bytes.
Recovery recoverJournal(const QString &path, Rollback *rollback);

// Writes data at byte position at (at most the file's length) of file, open
// for writing and unbuffered, under a journal (see above). False on any
// failure: the file then holds its old bytes and length, or a journal that
// the next open rolls back.
bool writeJournaled(QFile &file, qint64 at, QByteArrayView data);

} // namespace storage
