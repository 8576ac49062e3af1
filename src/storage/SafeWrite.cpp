#include "storage/SafeWrite.h"

#include "storage/Journal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <mutex>
#include <utility>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace storage {
namespace {

struct Seam {
    IoStep step = IoStep::Write;
    int failAt = 0; // 0: no fault
    bool shortWrite = false;
    int error = 0; // the errno a failing operation leaves
    bool readOnly = false; // every open for writing fails
    int counts[kIoSteps] = {};
    QStringList renamedIn; // folders of renames not yet synced
    // Another process acting right before an operation.
    IoStep hookStep = IoStep::Write;
    int hookAt = 0;
    std::function<void()> hook;
};
Seam g_seam;
CrashPoint g_crash = CrashPoint::None;
CrashPoint g_reaching = CrashPoint::None;
std::function<void()> g_reachingAction;

// Counts one operation of the step; true, with errno set to the fault's
// error, when it is the one set to fail.
bool injected(IoStep step)
{
    const int n = ++g_seam.counts[int(step)];
    if (g_seam.hook && g_seam.hookStep == step && n == g_seam.hookAt)
        std::exchange(g_seam.hook, {})();
    if (g_seam.failAt == 0 || g_seam.step != step || n != g_seam.failAt)
        return false;
    errno = g_seam.error;
    return true;
}

// The failure of an operation the seam made fail, with the fault's error.
IoResult seamFailure() { return IoResult::failed(g_seam.error); }

const QLatin1StringView kTempSuffix(".bolmeris-tmp");

QString folderKey(const QString &folder) { return QDir::cleanPath(QFileInfo(folder).absoluteFilePath()); }

QByteArray nativeName(const QString &path) { return QFile::encodeName(path); }

// Opens a leftover regular file for its lock, without following a link nor
// waiting on a pipe; -1 when path is no regular file of its own.
int openLeftover(const QString &path)
{
    const int fd = ::open(nativeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Takes the write lock on fd without waiting (see lockForWriting()).
bool lockFd(int fd)
{
    int r;
    do {
        r = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (r != 0 && errno == EINTR);
    // Only a lock held elsewhere refuses; a filesystem without locks (some
    // network or removable media) writes as before.
    return r == 0 || errno != EWOULDBLOCK;
}

// Removes a leftover regular file unless a live process holds its write lock.
// Anything else at path stays.
void removeUnlessLocked(const QString &path)
{
    const int fd = openLeftover(path);
    if (fd < 0)
        return;
    if (lockFd(fd))
        ::unlink(nativeName(path).constData());
    ::close(fd);
}

} // namespace

void syncFolder(const QString &folder)
{
    // A folder that cannot be opened or synced changes nothing about the
    // result, which is already in place.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        if (::fsync(fd) == 0)
            g_seam.renamedIn.removeAll(folderKey(folder));
        ::close(fd);
    }
}

bool lockForWriting(QFile &file) { return lockFd(file.handle()); }

void failNth(IoStep step, int n, bool shortWrite, int error)
{
    g_seam = Seam{};
    g_seam.step = step;
    g_seam.failAt = n;
    g_seam.shortWrite = shortWrite;
    g_seam.error = error;
}

void clearFault()
{
    g_seam = Seam{};
    g_crash = CrashPoint::None;
    g_reaching = CrashPoint::None;
    g_reachingAction = {};
}

void onReaching(CrashPoint point, std::function<void()> action)
{
    g_reaching = point;
    g_reachingAction = std::move(action);
}

void beforeStep(IoStep step, int n, std::function<void()> action)
{
    g_seam.hookStep = step;
    g_seam.hookAt = n;
    g_seam.hook = std::move(action);
}

int ioCount(IoStep step) { return g_seam.counts[int(step)]; }

void crashAfter(CrashPoint point) { g_crash = point; }

bool stopsAt(CrashPoint point)
{
    if (point != CrashPoint::None && g_reaching == point && g_reachingAction) {
        g_reaching = CrashPoint::None;
        const ErrorKept kept; // the other process's doings leave the writer's error
        std::exchange(g_reachingAction, {})();
    }
    if (point == CrashPoint::None || g_crash != point)
        return false;
    g_crash = CrashPoint::None;
    return true;
}

void refuseWriteOpens() { g_seam.readOnly = true; }

QStringList renamesNotSynced() { return g_seam.renamedIn; }

NotAFile notAFileAt(const QString &path, qint64 longest)
{
    const QByteArray name = nativeName(path);
    struct stat st;
    if (::lstat(name.constData(), &st) != 0)
        return NotAFile::None; // nothing there
    if (S_ISLNK(st.st_mode) && ::stat(name.constData(), &st) != 0)
        return NotAFile::DanglingLink;
    if (!S_ISREG(st.st_mode))
        return NotAFile::Other;
    return longest >= 0 && st.st_size > longest ? NotAFile::TooLong : NotAFile::None;
}

namespace {
std::mutex g_notAFileLock;
std::function<void(const QString &, NotAFile)> g_notAFile;
} // namespace

void setNotAFileHandler(std::function<void(const QString &path, NotAFile why)> handler)
{
    const std::lock_guard<std::mutex> guard(g_notAFileLock);
    g_notAFile = std::move(handler);
}

void tellNotAFile(const QString &path, NotAFile why)
{
    std::function<void(const QString &, NotAFile)> handler;
    {
        const std::lock_guard<std::mutex> guard(g_notAFileLock);
        handler = g_notAFile;
    }
    if (handler && why != NotAFile::None)
        handler(path, why);
}

IoResult openRegular(QFile &file, const QString &path, QIODevice::OpenMode mode, NotAFile *refused)
{
    if (refused)
        *refused = NotAFile::None;
    // The error goes into errno too, for a caller that asks it at once.
    auto fail = [](int error) {
        errno = error;
        return IoResult::failed(error);
    };
    auto refuse = [&](NotAFile why) {
        if (refused)
            *refused = why;
        tellNotAFile(path, why);
        return fail(EINVAL);
    };
    const bool writes = mode & (QIODevice::WriteOnly | QIODevice::Append | QIODevice::NewOnly);
    if (writes && g_seam.readOnly)
        return fail(EROFS);
    int flags = O_NONBLOCK | O_CLOEXEC;
    if (!writes)
        flags |= O_RDONLY;
    else
        flags |= (mode & QIODevice::ReadOnly) ? O_RDWR : O_WRONLY;
    if (mode & QIODevice::Append)
        flags |= O_APPEND;
    // As QFile: write-only alone empties the file.
    const bool truncate = (mode & QIODevice::Truncate) ||
                          (writes && !(mode & (QIODevice::ReadOnly | QIODevice::Append | QIODevice::NewOnly)));
    const bool mayCreate = writes && !(mode & QIODevice::ExistingOnly);
    const QByteArray name = nativeName(path);
    int fd = -1;
    for (int tries = 0; fd < 0 && tries < 8; ++tries) {
        if (!(mode & QIODevice::NewOnly)) {
            fd = ::open(name.constData(), flags);
            if (fd >= 0)
                break;
            const int err = errno;
            if (err != ENOENT) {
                // A folder opened for writing, a pipe nobody reads, a socket.
                if (notAFileAt(path) == NotAFile::Other)
                    return refuse(NotAFile::Other);
                return fail(err);
            }
            if (notAFileAt(path) == NotAFile::DanglingLink)
                return refuse(NotAFile::DanglingLink);
            if (!mayCreate)
                return fail(err);
        }
        // Made new, never through a link; one made meanwhile by another
        // process is opened as it is.
        fd = ::open(name.constData(), flags | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);
        if (fd < 0 && (errno != EEXIST || (mode & QIODevice::NewOnly)))
            return fail(errno);
    }
    if (fd < 0)
        return fail(errno);
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return refuse(NotAFile::Other);
    }
    const int fl = ::fcntl(fd, F_GETFL);
    if (fl < 0 || ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK) != 0 || (truncate && ::ftruncate(fd, 0) != 0) ||
        !file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        const int err = errno;
        ::close(fd);
        return fail(err);
    }
    return {};
}

QString resolvedFile(const QString &path)
{
    struct stat st;
    if (::lstat(nativeName(path).constData(), &st) != 0 || !S_ISLNK(st.st_mode))
        return path;
    const QString target = QFileInfo(path).canonicalFilePath();
    return target.isEmpty() ? path : target;
}

IoResult writeAll(QFile &file, QByteArrayView data)
{
    if (injected(IoStep::Write)) {
        if (g_seam.shortWrite && data.size() > 1) {
            file.write(data.constData(), data.size() / 2);
            file.flush();
        }
        return seamFailure();
    }
    qint64 done = 0;
    while (done < data.size()) {
        errno = 0;
        const qint64 n = file.write(data.constData() + done, data.size() - done);
        if (n <= 0)
            return IoResult::failedNow();
        done += n;
    }
    return {};
}

IoResult flushAndSync(QFile &file)
{
    if (injected(IoStep::Flush))
        return seamFailure();
    errno = 0;
    if (!file.flush())
        return IoResult::failedNow();
    if (injected(IoStep::Sync))
        return seamFailure();
    int r;
    do {
        r = ::fsync(file.handle());
    } while (r != 0 && errno == EINTR);
    return r == 0 ? IoResult() : IoResult::failedNow();
}

IoResult renameOver(const QString &from, const QString &to)
{
    if (injected(IoStep::Rename))
        return seamFailure();
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return IoResult::failedNow();
    const QString folder = folderKey(QFileInfo(to).absolutePath());
    if (!g_seam.renamedIn.contains(folder))
        g_seam.renamedIn.append(folder);
    return {};
}

IoResult renameNoReplace(const QString &from, const QString &to)
{
    if (injected(IoStep::Rename))
        return seamFailure();
    if (g_seam.readOnly)
        return IoResult::failed(EROFS);
    const QByteArray f = nativeName(from), t = nativeName(to);
    if (::renameat2(AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0)
        return {};
    if (errno != EINVAL && errno != ENOSYS)
        return IoResult::failedNow();
    // A filesystem that cannot refuse to replace.
    return std::rename(f.constData(), t.constData()) == 0 ? IoResult() : IoResult::failedNow();
}

IoResult removeFile(const QString &path)
{
    if (injected(IoStep::Remove))
        return seamFailure();
    return ::unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT ? IoResult()
                                                                                 : IoResult::failedNow();
}

IoResult truncateChecked(QFile &file, qint64 length)
{
    if (injected(IoStep::Truncate))
        return seamFailure();
    errno = 0;
    return file.flush() && file.resize(length) ? IoResult() : IoResult::failedNow();
}

IoResult createLocked(QFile &file, const QString &path)
{
    if (g_seam.readOnly)
        return IoResult::failed(EROFS);
    for (;;) {
        const int fd = ::open(nativeName(path).constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0)
            return IoResult::failedNow();
        if (!file.open(fd, QIODevice::ReadWrite | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
            const IoResult failed = IoResult::failedNow();
            ::close(fd);
            ::unlink(nativeName(path).constData());
            return failed;
        }
        if (stopsAt(CrashPoint::TempCreated)) {
            file.close();
            return IoResult::noCause();
        }
        if (!lockFd(fd)) {
            const IoResult failed = IoResult::failedNow();
            file.close();
            return failed;
        }
        // A clean-up may have removed the file before it was locked: made
        // again, now that nobody removes it.
        struct stat st;
        if (::fstat(fd, &st) == 0 && st.st_nlink > 0)
            return {};
        file.close();
    }
}

IoResult clearLeftover(const QString &path)
{
    const QByteArray name = nativeName(path);
    struct stat st;
    if (::lstat(name.constData(), &st) != 0)
        return errno == ENOENT ? IoResult() : IoResult::failedNow();
    if (S_ISDIR(st.st_mode))
        return IoResult::failed(EISDIR);
    if (S_ISREG(st.st_mode)) {
        const int fd = openLeftover(path);
        const IoResult cleared =
            fd >= 0 && lockFd(fd) && ::unlink(name.constData()) == 0 ? IoResult() : IoResult::failedNow();
        if (fd >= 0)
            ::close(fd);
        return cleared;
    }
    return ::unlink(name.constData()) == 0 ? IoResult() : IoResult::failedNow();
}

bool isOwnTempName(const QString &fileName)
{
    return fileName.startsWith(QLatin1Char('.')) && fileName.endsWith(kTempSuffix);
}

namespace {

// Removes the temporary files of the program's own naming in folder whose
// target's name (".Clienti.edb.0a1b2c3d.bolmeris-tmp": "Clienti.edb")
// passes ofTarget, unless a live process holds them.
void removeOwnTemps(const QString &folder, const std::function<bool(const QString &target)> &ofTarget)
{
    const QDir dir(folder);
    const QStringList names =
        dir.entryList({QStringLiteral(".*") + kTempSuffix}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (isOwnTempName(name) && ofTarget(name.chopped(kTempSuffix.size()).section(QLatin1Char('.'), 0, -2).mid(1)))
            removeUnlessLocked(dir.filePath(name));
    }
}

// The regular file that the symbolic link at path ends at; empty for
// anything else (a file, a link to nothing, to a folder or to a pipe).
QString linkedFile(const QString &path)
{
    const QByteArray name = nativeName(path);
    struct stat st;
    if (::lstat(name.constData(), &st) != 0 || !S_ISLNK(st.st_mode) || ::stat(name.constData(), &st) != 0 ||
        !S_ISREG(st.st_mode))
        return QString();
    const QString target = resolvedFile(path);
    return target == path ? QString() : target;
}

// What killed writes of a linked file left beside it under the program's own
// temporary names, its own and its journal's, goes; nothing else there.
void removeLeftoverTempsOf(const QString &file)
{
    const QFileInfo info(file);
    const QString journal = QFileInfo(journalPath(file)).fileName();
    removeOwnTemps(info.absolutePath(),
                   [&](const QString &target) { return target == info.fileName() || target == journal; });
}

} // namespace

void removeLeftoverTemps(const QString &folder, const QString &targetSuffix)
{
    removeOwnTemps(folder, [&](const QString &target) {
        return targetSuffix.isEmpty() || target.endsWith(targetSuffix, Qt::CaseInsensitive);
    });
}

IoResult replaceFile(const QString &given, const std::function<IoResult(QFile &)> &build, const QString &tempName)
{
    // A link's target is replaced, and the link stays.
    const QString target = resolvedFile(given);
    // Beside a link's target, in a folder of other people's files, only the
    // program's own unique names are written, and only that file's leftovers
    // go: a fixed name there, or another file's temporary name, is not ours.
    const bool linked = target != given;
    const QString fixedName = linked ? QString() : tempName;
    if (const NotAFile why = notAFileAt(target); why != NotAFile::None) {
        tellNotAFile(given, why);
        return IoResult::toldAlready();
    }
    const QFileInfo info(target);
    // A file the system does not let the user write is never replaced (a
    // file protected against writing, a disk mounted read-only): its refusal
    // is the cause.
    if (info.exists() && ::access(nativeName(target).constData(), W_OK) != 0 && errno != ENOENT)
        return IoResult::failedNow();
    const QDir dir = info.absoluteDir();
    if (!fixedName.isEmpty() && dir.filePath(fixedName) == info.absoluteFilePath())
        return IoResult::misused();

    // A record file's journal is rolled back before the file is replaced: it
    // would otherwise put old bytes into the new content at the next open.
    Rollback pending;
    if (recoverJournal(info.absoluteFilePath(), &pending) != Recovery::Clean)
        return IoResult::noCause(); // a journal that does not fit is told on its own
    // What an earlier write of the same kind into this folder left when its
    // process was killed goes now.
    if (linked)
        removeLeftoverTempsOf(target);
    else
        removeLeftoverTemps(dir.absolutePath(),
                            info.suffix().isEmpty() ? info.fileName() : QLatin1Char('.') + info.suffix());

    // The temporary file is made new, never through a link, and locked while
    // it is written, so that a clean-up leaves it alone; one of a fixed name
    // that a killed process left goes first.
    QFile temp;
    QString tempPath;
    if (fixedName.isEmpty()) {
        if (const IoResult made = createOwnTemp(temp, target, &tempPath); !made)
            return made;
    } else {
        tempPath = dir.filePath(fixedName);
        IoResult made = clearLeftover(tempPath);
        if (made)
            made = createLocked(temp, tempPath);
        if (!made)
            return made;
    }
    // The new file keeps the permissions of the one it replaces.
    if (struct stat st; ::stat(nativeName(info.absoluteFilePath()).constData(), &st) == 0)
        ::fchmod(temp.handle(), st.st_mode & 07777);
    IoResult written = build(temp);
    if (written)
        written = flushAndSync(temp);
    if (stopsAt(CrashPoint::TempWritten))
        return written ? IoResult::noCause() : written;
    if (written && temp.error() != QFileDevice::NoError)
        written = IoResult::noCause();
    if (written)
        written = renameOver(tempPath, info.absoluteFilePath());
    if (!written) {
        QFile::remove(tempPath);
        return written;
    }
    temp.close();
    syncFolder(dir.absolutePath());
    return {};
}

IoResult replaceFile(const QString &target, QByteArrayView content)
{
    return replaceFile(target, [content](QFile &f) { return writeAll(f, content); });
}

QString ownTempPath(const QString &target)
{
    const QFileInfo info(target);
    return info.absoluteDir().filePath(QStringLiteral(".%1.%2%3")
                                           .arg(info.fileName())
                                           .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))
                                           .arg(kTempSuffix));
}

IoResult createOwnTemp(QFile &file, const QString &target, QString *path)
{
    // A name taken already (by chance, or by a link put there) is passed by.
    IoResult made;
    for (int tries = 0; tries < 16; ++tries) {
        *path = ownTempPath(target);
        made = createLocked(file, *path);
        if (made)
            return made;
        if (made.error() != EEXIST)
            break;
    }
    path->clear();
    return made;
}

void cleanUpFolder(const QString &folder, const QStringList &fixedNames,
                   const std::function<int(const QString &fileName)> &recordLengthOf)
{
    removeLeftoverTemps(folder);
    const QDir dir(folder);
    const auto lengthOf = [&](const QString &file) {
        return recordLengthOf ? recordLengthOf(QFileInfo(file).fileName()) : 0;
    };
    QStringList targets; // of the links met
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        const QString path = dir.filePath(name);
        Rollback pending;
        if (fixedNames.contains(name, Qt::CaseInsensitive)) {
            removeUnlessLocked(path);
        } else if (isJournalName(name)) {
            const QString file = journaledFile(path);
            recoverJournal(file, &pending, lengthOf(file));
        } else if (const QString target = linkedFile(path); !target.isEmpty() && !targets.contains(target)) {
            // A file kept elsewhere through a link is written beside its
            // target, and so are its journal and their temporary files.
            targets.append(target);
            removeLeftoverTempsOf(target);
            recoverJournal(path, &pending, lengthOf(path));
        }
    }
}

} // namespace storage
