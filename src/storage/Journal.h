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
// A journal knows its file: it also holds the new bytes, their checksum and
// the file's new length. Its write was one record, at the start of one: its
// new bytes are one record of its file (where the record length is not known
// their own length stands for it) and its offset a multiple of that length.
// Its old bytes are all that its write covered of the old file (as many as
// it wrote, or up to the old length). A journal that fails any of this is
// not the journal of any write and is never applied. It is rolled back only
// onto a file that its write can have left: the old length, or longer by at
// most the bytes being appended, and at its offset each byte the old one or
// the new one (a power loss keeps whole sectors of either, in any order; an
// extension not yet written reads as zeros). Any other file, such as a copy
// the user put in its place after the crash, is left as it is and nobody
// reads it through the journal: the journal is kept aside under a visible
// name (unappliedJournalPath()) and the program is told once (see
// setUnappliedJournalHandler()).
//
// The journal's bytes carry their format in the magic: "BMJRNL02" (with the
// new bytes) and "BMJRNL01", the format before it, that holds only the old
// bytes, the offset and the old length. Such a journal is checked by the same
// rules, the record length standing for the new bytes' length (its old bytes
// one record from a record's start, or up to the old length where the write
// reached the end; the file's length the old one, or longer by at most the
// rest of that record), and never applied where they fail or cannot be
// checked (the record length unknown).
//
// Nothing else at a journal's name is applied, nor removed as torn: one
// longer than any journal a write of one record leaves (it is never read
// whole), one whose checksum holds but whose fields do not decode as a
// journal of its file, and a symbolic link (never followed: the link itself
// is renamed) are set aside and told as a journal that does not fit. Only a
// journal whose checksum fails is torn.
//
// The journal of "Clienti.edb" is ".Clienti.edb.bolmeris-journal": hidden, of
// the program's own naming, never a record file. It is written under a
// temporary name, locked, and only then renamed into place, so that nobody
// sees it unlocked or unwritten; while a process writes it holds that lock,
// so another never rolls back, or removes, a write in progress.
#include "storage/IoResult.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>

class QFile;

namespace storage {

// The longest record a write journals: no layout's record is longer (the
// start-up checks it against the layouts), and a journal longer than a
// write of one such record leaves is no journal of the program's.
inline constexpr int kLongestRecord = 3708;

// The journal beside a record file.
QString journalPath(const QString &recordFile);
// True when a folder has the name of recordFile's journal: no write of the
// file can be journaled (nor done) until it is gone.
bool journalNameTaken(const QString &recordFile);
// True for a file name of the journals' naming.
bool isJournalName(const QString &fileName);
// The record file that the journal at path belongs to.
QString journaledFile(const QString &journal);

// The journal that did not fit its file, kept aside beside it.
QString unappliedJournalPath(const QString &recordFile);

// What a complete journal puts back.
struct Rollback {
    int format = 2;
    qint64 oldLength = 0;
    qint64 offset = 0;
    QByteArray oldBytes;
    // What the write puts at offset, and the length it leaves (format 2 on).
    QByteArray newBytes;
    quint32 newChecksum = 0;
    qint64 newLength = 0;

    // The length a reader sees of a file now fileSize bytes long.
    qint64 length(qint64 fileSize) const { return qMin(fileSize, oldLength); }
    // Puts the old bytes over block, read from the file at byte position at.
    void overlay(char *block, qint64 at, qint64 size) const;
};

// The journal's bytes for the file named fileName (format 2), and back.
// decodeJournal() is false for a torn journal, or one of another file.
QByteArray encodeJournal(const QString &fileName, const Rollback &r);
bool decodeJournal(const QByteArray &bytes, const QString &fileName, Rollback *r);

// Why a journal does not fit the file it names.
enum class Misfit {
    None,          // the file is in a state the journal's write can have left
    Inconsistent,  // the journal's own offsets and lengths do not agree, or
                   // are not those of a write of one record at a record's start
    OffsetBeyondEnd, // the file ends before the bytes the journal would put back
    LengthDiffers, // the file is neither the old length nor the written one
    BytesDiffer,   // at the journal's offset are bytes the write never wrote
    Unchecked,     // a journal of format 1 that needs the record length to be checked
    NotAJournal,   // longer than any journal the program writes, or whole (its
                   // checksum holds) but not a journal of its file
    Link,          // a symbolic link is at the journal's name
};
// Checks the file at path (its current bytes) against the journal r. recordLength,
// when known (0 otherwise), is the length of the record the journal's write
// wrote, in either format: without it a format-1 journal is Unchecked.
Misfit misfitOf(const Rollback &r, const QString &path, int recordLength = 0);

enum class Recovery {
    Clean,       // no journal is left that changes what the file holds
    ReadThrough, // a complete journal could not be rolled back: read through it
    Unapplied,   // a journal that does not fit (or cannot be checked yet) is
                 // left: read the file as it is, write nothing
};

// Recovers the record file at path (see above). A record file that is a
// symbolic link is recovered from the journal beside its target, where its
// writes put it (and first from one beside the link, where earlier versions
// put it). On ReadThrough, *rollback
// holds what a reader must see instead of the file's own bytes. recordLength,
// when known, is the record length the journal is checked on (see misfitOf()).
Recovery recoverJournal(const QString &path, Rollback *rollback, int recordLength = 0);

// A journal that was not put back: the record file, the journal's name now
// (empty when it could not be moved aside, as in a read-only folder) and why.
struct UnappliedJournal {
    QString file;
    QString keptAs;
    Misfit why = Misfit::None;
};
// Called once for each journal that is found not to fit its file (from the
// thread that found it); none by default.
void setUnappliedJournalHandler(std::function<void(const UnappliedJournal &)> handler);

// Writes data at byte position at (at most the file's length) of file, open
// for writing and unbuffered from path (a link already resolved: see
// resolvedFile()), under a journal beside path (see above). On any failure
// the file holds its old bytes and length, or a journal that the next open
// rolls back, and the result the system's error of the step that failed (0
// when none said why). data is one record: at most kLongestRecord bytes.
IoResult writeJournaled(QFile &file, const QString &path, qint64 at, QByteArrayView data);

} // namespace storage
