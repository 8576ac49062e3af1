#pragma once
// The article file "Magazzino.edb" in the program folder: RecordArticolo cards
// one after another, no header; the count is the number of whole cards.
// Every operation opens the file, does its work and closes it again. The
// import into invoices and the inventory and price lists use these too.
#include "articles/core/RecordArticolo.h"

#include "shared/core/Schede.h"

#include <QString>

namespace articles {

inline constexpr const char *kNomeArchivio = "Magazzino.edb";

QString percorsoArchivio();

// The card file's operations (shared/core/Schede.h) on this layout.
using shared::Esito;
inline qint64 contaSchede() { return shared::contaSchede(kLayoutArticolo); }
inline bool leggiScheda(qint64 n, ValoriArticolo *valori)
{
    return shared::leggiScheda(kLayoutArticolo, n, valori);
}
inline Esito scriviScheda(qint64 n, const ValoriArticolo &valori)
{
    return shared::scriviScheda(kLayoutArticolo, n, valori);
}
inline Esito eliminaScheda(qint64 k) { return shared::eliminaScheda(kLayoutArticolo, k); }

} // namespace articles
