#include "platform/ProgramLock.h"

#include "platform/Dialogs.h"
#include "platform/core/ProgramFolder.h"
#include "storage/SafeWrite.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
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
    // Never waits on the open: something that is not a file (a FIFO) may
    // have the lock's name.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0)
        return false; // gone meanwhile
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

// Whether anything can be written in folder: false only for a read-only file
// system or a folder the user may not write into.
bool writableFolder(const QString &folder)
{
    if (::access(QFile::encodeName(folder).constData(), W_OK) == 0)
        return true;
    return errno != EROFS && errno != EACCES && errno != EPERM;
}

// Creates and writes a small file beside the lock as the lock itself is
// written, then removes it: 0 when that works, the system's error otherwise.
int probeWrite(const QString &lockPath)
{
    const QByteArray probe = QFile::encodeName(storage::ownTempPath(lockPath));
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno;
    const QByteArray content(128, '0');
    int err = 0;
    if (::write(fd, content.constData(), size_t(content.size())) != content.size())
        err = errno != 0 ? errno : ENOSPC;
    else if (::fsync(fd) != 0)
        err = errno;
    ::close(fd);
    ::unlink(probe.constData());
    return err;
}

// True when something that is not a regular file has path's name; *folder
// then says whether it is a folder.
bool notAFile(const QString &path, bool *folder = nullptr)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || S_ISREG(st.st_mode))
        return false;
    if (folder)
        *folder = S_ISDIR(st.st_mode);
    return true;
}

} // namespace

void FolderLock::findCause(const QString &path)
{
    const QString name = QString::fromLatin1(storage::kLockFileName);
    bool dir = false;
    if (notAFile(path, &dir)) {
        m_cause = (dir ? QStringLiteral("al suo posto, nella cartella del programma, c'è una cartella "
                                        "con lo stesso nome")
                       : QStringLiteral("al suo posto, nella cartella del programma, c'è un oggetto "
                                        "con lo stesso nome che non è un file"));
        m_remedy = QStringLiteral("Rimuovere o rinominare \"%1\" nella cartella del programma, poi "
                                  "avviare di nuovo il programma.")
                       .arg(name);
        return;
    }
    const int err = probeWrite(path);
    if (err == ENOSPC || err == EDQUOT) {
        m_cause = QStringLiteral("il disco è pieno");
        m_remedy = QStringLiteral("Liberare spazio sul disco, poi avviare di nuovo il programma.");
    } else if (err == EIO) {
        m_cause = QStringLiteral("il disco ha dato un errore di scrittura");
        m_remedy = QStringLiteral("Verificare il disco, poi avviare di nuovo il programma.");
    } else if (err == 0 && m_lock->tryLock(0)) {
        // The space or the right came back meanwhile.
        m_outcome = Outcome::Held;
    } else {
        m_cause = err == 0 ? QStringLiteral("il sistema non l'ha permesso")
                           : QStringLiteral("il sistema ha dato l'errore n. %1 (%2)")
                                 .arg(err)
                                 .arg(QString::fromLocal8Bit(std::strerror(err)));
        m_remedy = QStringLiteral("Verificare che la cartella del programma sia utilizzabile, poi "
                                  "avviare di nuovo il programma.");
    }
}

FolderLock::FolderLock(const QString &folder)
    : m_lock(std::make_unique<QLockFile>(joinPath(folder, QString::fromLatin1(storage::kLockFileName))))
{
    // The lock lasts the whole run: never stale by its age, only when the
    // process that took it is gone.
    m_lock->setStaleLockTime(0);
    // Something that is not a file under the lock's name (a folder, a FIFO,
    // a link) is never opened: reading a FIFO would wait for ever.
    const QString path = joinPath(folder, QString::fromLatin1(storage::kLockFileName));
    const bool other = notAFile(path);
    if (!other && m_lock->tryLock(0)) {
        m_outcome = Outcome::Held;
        return;
    }
    if (!other && m_lock->error() == QLockFile::LockFailedError) {
        // QLockFile removes a lock whose process is gone from this computer;
        // what is left is a live lock, a stale one it could not remove (a
        // read-only folder) or one taken on another computer.
        if (heldByRunningProcess(path)) {
            m_outcome = Outcome::InUse;
            return;
        }
        if (m_lock->removeStaleLockFile() && m_lock->tryLock(0)) {
            m_outcome = Outcome::Held;
            return;
        }
    }
    // A folder where nothing can be written: two copies there can only read,
    // so this one runs without a lock and lets the user read. A folder that
    // can be written must be held, or two copies could write one archive.
    if (!writableFolder(folder)) {
        m_outcome = Outcome::Unlocked;
        return;
    }
    m_outcome = Outcome::Refused;
    findCause(path);
}

FolderLock::~FolderLock() = default;

std::unique_ptr<FolderLock> lockProgramFolder()
{
    auto lock = std::make_unique<FolderLock>(programFolder());
    if (lock->outcome() == FolderLock::Outcome::Refused) {
        messageBox(nullptr, Icon::Critical, Buttons::Ok, QStringLiteral("Avvio non possibile"),
                   QStringLiteral("Il programma non può lavorare su questa cartella:\r\n%1\r\n\r\n"
                                  "Non è stato possibile creare il file \"%2\", che impedisce a due "
                                  "copie del programma di lavorare sugli stessi archivi: %3.\r\n\r\n"
                                  "%4 Il programma verrà ora terminato.")
                       .arg(QDir::toNativeSeparators(programFolder()),
                            QString::fromLatin1(storage::kLockFileName), lock->cause(), lock->remedy()));
        return nullptr;
    }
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
