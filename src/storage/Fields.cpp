#include "storage/Fields.h"

#include "platform/Ansi.h"

namespace storage {

QByteArray encodeField(const QString &text, int width)
{
    QString t = text.trimmed();
    if (t.size() > width)
        t.truncate(width);
    QByteArray b = platform::toAnsi(t);
    if (b.size() > width)
        b.truncate(width);
    if (b.size() < width)
        b.append(QByteArray(width - b.size(), ' '));
    return b;
}

QString decodeField(QByteArrayView bytes)
{
    return platform::fromAnsi(bytes).trimmed();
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
