#pragma once
// The customer file "Clienti.edb" in the program folder: RecordCliente cards
// one after another, no header; the count is the number of whole records.
// Every operation opens the file, does its work and closes it again.
#include "customers/core/RecordCliente.h"

#include "shared/core/Schede.h"

#include <QString>

namespace customers {

inline constexpr const char *kNomeArchivio = kLayoutCliente.fileName;

QString percorsoArchivio();

// The card file's operations (shared/core/Schede.h) on this layout.
using shared::Esito;
inline qint64 contaSchede() { return shared::contaSchede(kLayoutCliente); }
inline bool leggiScheda(qint64 n, ValoriCliente *valori)
{
    return shared::leggiScheda(kLayoutCliente, n, valori);
}
inline Esito scriviScheda(qint64 n, const ValoriCliente &valori)
{
    return shared::scriviScheda(kLayoutCliente, n, valori);
}
inline Esito eliminaScheda(qint64 k) { return shared::eliminaScheda(kLayoutCliente, k); }

} // namespace customers
