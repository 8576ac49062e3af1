#pragma once
// One copy of the program on a program folder at a time. The copy that starts
// first holds a lock file in the folder for as long as it runs; a second copy
// on the same folder is told so and ends. A lock left by a copy that was
// killed, or by a computer that lost power, never stops the next start: the
// lock counts only while the process that took it still runs. A folder where
// nothing can be written (read-only) runs without a lock, as two copies there
// can only read; a writable folder whose lock cannot be made (a full disk, a
// folder in the lock file's place) does not start: it is told why.
//
// The lock is the system's own lock on one fixed file, ".bolmeris.lock",
// opened (created when missing, never exclusively) and locked: no copy ever
// judges another's file abandoned and removes it, so two copies that start at
// the same instant cannot both hold it. Only the copy that holds the lock
// removes the file, when it closes, and a copy that finds its locked file
// removed or replaced meanwhile takes the one at the name again.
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
    // Opens and locks the file at m_path and writes its owner into it: 0 with
    // the outcome set (Held, InUse), otherwise the system's error.
    int take();
    // Why a writable folder took no lock, from the system's error err.
    void findCause(int err);

    QString m_path;
    QFile m_file; // the lock file, open and locked while Held
    Outcome m_outcome = Outcome::Unlocked;
    QString m_cause, m_remedy;
};

// At start-up: the lock of the program folder, kept for as long as the
// returned object lives. Null, after telling the user, when another copy of
// the program is open on the folder or when a writable folder takes no lock;
// the program then ends.
std::unique_ptr<FolderLock> lockProgramFolder();

} // namespace platform
