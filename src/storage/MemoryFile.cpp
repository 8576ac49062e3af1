/*
 * Holds one descriptor of an in-memory file from constructor to destructor; name() and readAll()
 * check it before use.
 */
#include "storage/MemoryFile.h"

#include "storage/ReadWhole.h"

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
    // Reads from byte 0 wherever the writer left the position; *out is assigned only after the
    // full read, so a failure leaves it unchanged.
    if (!readAt(m_fd, bytes.data(), bytes.size(), 0))
        return false;
    *out = std::move(bytes);
    return true;
}

} // namespace storage
