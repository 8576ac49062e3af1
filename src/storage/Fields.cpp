#include "storage/Fields.h"

#include "platform/core/Ansi.h"

#include <cstring>

namespace storage {

QStringView trimBlanks(QStringView t)
{
    qsizetype from = 0, to = t.size();
    while (from < to && t[from] == QLatin1Char(' '))
        ++from;
    while (to > from && t[to - 1] == QLatin1Char(' '))
        --to;
    return t.sliced(from, to - from);
}

QByteArrayView trimBlanks(QByteArrayView b)
{
    qsizetype from = 0, to = b.size();
    // Fields are padded with blanks: pass the padding eight bytes at a time.
    constexpr quint64 kEightBlanks = 0x2020202020202020ULL;
    quint64 word;
    while (to - from >= 8 && (std::memcpy(&word, b.data() + to - 8, 8), word == kEightBlanks))
        to -= 8;
    while (to > from && b[to - 1] == ' ')
        --to;
    while (from < to && b[from] == ' ')
        ++from;
    return b.sliced(from, to - from);
}

void encodeField(QStringView text, char *out, int width)
{
    // Encoded first, then cut: one byte per character, so a character the
    // code page cannot hold costs exactly one place.
    const qsizetype n = platform::toAnsi(trimBlanks(text), out, width);
    std::memset(out + n, ' ', size_t(width - n));
}

QByteArray encodeField(const QString &text, int width)
{
    QByteArray b(width, Qt::Uninitialized);
    encodeField(text, b.data(), width);
    return b;
}

void decodeField(QByteArrayView bytes, QString &out)
{
    platform::fromAnsi(trimBlanks(bytes), out);
}

QString decodeField(QByteArrayView bytes)
{
    return platform::fromAnsi(trimBlanks(bytes));
}

QByteArray encodeRecord(std::span<const FieldDef> fields, int recordLength, const QStringList &values)
{
    QByteArray rec(recordLength, ' ');
    for (size_t i = 0; i < fields.size() && i < size_t(values.size()); ++i)
        encodeField(values.at(qsizetype(i)), rec.data() + fields[i].offset, fields[i].width);
    return rec;
}

void decodeRecord(std::span<const FieldDef> fields, QByteArrayView record, QStringList &out)
{
    out.resize(qsizetype(fields.size()));
    for (size_t i = 0; i < fields.size(); ++i) {
        const FieldDef &f = fields[i];
        QString &s = out[qsizetype(i)];
        if (f.offset + f.width <= record.size())
            decodeField(record.sliced(f.offset, f.width), s);
        else
            s.resize(0);
    }
}

QStringList decodeRecord(std::span<const FieldDef> fields, QByteArrayView record)
{
    QStringList out;
    decodeRecord(fields, record, out);
    return out;
}

} // namespace storage
