#include "storage/ZipArchive.h"

#include "storage/Checksum.h"

#include <QtEndian>

namespace storage {
namespace {

void put16(QByteArray &out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void put32(QByteArray &out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

// 1 January 2000, 00:00, in the archive's MS-DOS time and date fields.
constexpr quint16 kTime = 0;
constexpr quint16 kDate = ((2000 - 1980) << 9) | (1 << 5) | 1;
constexpr quint16 kVersion = 20;   // 2.0: plain stored files
constexpr quint16 kUtf8Names = 1u << 11;

// The fields a local header and a central directory entry share, from the
// version needed to the name's length.
void common(QByteArray &out, quint32 crc, quint32 size, int nameLength)
{
    put16(out, kVersion);
    put16(out, kUtf8Names);
    put16(out, 0); // stored
    put16(out, kTime);
    put16(out, kDate);
    put32(out, crc);
    put32(out, size); // compressed size
    put32(out, size);
    put16(out, quint16(nameLength));
    put16(out, 0); // no extra field
}

} // namespace

QByteArray zipStored(const QList<ZipEntry> &entries)
{
    QByteArray out, directory;
    for (const ZipEntry &e : entries) {
        const QByteArray name = e.name.toUtf8();
        const quint32 crc = crc32(e.bytes);
        const quint32 offset = quint32(out.size());
        put32(out, 0x04034b50);
        common(out, crc, quint32(e.bytes.size()), int(name.size()));
        out.append(name);
        out.append(e.bytes);

        put32(directory, 0x02014b50);
        put16(directory, kVersion); // made by
        common(directory, crc, quint32(e.bytes.size()), int(name.size()));
        put16(directory, 0); // no comment
        put16(directory, 0); // disk 0
        put16(directory, 0); // internal attributes
        put32(directory, 0); // external attributes
        put32(directory, offset);
        directory.append(name);
    }
    const quint32 start = quint32(out.size());
    out.append(directory);
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, quint16(entries.size()));
    put16(out, quint16(entries.size()));
    put32(out, quint32(directory.size()));
    put32(out, start);
    put16(out, 0); // no comment
    return out;
}

} // namespace storage
