/*
 * Counts, reads, writes and removes cards in a layout's file, and works out which card a browse
 * step leads to. Each file function builds its own RecordArchive, so no state passes from one call
 * to the next. Writing and removing hand the archive's outcome to esitoDi, which reads the error
 * while that archive still exists.
 */
#include "shared/core/Schede.h"

#include "platform/core/Numbers.h"
#include "storage/RecordArchive.h"

#include <QtGlobal>

namespace shared {

namespace {
// The outcome of an operation on a, with its error kept in *errore.
Esito esitoDi(storage::Outcome o, const storage::RecordArchive &a, int *errore)
{
    if (errore)
        *errore = o == storage::Outcome::Failed ? a.error() : 0;
    switch (o) {
    case storage::Outcome::Done: return Esito::Fatto;
    case storage::Outcome::OutOfRange: return Esito::FuoriIntervallo;
    case storage::Outcome::NotWhole: return Esito::NonIntero;
    case storage::Outcome::Failed: break;
    }
    return Esito::Errore;
}
} // namespace

qint64 contaSchede(const storage::RecordLayout &layout, int *errore)
{
    storage::RecordArchive a(layout);
    const bool aperto = a.openToRead();
    if (errore)
        *errore = a.error();
    return aperto ? a.count() : -1;
}

bool leggiScheda(const storage::RecordLayout &layout, qint64 n, QStringList *valori)
{
    storage::RecordArchive a(layout);
    return a.openReadOnly() && a.read(n, valori);
}

Esito scriviScheda(const storage::RecordLayout &layout, qint64 n, const QStringList &valori, int *errore)
{
    storage::RecordArchive a(layout);
    // A failed open skips the write and counts as Failed, so the caller gets Errore with the
    // archive's error.
    return esitoDi(a.open() ? a.write(n, valori) : storage::Outcome::Failed, a, errore);
}

Esito eliminaScheda(const storage::RecordLayout &layout, qint64 k, int *errore)
{
    storage::RecordArchive a(layout);
    return esitoDi(a.remove(k), a, errore);
}

QString testoPosizione(qint64 n) { return n != 0 ? platform::numberWithSign(n) : QString(); }

qint64 schedaDellaMeta(Meta meta, qint64 mostrata, qint64 conteggio)
{
    qint64 n = 1;
    switch (meta) {
    case Meta::Primo: n = 1; break;
    case Meta::Indietro: n = mostrata - 1; break;
    case Meta::Avanti: n = mostrata + 1; break;
    case Meta::Ultimo: n = conteggio; break;
    }
    // With 5 cards, Avanti from 5 gives 6, cut to 5; Indietro from a new card (0) gives -1, raised
    // to 1.
    return qBound<qint64>(1, n, conteggio);
}

} // namespace shared
