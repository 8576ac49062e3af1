#include "storage/ZipArchive.h"

#include "storage/Checksum.h"

#include <QtEndian>

#include <algorithm>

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

// Appends a stored file's local header and bytes to `out`, and its central
// directory entry to `directory`.
void appendStored(QByteArray &out, QByteArray &directory, const ZipEntry &e)
{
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

// The end of the archive: the central directory and its end record.
void finish(QByteArray &out, const QByteArray &directory, qsizetype count)
{
    const quint32 start = quint32(out.size());
    out.append(directory);
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, quint16(count));
    put16(out, quint16(count));
    put32(out, quint32(directory.size()));
    put32(out, start);
    put16(out, 0); // no comment
}

quint16 get16(const QByteArray &b, qsizetype at) { return qFromLittleEndian<quint16>(b.constData() + at); }
quint32 get32(const QByteArray &b, qsizetype at) { return qFromLittleEndian<quint32>(b.constData() + at); }

struct Central {
    qsizetype at, length; // the entry's record in the central directory
    quint32 offset;       // its local header
    quint32 packedSize;   // its data's size in the archive
    QString name;
};

} // namespace

QByteArray zipStored(const QList<ZipEntry> &entries)
{
    QByteArray out, directory;
    for (const ZipEntry &e : entries)
        appendStored(out, directory, e);
    finish(out, directory, entries.size());
    return out;
}

QByteArray zipReplaced(const QByteArray &zip, const ZipEntry &entry)
{
    // The end record, found from the end (a comment may follow it).
    qsizetype end = -1;
    for (qsizetype at = zip.size() - 22; at >= 0 && at >= zip.size() - 22 - 0xFFFF; --at)
        if (get32(zip, at) == 0x06054b50) {
            end = at;
            break;
        }
    if (end < 0 || get16(zip, end + 4) != 0 || get16(zip, end + 6) != 0)
        return {};
    const quint16 count = get16(zip, end + 10);
    const quint32 size = get32(zip, end + 12), start = get32(zip, end + 16);
    if (count == 0xFFFF || start == 0xFFFFFFFF || qsizetype(start) + size > end)
        return {};
    QList<Central> entries;
    for (qsizetype at = start; entries.size() < count;) {
        if (at + 46 > end || get32(zip, at) != 0x02014b50)
            return {};
        const qsizetype length = 46 + get16(zip, at + 28) + get16(zip, at + 30) + get16(zip, at + 32);
        const quint32 offset = get32(zip, at + 42);
        if (offset == 0xFFFFFFFF || offset >= start || at + length > end)
            return {};
        entries.append({at, length, offset, get32(zip, at + 20),
                        QString::fromUtf8(zip.mid(at + 46, get16(zip, at + 28)))});
        at += length;
    }
    // Each file's local part runs to the next one's, or to the directory.
    QList<quint32> offsets;
    QList<QString> names;
    for (const Central &c : entries) {
        offsets.append(c.offset);
        names.append(c.name);
    }
    std::sort(offsets.begin(), offsets.end());
    std::sort(names.begin(), names.end());
    // A damaged archive may list one file twice, or parts that overlap: each
    // would be copied once for every listing, and the archive multiplied.
    if (std::adjacent_find(offsets.cbegin(), offsets.cend()) != offsets.cend() ||
        std::adjacent_find(names.cbegin(), names.cend()) != names.cend())
        return {};
    auto partEnd = [&](quint32 offset) {
        const auto next = std::upper_bound(offsets.cbegin(), offsets.cend(), offset);
        return next == offsets.cend() ? start : *next;
    };
    for (const Central &c : entries) {
        // The local header and the data it announces end within the part.
        const qsizetype local = c.offset;
        if (local + 30 > partEnd(c.offset) || get32(zip, local) != 0x04034b50 ||
            local + 30 + get16(zip, local + 26) + get16(zip, local + 28) + qsizetype(c.packedSize) >
                partEnd(c.offset))
            return {};
    }
    QByteArray out, directory;
    bool found = false;
    for (const Central &c : entries) {
        if (c.name == entry.name) {
            appendStored(out, directory, entry);
            found = true;
            continue;
        }
        const quint32 offset = quint32(out.size());
        out.append(zip.mid(c.offset, partEnd(c.offset) - c.offset));
        QByteArray record = zip.mid(c.at, c.length);
        qToLittleEndian(offset, record.data() + 42);
        directory.append(record);
    }
    if (!found)
        return {};
    finish(out, directory, entries.size());
    return out;
}

} // namespace storage
