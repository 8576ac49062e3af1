#include "platform/ProgramLock.h"

#include "platform/Dialogs.h"
#include "platform/core/ProgramFolder.h"
#include "storage/SafeWrite.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

namespace {

// Whether a running process holds the lock file. The holder keeps an
// exclusive lock on the open file for as long as it runs, and the system
// drops it when the process ends however it ends: a shared lock is refused
// only while the holder runs, on this computer or on another sharing the folder.
bool heldByRunningProcess(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false; // gone meanwhile
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

} // namespace

FolderLock::FolderLock(const QString &folder)
    : m_lock(std::make_unique<QLockFile>(joinPath(folder, QString::fromLatin1(storage::kLockFileName))))
{
    // The lock lasts the whole run: never stale by its age, only when the
    // process that took it is gone.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0)) {
        m_outcome = Outcome::Held;
        return;
    }
    if (m_lock->error() == QLockFile::LockFailedError) {
        // QLockFile removes a lock whose process is gone from this computer;
        // what is left is a live lock, a stale one it could not remove (a
        // read-only folder) or one taken on another computer.
        const QString path = joinPath(folder, QString::fromLatin1(storage::kLockFileName));
        if (heldByRunningProcess(path)) {
            m_outcome = Outcome::InUse;
            return;
        }
        if (m_lock->removeStaleLockFile() && m_lock->tryLock(0)) {
            m_outcome = Outcome::Held;
            return;
        }
    }
    // A folder where no lock can be made cannot be written either: two
    // copies there can only read, so this one runs and lets the user read.
    m_outcome = Outcome::Unlocked;
}

FolderLock::~FolderLock() = default;

std::unique_ptr<FolderLock> lockProgramFolder()
{
    auto lock = std::make_unique<FolderLock>(programFolder());
    if (lock->outcome() != FolderLock::Outcome::InUse)
        return lock;
    messageBox(nullptr, Icon::Exclamation, Buttons::Ok, QStringLiteral("Programma già aperto"),
               QStringLiteral("Il programma è già aperto su questa cartella:\r\n%1\r\n\r\n"
                              "Usare la copia già aperta: due copie del programma non possono "
                              "lavorare sugli stessi archivi. Il programma verrà ora terminato.")
                   .arg(QDir::toNativeSeparators(programFolder())));
    return nullptr;
}

} // namespace platform
