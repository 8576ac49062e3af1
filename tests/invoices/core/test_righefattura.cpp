/*
 * Tables of cases for the rules that govern typing into the columns of an invoice line. The rules
 * follow an edit through its life: a key or a paste is judged against the text already there, the
 * finished value is held to an upper limit, leaving the field tidies or refuses it, and Enter
 * picks the next cell. The functions tested take a column and plain values and return a verdict,
 * so no window is needed and the cases are independent. Each stage checks only its own concern, so
 * a text that passes one may be refused by another.
 */
#include "invoices/core/RigheFattura.h"

#include <gtest/gtest.h>

using namespace invoices;

namespace {

// These literals hold accented letters as UTF-8 and must be converted with fromUtf8 before being
// compared with a QString.
const char *const kVirgola = "La virgola è già stata utilizzata.";
const char *const kPunto = "Utilizzare la virgola (e NON il punto) per esprimere valori frazionari.";
const char *const kNumeri = "Digitare solo caratteri numerici.";

// Names the column in failure traces. The array is indexed by the enum's value, so its order has
// to follow Colonna; a column added there needs an entry here, or the index runs past the end.
const char *nome(Colonna c)
{
    static const char *const n[] = {"Quanto", "Art", "Desc", "Unit", "Sconto", "Tot", "Iva"};
    return n[int(c)];
}

} // namespace

TEST(RigheFattura, KeyFilters)
{
    using C = Colonna;
    using S = Svuota;
    // One key press: code is the character code (13 is Enter, 8 is Backspace) and text is what the
    // field holds before the key takes effect. enter marks a key that counts as the Enter command,
    // and empties says which calculated amounts become stale.
    struct Case {
        C col;
        int code;
        const char *text;
        bool accept;
        bool enter;
        S empties;
        const char *message; // "" none
    };
    // A refused key still reports what to empty: a second comma in "12," is rejected with a
    // message, yet empties is TotaliERiga just as for an accepted digit. The comma is judged by
    // the text already present, so it passes on "" and fails on "1,2". In the discount column a
    // second comma gets through here and is caught only on leaving the field.
    const Case cases[] = {
        // Quantity.
        {C::Quanto, 13, "12", true, true, S::Niente, ""},
        {C::Quanto, '7', "", true, false, S::TotaliERiga, ""},
        {C::Quanto, 8, "", true, false, S::TotaliERiga, ""},
        {C::Quanto, ',', "", true, false, S::TotaliERiga, ""},
        {C::Quanto, ',', "12,", false, false, S::TotaliERiga, kVirgola},
        {C::Quanto, ',', "1,2", false, false, S::TotaliERiga, kVirgola},
        {C::Quanto, '.', "", false, false, S::TotaliERiga, kPunto},
        {C::Quanto, 'a', "1", false, false, S::TotaliERiga, kNumeri},
        {C::Quanto, '-', "", false, false, S::TotaliERiga, kNumeri},
        {C::Quanto, ' ', "", false, false, S::TotaliERiga, kNumeri},
        {C::Quanto, '+', "", false, false, S::TotaliERiga, kNumeri},
        {C::Quanto, 27, "", false, false, S::TotaliERiga, kNumeri},
        {C::Quanto, 0xE0, "", false, false, S::TotaliERiga, kNumeri},
        // Unit price: the minus sign anywhere, and it makes the totals stale.
        {C::Unit, 13, "5", true, true, S::Niente, ""},
        {C::Unit, '-', "", true, false, S::TotaliERiga, ""},
        {C::Unit, '-', "1-", true, false, S::TotaliERiga, ""},
        {C::Unit, ',', "-3", true, false, S::TotaliERiga, ""},
        {C::Unit, ',', "3,", false, false, S::TotaliERiga, kVirgola},
        {C::Unit, '.', "3", false, false, S::TotaliERiga, kPunto},
        {C::Unit, 'x', "", false, false, S::TotaliERiga, kNumeri},
        // Discount: any number of commas; Enter empties the withholding.
        {C::Sconto, 13, "", true, true, S::Ritenuta, ""},
        {C::Sconto, ',', "12,5", true, false, S::TotaliERiga, ""},
        {C::Sconto, '9', "", true, false, S::TotaliERiga, ""},
        {C::Sconto, 8, "", true, false, S::TotaliERiga, ""},
        {C::Sconto, '.', "", false, false, S::TotaliERiga, kPunto},
        {C::Sconto, '-', "", false, false, S::TotaliERiga, kNumeri},
        // VAT rate: digits only; never the line total.
        {C::Iva, 13, "22", true, true, S::Ritenuta, ""},
        {C::Iva, '2', "", true, false, S::Totali, ""},
        {C::Iva, 8, "2", true, false, S::Totali, ""},
        {C::Iva, ',', "", false, false, S::Totali, kNumeri},
        {C::Iva, '.', "", false, false, S::Totali, kNumeri},
        {C::Iva, '-', "", false, false, S::Totali, kNumeri},
        // Code and description: only Enter does something.
        {C::Art, 13, "", true, true, S::Niente, ""},
        {C::Desc, 'x', "", true, false, S::Niente, ""},
        {C::Desc, '.', "", true, false, S::Niente, ""},
        // Line total: every key, Enter and Backspace included, gets the pointer to "Calcola".
        {C::Tot, '1', "", true, false, S::Niente, "Servirsi del pulsante Calcola per ottenere gli importi totali."},
        {C::Tot, 13, "", true, false, S::Niente, "Servirsi del pulsante Calcola per ottenere gli importi totali."},
        {C::Tot, 8, "", true, false, S::Niente, "Servirsi del pulsante Calcola per ottenere gli importi totali."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << nome(c.col) << " code " << c.code << " text '" << c.text << "'");
        const EsitoTasto e = filtroTasto(c.col, c.code, QString::fromUtf8(c.text));
        EXPECT_EQ(e.accetta, c.accept);
        EXPECT_EQ(e.invio, c.enter);
        EXPECT_EQ(e.svuota, c.empties);
        EXPECT_EQ(e.messaggio.testo, QString::fromUtf8(c.message));
        // The line total is left out because its message has a title and icon of its own, checked
        // after the loop.
        if (!e.messaggio.vuoto() && c.col != C::Tot) {
            EXPECT_EQ(e.messaggio.titolo, QStringLiteral("Attenzione!"));
            EXPECT_EQ(e.messaggio.icona, platform::Icon::Exclamation);
        }
    }
    const EsitoTasto tot = filtroTasto(Colonna::Tot, 'a', QString());
    EXPECT_EQ(tot.messaggio.titolo, QStringLiteral("Operazione non consentita"));
    EXPECT_EQ(tot.messaggio.icona, platform::Icon::Information);
}

TEST(RigheFattura, PastedTextIsCheckedAsTyped)
{
    using C = Colonna;
    // A change seen as the whole text before and after it, since a paste can add several
    // characters at once and a cut adds none.
    struct Case {
        C col;
        const char *before;
        const char *after;
        const char *message; // "" accepted
    };
    // What matters is what the change brings in and what results. "12,5" to "125" only removes a
    // comma and passes; "1,5" to "1,52,5" ends with two commas and fails; "2,3" to "1,5" brings in
    // a comma but ends with one, so it passes. The message depends on the offending character: a
    // point gets kPunto, other foreign characters kNumeri, blanks and line breaks included.
    const Case cases[] = {
        {C::Quanto, "", "12,5", ""},
        {C::Quanto, "1", "", ""},             // Delete or cut: nothing added
        {C::Quanto, "12,5", "125", ""},
        {C::Quanto, "", "1.5", kPunto},
        {C::Quanto, "", "abc", kNumeri},
        {C::Quanto, "", " 12", kNumeri},
        {C::Quanto, "1,5", "1,52,5", kVirgola},
        {C::Quanto, "", "1,,", kVirgola},
        {C::Quanto, "2,3", "1,5", ""},        // the whole text replaced
        {C::Quanto, "", "-3", kNumeri},
        {C::Unit, "", "-3,5", ""},
        {C::Unit, "5", "5000000.5", kPunto},
        {C::Unit, "", "3€", kNumeri},
        {C::Sconto, "", "1,2,3", ""},
        {C::Sconto, "", "10%", kNumeri},
        {C::Iva, "", "22", ""},
        {C::Iva, "", "4,5", kNumeri},
        {C::Iva, "2", "2\n2", kNumeri},
        {C::Desc, "", "Qualsiasi testo. Sì!", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << nome(c.col) << " '" << c.before << "' -> '" << c.after << "'");
        const EsitoTasto e =
            controllaInserimento(c.col, QString::fromUtf8(c.before), QString::fromUtf8(c.after));
        // An empty expected message means the change is accepted, so one column of the table
        // drives both this check and the next.
        EXPECT_EQ(e.accetta, *c.message == 0);
        EXPECT_EQ(e.messaggio.testo, QString::fromUtf8(c.message));
        // Holds for refused changes too: what to empty depends on the column alone, not on the
        // verdict.
        EXPECT_EQ(e.svuota, svuotaPerModifica(c.col));
    }
}

TEST(RigheFattura, Limits)
{
    using C = Colonna;
    const char *const q = "Attenzione: il valore della quantità non può essere superiore a 5 milioni.";
    const char *const u =
        "Attenzione: il prezzo unitario dell'articolo (IVA esclusa) non può essere superiore a 5 milioni di euro.";
    const char *const s = "La percentuale di sconto non può essere superiore a 100.";
    const char *const i = "Attenzione: il valore dell'aliquota IVA non può essere superiore al 22%.";
    struct Case {
        C col;
        const char *text;
        const char *message; // "" passes
    };
    // The bound itself passes and anything above it fails, decimals included: "5000000" is fine,
    // "5000000,9" is not, so the value must not be cut to an integer first. The unit price is
    // limited by size whatever its sign, hence "-9000000" fails. Texts that are not numbers, such
    // as "," or "1,2,3", pass here and are left to uscita, as is a rate like "5", which is below
    // 22 but not a permitted one.
    const Case cases[] = {
        {C::Quanto, "5000000", ""},        {C::Quanto, "5000001", q},     {C::Quanto, "50000000", q},
        {C::Quanto, "5000000,9", q},       {C::Quanto, "5000000.5", q},   {C::Quanto, "4999999,9999", ""},
        {C::Quanto, "", ""},               {C::Quanto, ",", ""},          {C::Quanto, "abc", ""},
        {C::Unit, "5000000", ""},          {C::Unit, "5000000,01", u},    {C::Unit, "-5000000", ""},
        {C::Unit, "-5000000,5", u},        {C::Unit, "-9000000", u},      {C::Unit, "-", ""},
        {C::Sconto, "100", ""},            {C::Sconto, "100,5", s},       {C::Sconto, "101", s},
        {C::Sconto, "1,2,3", ""},          {C::Iva, "22", ""},            {C::Iva, "23", i},
        {C::Iva, "5", ""},                 {C::Iva, "25", i},             {C::Iva, "22,5", i},
        {C::Desc, "99999999", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << nome(c.col) << " '" << c.text << "'");
        const Messaggio m = controllaLimite(c.col, QString::fromUtf8(c.text));
        EXPECT_EQ(m.testo, QString::fromUtf8(c.message));
        if (!m.vuoto()) {
            // Only the discount has a different title; the other limited columns share one.
            EXPECT_EQ(m.titolo, c.col == C::Sconto ? QStringLiteral("Attenzione: valore non valido")
                                                   : QStringLiteral("Valore non valido"));
            EXPECT_EQ(m.icona, platform::Icon::Exclamation);
        }
    }
}

TEST(RigheFattura, LeavingAField)
{
    using C = Colonna;
    using A = EsitoUscita::Azione;
    const char *const virgola = "Attenzione: è stata digitata solo una virgola.";
    const char *const nonNumero = "Attenzione: il valore digitato non è un numero valido.";
    // result is read according to action, and for Lascia it is not compared at all, so it stays
    // empty in those rows.
    struct Case {
        C col;
        const char *text;
        A action;
        const char *result; // Riscrivi: new text; Rifiuta: message
    };
    // Lascia is expected when the text already has its final form, so "1,2346" stays while "2,50"
    // is rewritten as "2,5". Rounding can carry: "5000000,99995" becomes "5000001", above the
    // quantity limit, which shows that this step does not apply limits. Negative halves go up
    // towards zero, so "-0,03125" gives "-0,0312" where the positive value gives "0,0313", and a
    // negative value that rounds to zero loses its sign. A VAT text is read only as far as it
    // makes a number: "4,5" stops at the comma and counts as 4, "4.5" is a rate of four and a half
    // and is refused, "abc" counts as 0.
    const Case cases[] = {
        // Quantity and discount: rounded to four decimals, shortest form.
        {C::Quanto, "", A::Lascia, ""},
        {C::Quanto, "   ", A::Lascia, ""},
        {C::Quanto, "1,23456", A::Riscrivi, "1,2346"},
        {C::Quanto, "0,00005", A::Riscrivi, "0,0001"},
        {C::Quanto, "0,00004", A::Riscrivi, "0"},
        {C::Quanto, "2,50", A::Riscrivi, "2,5"},
        {C::Quanto, "10,0000", A::Riscrivi, "10"},
        {C::Quanto, "007", A::Riscrivi, "7"},
        {C::Quanto, ",5", A::Riscrivi, "0,5"},
        {C::Quanto, "5,", A::Riscrivi, "5"},
        {C::Quanto, " 3 ", A::Riscrivi, "3"},
        {C::Quanto, "-1,23456", A::Riscrivi, "-1,2346"},
        {C::Quanto, "1,2346", A::Lascia, ""},
        {C::Quanto, "5000000,99995", A::Riscrivi, "5000001"},
        {C::Quanto, ",", A::Rifiuta, virgola},
        {C::Quanto, " , ", A::Rifiuta, virgola},
        {C::Quanto, "-", A::Rifiuta, nonNumero},
        {C::Sconto, "1,2,3", A::Rifiuta, nonNumero},
        {C::Sconto, ",,", A::Rifiuta, nonNumero},
        {C::Sconto, ",", A::Rifiuta, virgola},
        {C::Sconto, "12,5", A::Lascia, ""},
        {C::Sconto, "100,99995", A::Riscrivi, "101"},
        // Unit price: also at least two decimals.
        {C::Unit, "5", A::Riscrivi, "5,00"},
        {C::Unit, "5,5", A::Riscrivi, "5,50"},
        {C::Unit, "5,55", A::Lascia, ""},
        {C::Unit, "5,555", A::Lascia, ""},
        {C::Unit, "5,5555", A::Lascia, ""},
        {C::Unit, "12,34567", A::Riscrivi, "12,3457"},
        {C::Unit, "12,5", A::Riscrivi, "12,50"},
        {C::Unit, "5,500", A::Riscrivi, "5,50"},
        {C::Unit, "5,", A::Riscrivi, "5,00"},
        {C::Unit, ",5", A::Riscrivi, "0,50"},
        {C::Unit, "007", A::Riscrivi, "7,00"},
        {C::Unit, "-5", A::Riscrivi, "-5,00"},
        {C::Unit, "-0,5", A::Riscrivi, "-0,50"},
        {C::Unit, "-1,23456", A::Riscrivi, "-1,2346"},
        {C::Unit, "0,03125", A::Riscrivi, "0,0313"},
        {C::Unit, "-0,03125", A::Riscrivi, "-0,0312"},
        {C::Unit, "0,00005", A::Riscrivi, "0,0001"},
        {C::Unit, "0,00004", A::Riscrivi, "0,00"},
        {C::Unit, "-0,00004", A::Riscrivi, "0,00"},
        {C::Unit, "5,00", A::Lascia, ""},
        {C::Unit, ",", A::Rifiuta, virgola},
        {C::Unit, "-", A::Rifiuta, nonNumero},
        {C::Unit, "-,", A::Rifiuta, nonNumero},
        {C::Unit, "1-2", A::Rifiuta, nonNumero},
        // VAT rate: one of the five rates, by the leading number; never rewritten.
        {C::Iva, "", A::Lascia, ""},
        {C::Iva, "0", A::Lascia, ""},
        {C::Iva, "2", A::Lascia, ""},
        {C::Iva, "4", A::Lascia, ""},
        {C::Iva, "10", A::Lascia, ""},
        {C::Iva, "22", A::Lascia, ""},
        {C::Iva, "04", A::Lascia, ""},
        {C::Iva, "00", A::Lascia, ""},
        {C::Iva, "010", A::Lascia, ""},
        {C::Iva, "022", A::Lascia, ""},
        {C::Iva, " 4", A::Lascia, ""},
        {C::Iva, "2 2", A::Lascia, ""},
        {C::Iva, "4,5", A::Lascia, ""},
        {C::Iva, "abc", A::Lascia, ""},
        {C::Iva, "4.5", A::Rifiuta, "Attenzione: il valore dell'aliquota IVA deve essere uguale a 0, 2, 4, 10 o 22 per cento."},
        {C::Iva, "1", A::Rifiuta, "Attenzione: il valore dell'aliquota IVA deve essere uguale a 0, 2, 4, 10 o 22 per cento."},
        {C::Iva, "5", A::Rifiuta, "Attenzione: il valore dell'aliquota IVA deve essere uguale a 0, 2, 4, 10 o 22 per cento."},
        {C::Iva, "15", A::Rifiuta, "Attenzione: il valore dell'aliquota IVA deve essere uguale a 0, 2, 4, 10 o 22 per cento."},
        {C::Iva, "21", A::Rifiuta, "Attenzione: il valore dell'aliquota IVA deve essere uguale a 0, 2, 4, 10 o 22 per cento."},
        {C::Iva, "23", A::Rifiuta, "Attenzione: il valore dell'aliquota IVA deve essere uguale a 0, 2, 4, 10 o 22 per cento."},
        // Text columns: never touched.
        {C::Art, " x ", A::Lascia, ""},
        {C::Tot, ",", A::Lascia, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << nome(c.col) << " '" << c.text << "'");
        const EsitoUscita u = uscita(c.col, QString::fromUtf8(c.text));
        EXPECT_EQ(u.azione, c.action);
        // The new text matters only for Riscrivi and the message only for Rifiuta, so each is
        // checked just for its own action.
        if (c.action == A::Riscrivi) {
            EXPECT_EQ(u.testo, QString::fromUtf8(c.result));
        }
        if (c.action == A::Rifiuta) {
            EXPECT_EQ(u.messaggio.testo, QString::fromUtf8(c.result));
            EXPECT_EQ(u.messaggio.icona, platform::Icon::Exclamation);
        }
    }
    // Titles are checked apart from the table because they vary by column, not by the kind of
    // mistake.
    EXPECT_EQ(uscita(C::Quanto, ",").messaggio.titolo, QStringLiteral("Quantità non valida"));
    EXPECT_EQ(uscita(C::Sconto, ",").messaggio.titolo,
              QStringLiteral("Attenzione: Percentuale di sconto non valida"));
    EXPECT_EQ(uscita(C::Unit, ",").messaggio.titolo, QStringLiteral("Prezzo unitario non valido"));
    EXPECT_EQ(uscita(C::Iva, "5").messaggio.titolo, QStringLiteral("Aliquota IVA non valida"));
}

TEST(RigheFattura, EnterOrder)
{
    using C = Colonna;
    // The cell that holds the cursor, as column and line, and the one Enter should move to.
    struct Case {
        C col;
        int line;
        Casella next;
    };
    const Case cases[] = {
        {C::Quanto, 3, {C::Art, 3}},   {C::Art, 3, {C::Desc, 3}},    {C::Desc, 3, {C::Unit, 3}},
        {C::Unit, 3, {C::Sconto, 3}},  {C::Sconto, 7, {C::Iva, 7}},  {C::Iva, 4, {C::Quanto, 5}},
        {C::Iva, 1, {C::Quanto, 2}},   {C::Iva, 16, {C::Quanto, 17}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(prossimaCasella(c.col, c.line), c.next) << nome(c.col) << " " << c.line;
    for (int last : {5, 10, 15, 20})
        EXPECT_EQ(prossimaCasella(C::Iva, last).riga, 0) << last; // the seller's name
}

TEST(RigheFattura, RoundingHalfUp)
{
    // Halves go up towards positive infinity, not away from zero, so -2.5 becomes -2. The next two
    // values depend on binary fractions: 1.005 times 100 comes out just under 100.5 and rounds
    // down to 1, while 2.675 times 100 comes out as exactly 267.5 and rounds up to 2.68. A change
    // in the order of scaling and rounding could flip either result.
    EXPECT_DOUBLE_EQ(arrotonda(2.5, 0), 3);
    EXPECT_DOUBLE_EQ(arrotonda(-2.5, 0), -2);
    EXPECT_DOUBLE_EQ(arrotonda(1.005, 2), 1);
    EXPECT_DOUBLE_EQ(arrotonda(2.675, 2), 2.68);
    EXPECT_DOUBLE_EQ(arrotonda(-0.03125, 4), -0.0312);
}
