#pragma once
// One copy of the program on a program folder at a time. The copy that starts
// first holds a lock file in the folder for as long as it runs; a second copy
// on the same folder is told so and ends. A lock left by a copy that was
// killed, or by a computer that lost power, never stops the next start: the
// lock counts only while the process that took it still runs.
#include <QString>
#include <memory>

class QLockFile;

namespace platform {

class FolderLock {
public:
    enum class Outcome {
        Held,     // this copy holds the folder
        InUse,    // another running copy holds it
        Unlocked, // no lock can be made (a read-only folder): this copy runs without one
    };
    explicit FolderLock(const QString &folder);
    ~FolderLock();
    Outcome outcome() const { return m_outcome; }

private:
    std::unique_ptr<QLockFile> m_lock;
    Outcome m_outcome = Outcome::Unlocked;
};

// At start-up: the lock of the program folder, kept for as long as the
// returned object lives. Null, after telling the user, when another copy of
// the program is open on the folder; the program then ends.
std::unique_ptr<FolderLock> lockProgramFolder();

} // namespace platform
