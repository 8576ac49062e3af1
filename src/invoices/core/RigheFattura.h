#pragma once
#include "invoices/core/Calcolo.h"
// Entry rules of the 20 invoice lines of the editor: what each column accepts
// as the user types, where Enter goes, the limits of a value, and how a value
// is checked and normalised when its box is left. The rules are plain
// functions of texts and character codes; `RigheFattura`
// (invoices/frmFattura_righe.h) binds them to the boxes of a `frmFattura`.
#include "platform/core/Message.h"

#include <QString>

namespace invoices {

// The seven columns of a line, left to right.
enum class Colonna { Quanto, Art, Desc, Unit, Sconto, Tot, Iva };

// Character codes as the key handlers see them.
inline constexpr int kInvio = 13;
inline constexpr int kBackspace = 8;

// What a user's action makes stale, from nothing to everything a typed digit
// empties.
enum class Svuota {
    Niente,
    Ritenuta,    // lblTotRA, lblTotPagato
    Totali,      // those two and the eight totals of the lines
    TotaliERiga, // all of the above and the line total of the line
};

// A message box to show: title, text, icon (always a single OK button).
struct Messaggio {
    QString titolo;
    QString testo;
    platform::Icon icona = platform::Icon::Exclamation;
    bool vuoto() const { return testo.isEmpty(); }
};

// The verdict of a key handler on one typed character.
struct EsitoTasto {
    bool accetta = true;  // the character reaches the box
    bool invio = false;   // Enter: the focus moves to prossimaCasella()
    Svuota svuota = Svuota::Niente;
    Messaggio messaggio;  // shown when not empty
};

// Key handler of a column: `codice` is the typed character (13 Enter, 8
// Backspace), `testo` the box's current text (the whole text, whatever part
// of it is selected).
EsitoTasto filtroTasto(Colonna colonna, int codice, const QString &testo);

// Check of a change made by the user without typing (paste, drop, undo): the
// characters that `dopo` adds to `prima` must be ones the column's key filter
// accepts, one after the other. Refused: accetta false and the filter's message.
EsitoTasto controllaInserimento(Colonna colonna, const QString &prima, const QString &dopo);

// What any change of a value by the user makes stale.
Svuota svuotaPerModifica(Colonna colonna);

// The value of a text as typed: blanks skipped, an optional sign, digits, and
// a decimal part after a comma or a point; reading stops at any other
// character; no digits give 0.
double valoreDigitato(const QString &testo);

// Limit of the value in a box (quantity, unit price, discount, VAT rate);
// a refusal returns the message, an accepted text an empty one. The lower
// bound of a unit price holds for what the user types or pastes only: a stored
// value (caricato) is shown as it is.
Messaggio controllaLimite(Colonna colonna, const QString &testo, bool caricato = false);

// Rounding half up (toward plus infinity): the calculation's own rule.

// The verdict on a box that is left.
struct EsitoUscita {
    enum Azione { Lascia, Riscrivi, Rifiuta } azione = Lascia;
    QString testo;       // Riscrivi: the new text of the box
    Messaggio messaggio; // Rifiuta: shown, then the box is emptied and gets the focus
};

EsitoUscita uscita(Colonna colonna, const QString &testo);

// The box that Enter in (colonna, riga) moves to; riga 0 means the seller's
// name box `txtNomeDitta`.
struct Casella {
    Colonna colonna;
    int riga;
    bool operator==(const Casella &) const = default;
};
Casella prossimaCasella(Colonna colonna, int riga);

} // namespace invoices
