/*
 * Sorts errno values into FileError kinds and uses them to explain a missing path or a failed
 * write. The checks go through stat() and access() on the path and its folder, so nothing is
 * opened or changed. The write checks run after the failure and see the disk as it is then, not as
 * it was when the write failed. Only when they find no specific cause is the free space compared
 * with the file's size.
 */
#include "platform/core/FileErrors.h"

#include <QFileInfo>
#include <QStorageInfo>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

FileError fileErrorFromErrno(int err)
{
    switch (err) {
    case 0:
        return FileError::None;
#ifdef ENOMEDIUM
    case ENOMEDIUM:
#endif
    case ENXIO:
    case ENODEV:
    case EIO:
        return FileError::NoMedium;
    case EACCES:
    case EPERM:
    case EROFS:
        return FileError::Denied;
    case ENOENT:
    case ENOTDIR:
        return FileError::NoPath;
    default:
        return FileError::Other;
    }
}

namespace {
FileError statError(const QString &path, bool *exists)
{
    struct stat st;
    errno = 0;
    const QByteArray p = QFile::encodeName(path);
    if (::stat(p.constData(), &st) == 0) {
        *exists = true;
        return FileError::None;
    }
    *exists = false;
    return fileErrorFromErrno(errno);
}
} // namespace

bool fileExists(const QString &path, FileError *error)
{
    bool exists = false;
    FileError e = statError(path, &exists);
    // stat() gives ENOENT both for a missing file and for a missing folder, so a second look at
    // the folder tells them apart.
    if (e == FileError::NoPath) {
        // A missing file in an existing folder is simply missing.
        bool folder = false;
        const FileError fe = statError(QFileInfo(path).absolutePath(), &folder);
        e = folder ? FileError::None : (fe == FileError::None ? FileError::NoPath : fe);
    }
    *error = e;
    return exists;
}

FileError writeFailure(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    bool exists = false;
    FileError e = statError(folder, &exists);
    if (!exists)
        return e == FileError::None ? FileError::NoPath : e;
    const QByteArray f = QFile::encodeName(folder);
    errno = 0;
    // On a read-only file system access() fails with EROFS, which becomes Denied.
    if (::access(f.constData(), W_OK) != 0)
        return fileErrorFromErrno(errno) == FileError::None ? FileError::Other
                                                            : fileErrorFromErrno(errno);
    const QByteArray p = QFile::encodeName(path);
    // F_OK comes first because a file not yet created also fails W_OK, and that is no sign of
    // protection.
    if (::access(p.constData(), F_OK) == 0 && ::access(p.constData(), W_OK) != 0)
        return FileError::Denied;
    return FileError::Other;
}

QString writeFailureCause(const QString &path, qint64 size)
{
    switch (writeFailure(path)) {
    case FileError::NoPath:
        return QStringLiteral("La cartella non esiste.");
    case FileError::Denied:
        return QStringLiteral("La cartella o il file sono protetti dalla scrittura.");
    case FileError::NoMedium:
        return QStringLiteral("Il disco non è più raggiungibile.");
    case FileError::None:
    case FileError::Other:
        break;
    }
    const QStorageInfo disk(QFileInfo(path).absolutePath());
    // The need is rounded up and the room left down: 1025 bytes show as 2 KB needed, 2047 free
    // bytes as 1 KB.
    if (disk.isValid() && disk.bytesAvailable() < size + 4096)
        return QStringLiteral("Sul disco non c'è spazio sufficiente (occorrono %1 KB, ne restano %2 KB).")
            .arg((size + 1023) / 1024)
            .arg(qMax<qint64>(0, disk.bytesAvailable()) / 1024);
    return QStringLiteral("Il disco non ha accettato la scrittura.");
}

} // namespace platform
