#include "customers/core/RecordCliente.h"

namespace customers {

ValoriCliente valoriVuoti()
{
    ValoriCliente v;
    for (int i = 0; i < kRecordClienteFields; ++i)
        v.append(QString());
    return v;
}

QByteArray componiRecord(const ValoriCliente &values)
{
    return storage::encodeRecord(campiCliente(), kRecordClienteLength, values);
}

ValoriCliente leggiRecord(QByteArrayView record)
{
    return storage::decodeRecord(campiCliente(), record);
}

QString leggiCampo(QByteArrayView record, int campo)
{
    const storage::FieldDef &f = defCampo(campo);
    if (f.offset + f.width > record.size())
        return QString();
    return storage::decodeField(record.sliced(f.offset, f.width));
}

} // namespace customers
