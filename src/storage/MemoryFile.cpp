#include "storage/MemoryFile.h"

#include <cerrno>
#include <limits>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace storage {

MemoryFile::MemoryFile() : m_fd(::memfd_create("bolmeris", MFD_CLOEXEC)) {}

MemoryFile::~MemoryFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

QString MemoryFile::name() const
{
    return isValid() ? QStringLiteral("/proc/self/fd/%1").arg(m_fd) : QString();
}

bool MemoryFile::readAll(QByteArray *out) const
{
    struct stat st{};
    if (!isValid() || ::fstat(m_fd, &st) != 0 || quint64(st.st_size) > quint64(std::numeric_limits<qsizetype>::max()))
        return false;
    QByteArray bytes(qsizetype(st.st_size), Qt::Uninitialized);
    qsizetype at = 0;
    while (at < bytes.size()) {
        const ssize_t n = ::pread(m_fd, bytes.data() + at, size_t(bytes.size() - at), off_t(at));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        at += qsizetype(n);
    }
    *out = std::move(bytes);
    return true;
}

} // namespace storage
