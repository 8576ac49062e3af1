#pragma once
// The plain part of the card windows (customers, articles): their card file,
// the card number their position label shows, and where the four browse
// buttons lead.
#include "storage/RecordLayout.h"

#include <QString>
#include <QStringList>

namespace shared {

// What became of a card file operation.
enum class Esito {
    Fatto,
    Errore,          // the file could not be opened, read or written: it is as it was
    FuoriIntervallo, // a card number outside 1 to the count (count + 1 for a save)
    NonIntero,       // the file's length is not a whole number of cards
};

// The card file of `layout` in the program folder, cards one after another,
// no header. Every operation opens the file, does its work and closes it.
// The operations that fail with Esito::Errore (or -1) put in *errore, when
// given, the system's error of the failed step (errno; 0 when the system gave
// none), for the window to name the cause (platform/core/FailureTexts.h).

// The number of whole cards, read without write access (a read-only folder
// still counts); a missing file is created empty. -1 when the file cannot be
// opened.
qint64 contaSchede(const storage::RecordLayout &layout, int *errore = nullptr);
// Card n (1 <= n <= count), each field trimmed. False when it cannot be read.
bool leggiScheda(const storage::RecordLayout &layout, qint64 n, QStringList *valori);
// Writes card n: overwrites 1..count in place, appends at count + 1. Never
// writes into a file that holds a part of a card.
Esito scriviScheda(const storage::RecordLayout &layout, qint64 n, const QStringList &valori,
                   int *errore = nullptr);
// Removes card k, moving the later cards down, through the layout's temporary
// file: the compacted copy is built from the untouched file and renamed over it.
Esito eliminaScheda(const storage::RecordLayout &layout, qint64 k, int *errore = nullptr);

// The position label's text of card n: its digits after one blank; nothing
// for 0, a new card.
QString testoPosizione(qint64 n);

enum class Meta { Primo, Indietro, Avanti, Ultimo };
// The card a browse button leads to from card `mostrata` (0 for a new card),
// kept within 1 to `conteggio` (a file of at least one card).
qint64 schedaDellaMeta(Meta meta, qint64 mostrata, qint64 conteggio);

} // namespace shared
