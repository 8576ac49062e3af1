#include "storage/Fields.h"

#include "platform/core/Ansi.h"

#include <QVarLengthArray>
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
    const QByteArrayView text = trimBlanks(bytes);
    // A blank field leaves an empty string as it is: a scan's many blank
    // fields cost no call.
    if (!text.isEmpty())
        platform::fromAnsi(text, out);
    else if (!out.isEmpty())
        out.resize(0);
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
    QString *strings = out.data();
    for (size_t i = 0; i < fields.size(); ++i) {
        const FieldDef &f = fields[i];
        QString &s = strings[i];
        if (f.offset + f.width <= record.size())
            decodeField(record.sliced(f.offset, f.width), s);
        else
            s.resize(0);
    }
}

QStringList decodeRecord(std::span<const FieldDef> fields, QByteArrayView record)
{
    // The texts of all fields go into one block of memory, each followed by
    // its terminating zero as in any string, and every string refers to its
    // part of the block: one allocation for the record instead of one a
    // field. The block lives while any of the strings does; writing to a
    // string copies it out first, as with any shared string.
    QVarLengthArray<QByteArrayView, 256> texts(qsizetype(fields.size()));
    qsizetype total = 0;
    for (size_t i = 0; i < fields.size(); ++i) {
        const FieldDef &f = fields[i];
        if (f.offset + f.width <= record.size())
            texts[qsizetype(i)] = trimBlanks(record.sliced(f.offset, f.width));
        total += texts[qsizetype(i)].size() + 1;
    }
    QStringList out;
    out.resize(qsizetype(fields.size()));
    auto [block, chars] = QTypedArrayData<char16_t>::allocate(total);
    Q_CHECK_PTR(block);
    qsizetype at = 0;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QByteArrayView text = texts[i];
        if (text.isEmpty())
            continue;
        platform::fromAnsi(text, chars + at);
        chars[at + text.size()] = u'\0';
        block->ref();
        out[i] = QString(QStringPrivate(block, chars + at, text.size()));
        at += text.size() + 1;
    }
    // The allocation's own reference: the block goes when no string needs it.
    if (!block->deref())
        QTypedArrayData<char16_t>::deallocate(block);
    return out;
}

} // namespace storage
