#pragma once
// A file that lives in memory only, for a library that writes what it makes
// only into a file it opens by name itself (libxlsxwriter's workbook): the
// library is given name(), and the program then takes the bytes and puts them
// where they go through replaceFile(), so nothing the library writes reaches
// a disk past the write seam. The memory is the system's (memfd_create),
// reached by name through /proc/self/fd; it is freed with the object.
//
//     storage::MemoryFile memory;
//     if (!memory.isValid() || !library_write(memory.name()))
//         return false;
//     QByteArray bytes;
//     return memory.readAll(&bytes) && storage::replaceFile(target, bytes);
#include <QByteArray>
#include <QString>

namespace storage {

class MemoryFile {
public:
    MemoryFile();
    ~MemoryFile();
    MemoryFile(const MemoryFile &) = delete;
    MemoryFile &operator=(const MemoryFile &) = delete;

    // False when the system made no such file (then name() is empty).
    bool isValid() const { return m_fd >= 0; }
    // The name by which another opens it, for writing or reading.
    QString name() const;
    // Everything written into it so far; false when it cannot be read whole.
    bool readAll(QByteArray *out) const;

private:
    int m_fd = -1;
};

} // namespace storage
