#pragma once
// The write step of a card window's save (customers, articles), once its
// boxes have passed the window's own checks.
#include "shared/core/Schede.h"
#include "storage/RecordLayout.h"

#include <QStringList>
#include <functional>

class QWidget;

namespace shared {

enum class EsitoSalvataggio {
    Fatto,   // the card is in the file; a new card is shown as the card of its number
    Fermato, // nothing was written, and the user has been told why
    Fallito, // the file could not be opened or written: the window tells it in its words,
             // with the cause the system's error gives
};

// Writes the card of `valori` into layout's file over `finestra`. `posizione`
// is the card the window shows: 0, a new card, appended; otherwise that card,
// written over in place. `mostraPosizione` is the window's routine that makes
// a card number the one shown: it gets a new card's number once the card is
// written. A number outside the file is told and the card becomes new (it
// gets 0), so the next save appends it instead of writing over another card;
// what was typed stays. A file that ends with part of a card takes the card
// once that part is set aside, with the user's consent. On Fallito, *errore
// holds the system's error of the failed step (errno, 0 when none was given).
EsitoSalvataggio salvaScheda(QWidget *finestra, const storage::RecordLayout &layout, qint64 posizione,
                             const QStringList &valori, const std::function<void(qint64)> &mostraPosizione,
                             int *errore);

// Why the deletion of a card of layout's file that ended with `esito` (not
// Fatto) and the system's error `errore` wrote nothing: the paragraph after
// "Impossibile eliminare la scheda.".
QString motivoNonEliminata(const storage::RecordLayout &layout, Esito esito, int errore);

} // namespace shared
