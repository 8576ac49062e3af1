#pragma once
// A program folder with a few customer cards, and helpers to write more.
#include "customers/core/ArchivioClienti.h"
#include "customers/core/RecordCliente.h"
#include "support/TestEnv.h"

#include <QMap>

namespace clienti_test {

using customers::ValoriCliente;

// A card from field number -> text pairs.
inline ValoriCliente scheda(const QMap<int, QString> &campi)
{
    ValoriCliente v = customers::valoriVuoti();
    for (auto it = campi.begin(); it != campi.end(); ++it)
        v[it.key() - 1] = it.value();
    return v;
}

inline void aggiungi(const ValoriCliente &v)
{
    const qint64 n = customers::contaSchede() + 1;
    ASSERT_EQ(customers::scriviScheda(n, v), customers::Esito::Fatto);
}

} // namespace clienti_test
