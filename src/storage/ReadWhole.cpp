/*
 * Reads files in two ways: readAt() repeats pread() on a descriptor until the exact count has
 * arrived, while readWhole() opens a path through openRegular() and gathers parts under a bound.
 */
#include "storage/ReadWhole.h"

#include <QFile>
#include <cerrno>

#include <unistd.h>

namespace storage {

bool readAt(int fd, char *to, qint64 size, qint64 at)
{
    qint64 got = 0;
    while (got < size) {
        const ssize_t r = ::pread(fd, to + got, size_t(size - got), off_t(at + got));
        if (r < 0 && errno == EINTR)
            continue;
        // Zero is the end of the file: 100 bytes asked of a 60-byte file give 60, then 0, and fail
        // with those 60 already in the buffer.
        if (r <= 0)
            return false;
        got += r;
    }
    return true;
}

IoResult readWhole(const QString &path, qint64 longest, QByteArray *bytes, NotAFile *refused)
{
    bytes->clear();
    QFile file;
    if (const IoResult opened = openRegular(file, path, QIODevice::ReadOnly, refused); !opened)
        return opened;
    const auto tooLong = [&] {
        bytes->clear();
        if (refused)
            *refused = NotAFile::TooLong;
        tellNotAFile(path, NotAFile::TooLong);
        return IoResult::failed(EFBIG);
    };
    if (file.size() > longest)
        return tooLong();
    // Read in parts up to one byte past the bound, so that a file growing
    // meanwhile is never read further than that either.
    constexpr qint64 kPart = qint64(64) << 10;
    for (;;) {
        // Never asks for 0 bytes, as bytes->size() is at most longest here; an empty part
        // therefore means the end or an error.
        const QByteArray part = file.read(qMin(kPart, longest + 1 - bytes->size()));
        if (part.isEmpty())
            break;
        bytes->append(part);
        if (bytes->size() > longest)
            return tooLong();
    }
    if (file.error() != QFileDevice::NoError) {
        bytes->clear();
        return IoResult::noCause();
    }
    return {};
}

} // namespace storage
