#pragma once
// The invoice calculation behind the editor's "Calcola" button, as plain
// functions on texts: the 20 lines (quantity, unit price, discount, line
// amount, VAT rate), the 15 totals and the withholding percentage go in, the
// texts every control must show afterwards come out, or a refusal with its
// message, the line and box to put the focus on and the page to show.
//
// Amount texts are Italian (comma decimal, no thousands separator) whatever
// the system locale; every value is an IEEE double computed step by step, and
// every rounding is `arrotonda`.
#include "platform/core/Message.h"

#include <QString>
#include <QStringList>
#include <array>

namespace invoices {

// Rounds half up (toward plus infinity) to `decimali` decimals:
// floor(valore * 10^decimali + 0.5) / 10^decimali, each step a double
// (1.005 to 2 decimals gives 1, 2.675 gives 2.68, -0.125 gives -0.12).
double arrotonda(double valore, int decimali);

// The sum, in order, of a column of amount texts (comma decimal); false at
// the first text that is not an amount, an empty one included.
bool sommaImporti(const QStringList &testi, double *somma);

// Widths of the record fields that keep a line amount and a total.
inline constexpr int kLarghezzaImportoRiga = 14;
inline constexpr int kLarghezzaTotale = 20;
inline constexpr int kRighe = 20;

// The 15 totals labels of the editor. The controls named 20 carry the 22 %
// rate (the rates are invoices::kAliquoteIva, invoices/core/AliquoteIva.h);
// `TotEsenteB` is the (always zero) VAT of the exempt lines.
enum Totale {
    TotImponibile, // lblTotImponibile, "Totale netto"
    TotIva,        // lblTotIva, "Totale IVA"
    TotFattura,    // lblTotFattura, "Totale fattura"
    TotRA,         // lblTotRA, withholding amount
    TotPagato,     // lblTotPagato, "Totale pagato"
    Tot20,         // VAT at 22, 10, 4, 2 %
    Tot10,
    Tot04,
    Tot02,
    Tot20B,        // taxable amount at 22, 10, 4, 2 %
    Tot10B,
    Tot04B,
    Tot02B,
    TotEsente,     // taxable amount of the lines at 0 % or without rate
    TotEsenteB,
    NumTotali
};

// One invoice line as the calculation sees it.
struct Riga {
    QString quanto, unit, sconto, tot, iva;
};

// Every text the calculation reads or writes.
struct Fattura {
    std::array<Riga, kRighe + 1> righe; // 1..20, item 0 unused
    std::array<QString, NumTotali> totali;
    QString percRA;
};

// The box a refusal gives the focus to.
enum class CasellaCalcolo { Nessuna, Quanto, Unit, Sconto, Iva, PercRA };

enum class Esito {
    Completo,          // every amount and total written
    RigaSenzaPrezzo,   // a line with a quantity and no unit price
    NessunPrezzo,      // no unit price on any line
    AliquotaNonValida, // a VAT rate other than blank or one of the table's
    ValoreNonValido,   // a text that does not read as a number; nothing written
    ImportoTroppoLungo // an amount whose text would not fit its record field
};

struct Risultato {
    Esito esito = Esito::Completo;
    Fattura dopo; // the texts after the action (the input where nothing changes)

    // The refusal, when esito is not Completo.
    platform::Icon icona = platform::Icon::None;
    QString titolo;
    QString testo;
    int riga = 0;                        // line of the box to focus, 0 for none
    CasellaCalcolo casella = CasellaCalcolo::Nessuna;  // box to focus
    int pagina = 0;                      // page to show (1..4), 0 to leave it

    bool completo() const { return esito == Esito::Completo; }
};

// The whole "Calcola" action on the texts of an invoice.
Risultato calcola(const Fattura &prima);

// The page of line `riga` (1..20): 1 to 4.
int paginaDellaRiga(int riga);
// The ordinal word of line `riga` in the messages ("primo" .. "ventesimo").
QString ordinale(int riga);
// The name of a total in the messages ("Totale netto", "R.A.", ...).
QString nomeTotale(Totale t);
// True for the totals a change of a line empties: the net total, the VAT
// total, the invoice total and each rate's main total (its VAT; for the
// exempt lines their taxable amount).
bool svuotatoDaUnaRiga(Totale t);

// A text is blank when it is empty once the spaces at both ends are removed
// (spaces only: a tab or a 0 makes it not blank).
bool vuoto(const QString &testo);

// The steps of the action that work on totals already in place, each as the
// action runs it. They expect texts the earlier steps wrote.
void azzeraTotali(Fattura &f);
void sommaAliquota(Fattura &f, int aliquota); // a rate's percentage, 0 for the exempt lines
void calcolaTotaleIva(Fattura &f);
void calcolaTotaliFattura(Fattura &f);
void formattaImporti(Fattura &f);
// The two-decimal completion: ",00" after a text without comma, "0" after a
// text with one character after its comma.
QString completaDecimali(const QString &testo);

} // namespace invoices
