#pragma once
// The article file "Magazzino.edb" in the program folder: RecordArticolo cards
// one after another, no header; the count is the number of whole cards.
// Every operation opens the file, does its work and closes it again. The
// import into invoices and the inventory and price lists use these too.
#include "articles/core/RecordArticolo.h"

#include <QString>

namespace articles {

inline constexpr const char *kNomeArchivio = "Magazzino.edb";
inline constexpr const char *kNomeTemporaneo = "Articoli.tmp";

QString percorsoArchivio();

enum class Esito {
    Fatto,
    Errore,          // the file could not be opened, read or written
    FuoriIntervallo, // a card number outside 1 to the count (count + 1 for a save)
    NonIntero,       // the file's length is not a whole number of cards
};

// The number of whole cards; opening creates a missing file empty. -1 when
// the file cannot be opened.
qint64 contaSchede();
// Card n (1 <= n <= count), each field trimmed. False when it cannot be read.
bool leggiScheda(qint64 n, ValoriArticolo *valori);
// Writes card n: overwrites 1..count in place, appends at count + 1. Never
// writes into a file that holds a part of a card.
Esito scriviScheda(qint64 n, const ValoriArticolo &valori);
// Removes card k, moving the later cards down, through "Articoli.tmp": the
// compacted copy is built from the untouched file and renamed over it.
Esito eliminaScheda(qint64 k);

} // namespace articles
