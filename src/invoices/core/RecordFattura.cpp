/*
 * Converts between an invoice's list of field texts and its fixed-width record, through
 * kLayoutFattura.
 */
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
    // Pads a shorter list to 185 entries first, so that the two indexed clears below stay in
    // range.
    while (v.size() < kRecordFatturaFields)
        v.append(QString());
    v[campo::EtichettaIvaDitta - 1].clear();
    v[campo::EtichettaIvaCliente - 1].clear();
    return kLayoutFattura.encode(v);
}

ValoriFattura leggiRecord(QByteArrayView record) { return kLayoutFattura.decode(record); }

} // namespace invoices
