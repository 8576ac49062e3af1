#include "shared/core/Schede.h"

#include "platform/core/Numbers.h"
#include "storage/RecordArchive.h"

#include <QtGlobal>

namespace shared {

namespace {
Esito esitoDi(storage::Outcome o)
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

qint64 contaSchede(const storage::RecordLayout &layout)
{
    storage::RecordArchive a(layout);
    return a.openToRead() ? a.count() : -1;
}

bool leggiScheda(const storage::RecordLayout &layout, qint64 n, QStringList *valori)
{
    storage::RecordArchive a(layout);
    return a.openReadOnly() && a.read(n, valori);
}

Esito scriviScheda(const storage::RecordLayout &layout, qint64 n, const QStringList &valori)
{
    storage::RecordArchive a(layout);
    return a.open() ? esitoDi(a.write(n, valori)) : Esito::Errore;
}

Esito eliminaScheda(const storage::RecordLayout &layout, qint64 k)
{
    return esitoDi(storage::RecordArchive(layout).remove(k));
}

qint64 numeroScheda(const QString &posizione)
{
    return static_cast<qint64>(platform::leadingValue(posizione));
}

QString testoPosizione(qint64 n) { return platform::numberWithSign(n); }

qint64 schedaDellaMeta(Meta meta, const QString &posizione, qint64 conteggio)
{
    const qint64 mostrata = numeroScheda(posizione);
    qint64 n = 1;
    switch (meta) {
    case Meta::Primo: n = 1; break;
    case Meta::Indietro: n = mostrata - 1; break;
    case Meta::Avanti: n = mostrata + 1; break;
    case Meta::Ultimo: n = conteggio; break;
    }
    return qBound<qint64>(1, n, conteggio);
}

} // namespace shared
