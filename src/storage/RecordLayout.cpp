#include "storage/RecordLayout.h"

namespace storage {

QByteArray RecordLayout::encode(const QStringList &values) const
{
    return encodeRecord(fields, length, values);
}

void RecordLayout::decode(QByteArrayView record, QStringList &out) const
{
    if (record.size() >= length) {
        decodeRecord(fields, record.first(length), out);
        return;
    }
    // A partial last record: the missing bytes count as blanks.
    QByteArray padded(record.data(), record.size());
    padded.append(QByteArray(length - padded.size(), ' '));
    decodeRecord(fields, padded, out);
}

QStringList RecordLayout::decode(QByteArrayView record) const
{
    QStringList out;
    decode(record, out);
    return out;
}

QByteArrayView RecordLayout::fieldBytes(QByteArrayView record, int n) const
{
    const FieldDef &f = field(n);
    if (f.offset >= record.size())
        return {};
    return record.sliced(f.offset, qMin<qsizetype>(f.width, record.size() - f.offset));
}

QString RecordLayout::decodeField(QByteArrayView record, int n) const
{
    return storage::decodeField(fieldBytes(record, n));
}

QStringList RecordLayout::blankValues() const
{
    QStringList v;
    v.resize(fieldCount());
    return v;
}

} // namespace storage
