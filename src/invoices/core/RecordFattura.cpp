#include "invoices/core/RecordFattura.h"

namespace invoices {

ValoriFattura valoriVuoti()
{
    ValoriFattura v;
    v.reserve(kRecordFatturaFields);
    for (int i = 0; i < kRecordFatturaFields; ++i)
        v.append(QString());
    return v;
}

QByteArray componiRecord(const ValoriFattura &values)
{
    ValoriFattura v = values;
    while (v.size() < kRecordFatturaFields)
        v.append(QString());
    v[campo::EtichettaIvaDitta - 1].clear();
    v[campo::EtichettaIvaCliente - 1].clear();
    return storage::encodeRecord(kCampiFattura, kRecordFatturaLength, v);
}

ValoriFattura leggiRecord(QByteArrayView record)
{
    if (record.size() >= kRecordFatturaLength)
        return storage::decodeRecord(kCampiFattura, record);
    // A partial last record: the missing bytes count as blanks.
    QByteArray padded(record.data(), record.size());
    padded.append(QByteArray(kRecordFatturaLength - padded.size(), ' '));
    return storage::decodeRecord(kCampiFattura, padded);
}

} // namespace invoices
