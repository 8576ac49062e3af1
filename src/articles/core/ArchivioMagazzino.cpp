#include "articles/core/ArchivioMagazzino.h"

#include "storage/RecordArchive.h"

namespace articles {

namespace {
Esito esitoDi(storage::Outcome o)
{
    switch (o) {
    case storage::Outcome::Done: return Esito::Fatto;
    case storage::Outcome::OutOfRange: return Esito::FuoriIntervallo;
    case storage::Outcome::NotWhole: return Esito::NonIntero;
    default: return Esito::Errore;
    }
}
} // namespace

QString percorsoArchivio() { return storage::programFilePath(kLayoutArticolo); }

qint64 contaSchede()
{
    storage::RecordArchive a(kLayoutArticolo);
    return a.open() ? a.count() : -1;
}

bool leggiScheda(qint64 n, ValoriArticolo *valori)
{
    storage::RecordArchive a(kLayoutArticolo);
    return a.open() && a.read(n, valori);
}

Esito scriviScheda(qint64 n, const ValoriArticolo &valori)
{
    storage::RecordArchive a(kLayoutArticolo);
    if (!a.open())
        return Esito::Errore;
    return esitoDi(a.write(n, valori));
}

Esito eliminaScheda(qint64 k)
{
    storage::RecordArchive a(kLayoutArticolo);
    if (!a.open())
        return Esito::Errore;
    return esitoDi(a.remove(k));
}

} // namespace articles
