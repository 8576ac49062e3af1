#pragma once
// The lines of the customer searches (the customer search and the import
// into an invoice): one line a card for each of the four criteria, built in
// place from the card's bytes.
#include "customers/core/RecordCliente.h"
#include "storage/RecordScan.h"

#include <QString>

namespace customers {

// The result line of a card by criterion (0 code, 1 surname, 2 company, 3
// town), ending with "  (Rec. n)".
QString rigaCliente(int criterio, const storage::RecordView &record);
// The same line in the code page's bytes, appended to `riga`.
void rigaCliente(int criterio, const storage::RecordView &record, QByteArray &riga);

} // namespace customers
