#pragma once
// One copy of the program on a program folder at a time. The copy that starts
// first holds a lock file in the folder for as long as it runs; a second copy
// on the same folder is told so and ends. A lock left by a copy that was
// killed, or by a computer that lost power, never stops the next start: the
// lock counts only while the process that took it still runs. A folder where
// nothing can be written (read-only) runs without a lock, as two copies there
// can only read; a writable folder whose lock cannot be made (a full disk, a
// folder in the lock file's place) does not start: it is told why.
#include <QString>
#include <memory>

class QLockFile;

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
    Outcome outcome() const { return m_outcome; }
    // Refused: why the lock could not be made, and what the user can do about
    // it, in Italian ("il disco è pieno", "Liberare spazio sul disco...").
    QString cause() const { return m_cause; }
    QString remedy() const { return m_remedy; }

private:
    // Why a writable folder took no lock at path (or the lock, when a second
    // try works).
    void findCause(const QString &path);

    std::unique_ptr<QLockFile> m_lock;
    Outcome m_outcome = Outcome::Unlocked;
    QString m_cause, m_remedy;
};

// At start-up: the lock of the program folder, kept for as long as the
// returned object lives. Null, after telling the user, when another copy of
// the program is open on the folder or when a writable folder takes no lock;
// the program then ends.
std::unique_ptr<FolderLock> lockProgramFolder();

} // namespace platform
