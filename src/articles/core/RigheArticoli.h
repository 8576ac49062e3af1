#pragma once
// The lines of the article searches (the article search and the import):
// one line a card for each of the four criteria, built in place from the
// card's bytes.
#include "articles/core/RecordArticolo.h"
#include "storage/RecordScan.h"

#include <QString>

namespace articles {

// The result line of a card by criterion (0 code, 1 bar code, 2 type, 3
// supplier): the criterion's fields joined by two blanks, then
// "  Prezzo: ", the price and "  (Rec. n)".
QString rigaArticolo(int criterio, const storage::RecordView &record);
// The same line in the code page's bytes, appended to `riga`.
void rigaArticolo(int criterio, const storage::RecordView &record, QByteArray &riga);

} // namespace articles
