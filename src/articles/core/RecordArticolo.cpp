/*
 * Converts an article card between its fixed-width bytes and its field texts, as a whole or one
 * field at a time.
 */
#include "articles/core/RecordArticolo.h"

namespace articles {

ValoriArticolo valoriVuoti()
{
    ValoriArticolo v;
    for (int i = 0; i < kRecordArticoloFields; ++i)
        v.append(QString());
    return v;
}

QByteArray componiRecord(const ValoriArticolo &values)
{
    return storage::encodeRecord(campiArticolo(), kRecordArticoloLength, values);
}

ValoriArticolo leggiRecord(QByteArrayView record)
{
    return storage::decodeRecord(campiArticolo(), record);
}

QString leggiCampo(QByteArrayView record, int campo)
{
    const storage::FieldDef &f = defCampo(campo);
    // A record too short to hold the field gives an empty text, because sliced() must not reach
    // past its end.
    if (f.offset + f.width > record.size())
        return QString();
    return storage::decodeField(record.sliced(f.offset, f.width));
}

} // namespace articles
