#pragma once
// Reading files: bytes at a place of an open file, and a small file whole.
//
// A small file whole: every file the program reads into memory at
// once (a settings file, the password store, the file chooser's state, the
// guide) is read here, up to the longest file of its kind
// (platform/core/LongestFiles.h): one longer is no file of that kind, and is
// refused before a byte of it is read, so that a huge file at its name (a
// damaged disk's, or one made on purpose) never takes the machine's memory.
#include "storage/IoResult.h"
#include "storage/SafeWrite.h"

#include <QByteArray>
#include <QString>

namespace storage {

// Reads exactly `size` bytes from byte `at` of the open file `fd` into `to`,
// without moving its position, so that threads reading one file at once
// each read their own bytes; a read the system interrupted is read again.
// False on a short read or an error.
bool readAt(int fd, char *to, qint64 size, qint64 at);

// The whole content of the regular file at path, into *bytes (emptied first).
// Opened as openRegular() opens a file: anything that is no regular file is
// refused and told, and *refused (when given) says why; a missing file fails
// with ENOENT. A file of more than `longest` bytes, or one that grows past
// that while it is read, is refused the same way (NotAFile::TooLong, told
// through setNotAFileHandler()) and fails with EFBIG: *bytes then stays empty.
IoResult readWhole(const QString &path, qint64 longest, QByteArray *bytes, NotAFile *refused = nullptr);

} // namespace storage
