#include "storage/RecordScan.h"

#include "platform/core/Ansi.h"
#include "storage/Journal.h"

#include <QFile>
#include <QFileInfo>
#include <array>

namespace storage {
namespace {

// A quarter of a megabyte: a block is visited while it is still in the
// processor's own cache, where a larger one would have been pushed out to
// the shared one by the time its last records are visited.
constexpr qint64 kBlockBytes = 1 << 18;

const std::array<unsigned char, 256> &upperTable()
{
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const QChar upper = platform::ansiChar(b).toUpper();
            const int code = platform::ansiCode(upper);
            // ansiCode gives "?" for a character the code page cannot hold.
            t[size_t(b)] = platform::ansiChar(code) == upper ? (unsigned char)code : (unsigned char)b;
        }
        return t;
    }();
    return table;
}

// Reads exactly size bytes; false on a short read or an error.
bool readFully(QFile &file, char *to, qint64 size)
{
    qint64 got = 0;
    while (got < size) {
        const qint64 r = file.read(to + got, size - got);
        if (r <= 0)
            return false;
        got += r;
    }
    return true;
}

} // namespace

unsigned char upperAnsi(unsigned char b) { return upperTable()[b]; }

void RecordView::fields(std::initializer_list<int> numbers, QStringList &out) const
{
    out.resize(qsizetype(numbers.size()));
    qsizetype i = 0;
    for (int n : numbers)
        field(n, out[i++]);
}

bool scanRecords(const QString &path, const RecordLayout &layout, const RecordVisitor &visit, qint64 from)
{
    return scanEach(path, layout, visit, from);
}

bool scanBlocks(const QString &path, const RecordLayout &layout, const BlockVisitor &visit, qint64 from)
{
    const QFileInfo info(path);
    if (info.isDir())
        return false;
    if (!info.exists())
        return true;
    // A journal is rolled back first, or read through (see Journal.h).
    Rollback through;
    const bool readThrough = recoverJournal(path, &through) == Recovery::ReadThrough;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    const qint64 len = layout.length;
    const qint64 count = (readThrough ? through.length(file.size()) : file.size()) / len;
    const qint64 perBlock = qMax<qint64>(1, kBlockBytes / len);
    qint64 n = qMax<qint64>(from, 1);
    if (n > count || !file.seek((n - 1) * len))
        return n > count;
    QByteArray block;
    while (n <= count) {
        const qint64 take = qMin(perBlock, count - n + 1);
        block.resize(take * len);
        if (!readFully(file, block.data(), block.size()))
            return false;
        if (readThrough)
            through.overlay(block.data(), (n - 1) * len, block.size());
        if (!visit(QByteArrayView(block), n))
            return true;
        n += take;
    }
    return true;
}

KeyMatch::KeyMatch(const QString &typed, Mode mode) : m_mode(mode)
{
    const QStringView key = trimBlanks(QStringView(typed));
    m_key = platform::toAnsi(key.toString());
    // A character the code page cannot hold is in no stored field.
    m_storable = platform::fromAnsi(m_key) == key;
    for (char &c : m_key)
        c = char(upperAnsi((unsigned char)c));
}

bool KeyMatch::matches(QByteArrayView field) const
{
    if (m_mode == Whole) {
        field = trimBlanks(field);
        if (field.size() != m_key.size())
            return false;
    }
    if (!m_storable || m_key.size() > field.size())
        return false;
    const auto &up = upperTable();
    const auto *f = reinterpret_cast<const unsigned char *>(field.data());
    const auto *k = reinterpret_cast<const unsigned char *>(m_key.constData());
    for (qsizetype i = 0; i < m_key.size(); ++i)
        if (up[f[i]] != k[i])
            return false;
    return true;
}

} // namespace storage
