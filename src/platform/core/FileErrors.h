#pragma once
// What the file system says about a path, in the three kinds the backup
// windows tell apart: no medium or device, access refused, path missing.
#include <QString>

namespace platform {

enum class FileError {
    None,
    NoMedium, // no medium in the drive, or the device is gone
    Denied,   // permission refused, read-only file or file system
    NoPath,   // the folder (or a part of the path) does not exist
    Other,
};

// The kind of a system error number (errno).
FileError fileErrorFromErrno(int err);

// Whether `path` exists. A path that cannot be looked at is no missing file:
// *error then tells why (a missing file in an existing folder is None).
bool fileExists(const QString &path, FileError *error);

// Why a file could not be written at `path` (after a failed write): the
// folder missing, not writable, the file read-only, no medium; Other when
// nothing of these shows.
FileError writeFailure(const QString &path);

// The cause of a failed write of `size` bytes at `path`, as one Italian
// sentence for the user: the folder missing, the folder or file protected,
// the disk gone, too little room left for the file, or the disk refusing it.
QString writeFailureCause(const QString &path, qint64 size);

} // namespace platform
