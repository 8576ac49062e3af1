#pragma once
// One copy of the program on a program folder at a time. The copy that starts
// first holds the folder for as long as it runs; a second copy on the same
// folder is told so and ends. A lock left by a copy that was killed, or by a
// computer that lost power, never stops the next start: the lock counts only
// while the process that took it still runs. A folder where nothing can be
// written (read-only) runs without a lock, as two copies there can only read.
// A full disk runs as a read-only folder reads, and holds the folder all the
// same: each write there tells the full disk, and once room is made the copy
// that holds the folder is still the only one writing.
//
// The lock is the system's own lock on two things that are there without a
// new byte on the disk: the program folder itself, and one fixed file in it,
// ".bolmeris.lock" (the one lock of older versions), opened (created when
// missing, never exclusively) and locked. No copy ever judges another's file
// abandoned and removes it, so two copies that start at the same instant
// cannot both hold it. Only the copy that holds the lock removes the file,
// when it closes, and a copy that finds its locked file removed or replaced
// meanwhile takes the one at the name again. The file holds its owner's
// lines where the disk has room for them; a full disk that has no room for
// the file, or for its lines, is held by the locks alone. A writable folder
// whose lock cannot be made (a folder in the lock file's place, a failing
// disk) does not start: it is told why.
#include <QFile>
#include <QString>
#include <memory>

namespace platform {

class FolderLock {
public:
    enum class Outcome {
        Held,     // this copy holds the folder
        InUse,    // another running copy holds it
        Unlocked, // nothing can be written in the folder (read-only): this copy runs without a lock
        Refused,  // the folder is writable but no lock can be made: this copy must not run
    };
    explicit FolderLock(const QString &folder);
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;
    Outcome outcome() const { return m_outcome; }
    // Refused: why the lock could not be made, and what the user can do about
    // it, in Italian ("il disco è pieno", "Liberare spazio sul disco...").
    QString cause() const { return m_cause; }
    QString remedy() const { return m_remedy; }

private:
    // Locks folder and opens and locks the file at m_path and writes its
    // owner into it: 0 with the outcome set (Held, InUse), otherwise the
    // system's error.
    int take(const QString &folder);
    // The lock on the folder itself (m_folder): held by this copy, taken by
    // another, or not to be had (a folder that cannot be opened).
    enum class Hold { Held, Taken, Unavailable };
    Hold holdFolder(const QString &folder);
    // Why a writable folder took no lock, from the system's error err.
    void findCause(int err);

    QString m_path;
    QFile m_folder; // the program folder, open and locked while Held
    QFile m_file;   // the lock file, open and locked while Held, when the disk had room for it
    Outcome m_outcome = Outcome::Unlocked;
    QString m_cause, m_remedy;
};

// At start-up: the lock of the program folder, kept for as long as the
// returned object lives. Null, after telling the user, when another copy of
// the program is open on the folder or when a writable folder takes no lock;
// the program then ends.
std::unique_ptr<FolderLock> lockProgramFolder();

} // namespace platform
