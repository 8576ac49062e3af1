#include "platform/ProgramLock.h"

#include "platform/Dialogs.h"
#include "platform/core/FailureTexts.h"
#include "platform/core/ProgramFolder.h"
#include "storage/SafeWrite.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Whether anything can be written in folder: false only for a read-only file
// system or a folder the user may not write into.
bool writableFolder(const QString &folder)
{
    if (::access(QFile::encodeName(folder).constData(), W_OK) == 0)
        return true;
    return errno != EROFS && errno != EACCES && errno != EPERM;
}

// True when something that is not a regular file has path's name; *folder
// then says whether it is a folder.
bool notAFile(const QString &path, bool *folder)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || S_ISREG(st.st_mode))
        return false;
    *folder = S_ISDIR(st.st_mode);
    return true;
}

// Whether name still names the file open on fd: not removed, nor replaced by
// another file (or a link) since it was opened.
bool namesOpenFile(const QByteArray &name, int fd)
{
    struct stat open {}, named {};
    return ::fstat(fd, &open) == 0 && open.st_nlink > 0 && ::lstat(name.constData(), &named) == 0 &&
           named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

// The name of this program's executable, as the system gives it for a
// running process.
QByteArray executableName()
{
    char target[4096];
    const ssize_t n = ::readlink("/proc/self/exe", target, sizeof target - 1);
    if (n <= 0)
        return QByteArray();
    const QByteArray path(target, n);
    return path.mid(path.lastIndexOf('/') + 1);
}

// What the lock file holds: its owner in the lines QLockFile writes (process
// id, executable's name, host name, machine and boot identifiers). A version
// of the program that took the folder through QLockFile reads them, sees a
// running owner and leaves the file alone; the owner of a file that a killed
// copy left is gone, and such a version takes it over.
QByteArray ownerLines()
{
    return QByteArray::number(qint64(::getpid())) + '\n' + executableName() + '\n' +
           QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' +
           QSysInfo::bootUniqueId() + '\n';
}

// Whether the system's error err says that the disk has no room left (for
// the user: the whole disk, or the user's share of it).
bool noRoom(int err) { return err == ENOSPC || err == EDQUOT; }

// The sentinel of take() for something at the lock's name that is not a
// regular file.
constexpr int kNotAFile = -1;

} // namespace

FolderLock::Hold FolderLock::holdFolder(const QString &folder)
{
    if (m_folder.isOpen())
        return Hold::Held;
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return Hold::Unavailable;
    if (!m_folder.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Hold::Unavailable;
    }
    if (storage::lockForWriting(m_folder))
        return Hold::Held;
    m_folder.close();
    return Hold::Taken;
}

int FolderLock::take(const QString &folder)
{
    const QByteArray name = QFile::encodeName(m_path);
    // Each new try follows a copy that closed, and removed its file, between
    // this copy's open and its lock: a bounded number is far more than real
    // starts and closes ever give.
    for (int tries = 0; tries < 64; ++tries) {
        // Never waits on the open, never follows a link, never takes a
        // terminal: a FIFO or a device may have the lock's name.
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                              0644);
        if (fd < 0) {
            const int err = errno;
            // A full disk may have no room for a new file: the folder's own
            // lock holds it alone, as it holds it for every copy.
            if (!noRoom(err))
                return err;
            switch (holdFolder(folder)) {
            case Hold::Held: m_outcome = Outcome::Held; return 0;
            case Hold::Taken: m_outcome = Outcome::InUse; return 0;
            case Hold::Unavailable: return err;
            }
        }
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            return kNotAFile;
        }
        if (!m_file.open(fd, QIODevice::ReadWrite | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            return EIO;
        }
        // The folder first: whichever file a copy found or made, it holds
        // the one folder. A folder that cannot be opened for its lock (one
        // the user may not list) is held by the file's lock alone.
        if (holdFolder(folder) == Hold::Taken || !storage::lockForWriting(m_file)) {
            m_file.close();
            m_outcome = Outcome::InUse;
            return 0;
        }
        if (!namesOpenFile(name, fd)) {
            // Removed by the copy that held it, or replaced: the lock on it
            // holds nothing.
            m_file.close();
            continue;
        }
        // The owner is written over what a killed copy left, in the room
        // that file already takes, then the rest cut off.
        const QByteArray owner = ownerLines();
        storage::IoResult written = storage::writeAll(m_file, owner);
        if (written)
            written = storage::truncateChecked(m_file, owner.size());
        if (written) {
            m_outcome = Outcome::Held;
            return 0;
        }
        if (noRoom(written.error())) {
            // A full disk has no room for the owner in a new file: the locks
            // hold the folder without it, and the file is left empty rather
            // than part one owner and part another. Cutting a file to nothing
            // takes no room; one that refuses even that keeps its old owner,
            // whose process has ended.
            storage::ignoreFailure(storage::truncateChecked(m_file, 0));
            m_outcome = Outcome::Held;
            return 0;
        }
        ::unlink(name.constData()); // held: the file is this copy's
        m_file.close();
        return written.error() != 0 ? written.error() : EIO;
    }
    m_outcome = Outcome::InUse; // copies keep taking and leaving the folder
    return 0;
}

void FolderLock::findCause(int err)
{
    const QString name = QString::fromLatin1(storage::kLockFileName);
    bool dir = false;
    if (notAFile(m_path, &dir)) {
        m_cause = (dir ? QStringLiteral("al suo posto, nella cartella del programma, c'è una cartella "
                                        "con lo stesso nome")
                       : QStringLiteral("al suo posto, nella cartella del programma, c'è un oggetto "
                                        "con lo stesso nome che non è un file"));
        m_remedy = QStringLiteral("Rimuovere o rinominare \"%1\" nella cartella del programma, poi "
                                  "avviare di nuovo il programma.")
                       .arg(name);
        return;
    }
    // The causes every failed write names, in the same words.
    const QString restart = QStringLiteral("avviare di nuovo il programma");
    m_cause = failures::writeCause(err);
    m_remedy = failures::writeRemedy(err, restart);
    if (!m_cause.isEmpty())
        return;
    m_cause = failures::systemError(err);
    m_remedy = QStringLiteral("Verificare che la cartella del programma sia utilizzabile, poi %1.").arg(restart);
}

FolderLock::FolderLock(const QString &folder)
    : m_path(joinPath(folder, QString::fromLatin1(storage::kLockFileName)))
{
    const int err = take(folder);
    if (m_outcome != Outcome::Held)
        m_folder.close();
    if (err == 0)
        return;
    // A folder where nothing can be written: two copies there can only read,
    // so this one runs without a lock and lets the user read. A folder that
    // can be written must be held, or two copies could write one archive.
    if (!writableFolder(folder)) {
        m_outcome = Outcome::Unlocked;
        return;
    }
    m_outcome = Outcome::Refused;
    findCause(err);
}

FolderLock::~FolderLock()
{
    // Removed only while this copy still holds its lock, and only when the
    // name is still its file: a copy that opened the file meanwhile finds it
    // removed once the lock is free, and takes the name again.
    if (m_outcome == Outcome::Held && m_file.isOpen()) {
        const QByteArray name = QFile::encodeName(m_path);
        if (namesOpenFile(name, m_file.handle()))
            ::unlink(name.constData());
    }
    m_file.close();
    m_folder.close();
}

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
