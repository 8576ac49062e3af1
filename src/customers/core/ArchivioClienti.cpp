#include "customers/core/ArchivioClienti.h"

#include "storage/RecordArchive.h"

namespace customers {

namespace {
Esito esito(storage::Outcome o)
{
    switch (o) {
    case storage::Outcome::Done: return Esito::Fatto;
    case storage::Outcome::OutOfRange: return Esito::FuoriIntervallo;
    case storage::Outcome::NotWhole: return Esito::NonIntero;
    case storage::Outcome::Failed: break;
    }
    return Esito::Errore;
}
} // namespace

QString percorsoArchivio() { return storage::programFilePath(kLayoutCliente); }

qint64 contaSchede()
{
    storage::RecordArchive a(kLayoutCliente);
    return a.open() ? a.count() : -1;
}

bool leggiScheda(qint64 n, ValoriCliente *valori)
{
    storage::RecordArchive a(kLayoutCliente);
    return a.openReadOnly() && a.read(n, valori);
}

Esito scriviScheda(qint64 n, const ValoriCliente &valori)
{
    storage::RecordArchive a(kLayoutCliente);
    if (!a.open())
        return Esito::Errore;
    return esito(a.write(n, valori));
}

Esito eliminaScheda(qint64 k)
{
    storage::RecordArchive a(kLayoutCliente);
    if (!a.openReadOnly())
        return Esito::Errore;
    if (!a.isWhole())
        return Esito::NonIntero;
    a.close();
    return esito(a.remove(k));
}

} // namespace customers
