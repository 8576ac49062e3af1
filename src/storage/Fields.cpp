#include "storage/Fields.h"

#include "platform/core/Ansi.h"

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

QByteArray encodeField(const QString &text, int width)
{
    // Encoded first, then cut: one byte per character, so a character the
    // code page cannot hold costs exactly one place.
    QByteArray b = platform::toAnsi(trimBlanks(text).toString());
    if (b.size() > width)
        b.truncate(width);
    if (b.size() < width)
        b.append(QByteArray(width - b.size(), ' '));
    return b;
}

QString decodeField(QByteArrayView bytes)
{
    return trimBlanks(platform::fromAnsi(bytes)).toString();
}

QByteArray encodeRecord(std::span<const FieldDef> fields, int recordLength, const QStringList &values)
{
    QByteArray rec(recordLength, ' ');
    for (size_t i = 0; i < fields.size(); ++i) {
        const FieldDef &f = fields[i];
        QString v = i < size_t(values.size()) ? values.at(int(i)) : QString();
        rec.replace(f.offset, f.width, encodeField(v, f.width));
    }
    return rec;
}

QStringList decodeRecord(std::span<const FieldDef> fields, QByteArrayView record)
{
    QStringList out;
    out.reserve(int(fields.size()));
    for (const FieldDef &f : fields) {
        if (f.offset + f.width <= record.size())
            out.append(decodeField(record.sliced(f.offset, f.width)));
        else
            out.append(QString());
    }
    return out;
}

bool tableIsContiguous(std::span<const FieldDef> fields, int recordLength)
{
    int at = 0;
    for (const FieldDef &f : fields) {
        if (f.offset != at || f.width <= 0)
            return false;
        at += f.width;
    }
    return at == recordLength;
}

} // namespace storage
