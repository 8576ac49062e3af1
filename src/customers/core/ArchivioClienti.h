#pragma once
// The customer file "Clienti.edb" in the program folder: RecordCliente cards
// one after another, no header; the count is the number of whole records.
// Every operation opens the file, does its work and closes it again.
#include "customers/core/RecordCliente.h"

#include <QString>

namespace customers {

inline constexpr const char *kNomeArchivio = kLayoutCliente.fileName;

QString percorsoArchivio();

enum class Esito {
    Fatto,
    Errore,          // the file could not be opened, read or written
    FuoriIntervallo, // a card number outside 1 to the count (count + 1 for a save)
    NonIntero,       // the file's length is not a whole number of cards
};

// The number of cards; opening creates a missing file empty. -1 when the file
// cannot be opened.
qint64 contaSchede();
// Card n (1 <= n <= count), each field trimmed. False when it cannot be read.
bool leggiScheda(qint64 n, ValoriCliente *valori);
// Writes card n: overwrites 1..count in place, appends at count + 1. Never
// writes into a file that holds a part of a card.
Esito scriviScheda(qint64 n, const ValoriCliente &valori);
// Removes card k, moving the later cards down, through "Clienti.tmp".
Esito eliminaScheda(qint64 k);

} // namespace customers
