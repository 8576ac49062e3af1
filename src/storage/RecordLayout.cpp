/*
 * Turns field texts into record bytes and back using the layout's field table; a buffer of full
 * length is decoded without a copy, a shorter one padded first.
 */
#include "storage/RecordLayout.h"

namespace storage {

QByteArray RecordLayout::encode(const QStringList &values) const
{
    return encodeRecord(fields, length, values);
}

namespace {

// A partial last record: the missing bytes count as blanks.
QByteArray padded(QByteArrayView record, int length)
{
    QByteArray b(record.data(), record.size());
    // Called only for short records: 7 bytes of a 10-byte record gain 3 blanks.
    b.append(QByteArray(length - b.size(), ' '));
    return b;
}

} // namespace

void RecordLayout::decode(QByteArrayView record, QStringList &out) const
{
    // Bytes past the record length are ignored.
    if (record.size() >= length)
        decodeRecord(fields, record.first(length), out);
    else
        decodeRecord(fields, padded(record, length), out);
}

QStringList RecordLayout::decode(QByteArrayView record) const
{
    if (record.size() >= length)
        return decodeRecord(fields, record.first(length));
    return decodeRecord(fields, padded(record, length));
}

QString RecordLayout::decodeField(QByteArrayView record, int n) const
{
    // Qualified because the member hides the free function of that name.
    return storage::decodeField(fieldBytes(record, n));
}

QStringList RecordLayout::blankValues() const
{
    QStringList v;
    v.resize(fieldCount());
    return v;
}

} // namespace storage
