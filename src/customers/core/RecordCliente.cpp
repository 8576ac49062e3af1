/*
 * Hands blank values, encoding and decoding to kLayoutCliente, so offsets and widths come from the
 * field table alone.
 */
#include "customers/core/RecordCliente.h"

namespace customers {

ValoriCliente valoriVuoti() { return kLayoutCliente.blankValues(); }

QByteArray componiRecord(const ValoriCliente &values) { return kLayoutCliente.encode(values); }

ValoriCliente leggiRecord(QByteArrayView record) { return kLayoutCliente.decode(record); }

} // namespace customers
