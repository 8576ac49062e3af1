/*
 * Decides what the boxes of an invoice line accept, working on texts and key codes alone: each
 * verdict is returned for the caller to apply. A typed key goes to filtroTasto; an edit made
 * without typing goes to controllaInserimento, which replays the added characters through that
 * same filter. controllaLimite bounds the value read from a text, while uscita checks and
 * normalises the text once the box is left. No state is kept between calls, so what a key or an
 * edit makes stale travels back in the result's svuota.
 */
#include "invoices/core/RigheFattura.h"

#include "invoices/core/AliquoteIva.h"
#include "platform/core/Numbers.h"

#include <cmath>

namespace invoices {

namespace {

const char *const kAttenzione = "Attenzione!";

// The text must be UTF-8, since messages such as "La virgola è già stata utilizzata." hold
// accented letters.
Messaggio attenzione(const char *testo)
{
    return {QString::fromUtf8(kAttenzione), QString::fromUtf8(testo), platform::Icon::Exclamation};
}

Messaggio virgolaUsata() { return attenzione("La virgola è già stata utilizzata."); }
Messaggio puntoRifiutato()
{
    return attenzione("Utilizzare la virgola (e NON il punto) per esprimere valori frazionari.");
}
Messaggio soloNumeri() { return attenzione("Digitare solo caratteri numerici."); }

bool cifra(int c) { return c >= '0' && c <= '9'; }

// A refusal still carries its svuota: the caller is told what is stale even though the character
// does not reach the box.
EsitoTasto rifiuta(Svuota s, Messaggio m)
{
    EsitoTasto e;
    e.accetta = false;
    e.svuota = s;
    e.messaggio = std::move(m);
    return e;
}

} // namespace

EsitoTasto filtroTasto(Colonna colonna, int codice, const QString &testo)
{
    EsitoTasto e;
    switch (colonna) {
    case Colonna::Art:
    case Colonna::Desc:
        e.invio = codice == kInvio;
        return e;

    case Colonna::Tot:
        // Only the calculation writes a line total.
        e.messaggio = {QStringLiteral("Operazione non consentita"),
                       QStringLiteral("Servirsi del pulsante Calcola per ottenere gli importi totali."),
                       platform::Icon::Information};
        return e;

    case Colonna::Quanto:
    case Colonna::Unit:
        if (codice == kInvio) {
            e.invio = true;
            return e;
        }
        // Every other key, the minus sign of a price included, makes the
        // line total and the totals stale.
        e.svuota = Svuota::TotaliERiga;
        // The minus is accepted before the other tests and wherever it is typed, as neither the
        // cursor nor testo is looked at. In a quantity it falls through to the digits-only
        // refusal.
        if (colonna == Colonna::Unit && codice == '-')
            return e;
        if (codice == ',' && testo.contains(QLatin1Char(',')))
            return rifiuta(e.svuota, virgolaUsata());
        if (codice == '.')
            return rifiuta(e.svuota, puntoRifiutato());
        if (codice == kBackspace || codice == ',' || cifra(codice))
            return e;
        return rifiuta(e.svuota, soloNumeri());

    case Colonna::Sconto:
        if (codice == kInvio) {
            // Enter in the discount or VAT box also makes the withholding amounts stale, which
            // Enter in the quantity and price boxes does not.
            e.invio = true;
            e.svuota = Svuota::Ritenuta;
            return e;
        }
        e.svuota = Svuota::TotaliERiga;
        if (codice == '.')
            return rifiuta(e.svuota, puntoRifiutato());
        if (codice == kBackspace || codice == ',' || cifra(codice))
            return e;
        return rifiuta(e.svuota, soloNumeri());

    case Colonna::Iva:
        if (codice == kInvio) {
            e.invio = true;
            e.svuota = Svuota::Ritenuta;
            return e;
        }
        // A new rate makes the totals stale but not the line total, so this column asks for less
        // than quantity, price and discount do.
        e.svuota = Svuota::Totali;
        if (codice == kBackspace || cifra(codice))
            return e;
        return rifiuta(e.svuota, soloNumeri());
    }
    return e;
}

// Compares the two texts, isolates what was added and runs it through filtroTasto. From "12,5" to
// "12,75" the common start is "12,", the common end is "5", and only the "7" is checked, against a
// base of "12,5". A pure deletion adds nothing and is accepted.
EsitoTasto controllaInserimento(Colonna colonna, const QString &prima, const QString &dopo)
{
    EsitoTasto e;
    e.svuota = svuotaPerModifica(colonna);
    if (colonna == Colonna::Art || colonna == Colonna::Desc || colonna == Colonna::Tot)
        return e;
    // The part of `dopo` that is new: what lies between the common start and
    // the common end of the two texts.
    qsizetype inizio = 0;
    const qsizetype minimo = std::min(prima.size(), dopo.size());
    while (inizio < minimo && prima.at(inizio) == dopo.at(inizio))
        ++inizio;
    qsizetype fine = 0;
    // The limit minimo - inizio keeps the common end from overlapping the common start. Without
    // it, "1" changed to "11" would count the same "1" twice and the added digit would go
    // unchecked.
    while (fine < minimo - inizio &&
           prima.at(prima.size() - 1 - fine) == dopo.at(dopo.size() - 1 - fine))
        ++fine;
    const QString nuovo = dopo.mid(inizio, dopo.size() - inizio - fine);
    // Typed one by one into what the edit kept of the old text.
    QString base = dopo.left(inizio) + dopo.right(fine);
    for (QChar c : nuovo) {
        const int codice = c.unicode();
        // Enter and Backspace are keys, not characters a text can hold.
        EsitoTasto t = (codice == kInvio || codice == kBackspace)
                           ? rifiuta(e.svuota, soloNumeri())
                           : filtroTasto(colonna, codice, base);
        if (!t.accetta) {
            t.svuota = e.svuota;
            return t;
        }
        // The base grows with each accepted character, so a quantity pasted as "1,2,3" is stopped
        // at its second comma.
        base += c;
    }
    return e;
}

// Ritenuta is not among the results: only the Enter branches of filtroTasto ask for that smaller
// step.
Svuota svuotaPerModifica(Colonna colonna)
{
    switch (colonna) {
    case Colonna::Quanto:
    case Colonna::Unit:
    case Colonna::Sconto: return Svuota::TotaliERiga;
    case Colonna::Iva: return Svuota::Totali;
    default: return Svuota::Niente;
    }
}

// Reads as far as the text makes sense and never fails: "-1 250,5x" loses its blank, takes the
// sign, collects "1250.5", stops at the x and gives -1250.5.
double valoreDigitato(const QString &testo)
{
    QString s;
    for (QChar c : testo)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') &&
            c != QLatin1Char('\r'))
            s += c;
    qsizetype i = 0;
    double segno = 1;
    if (i < s.size() && (s.at(i) == QLatin1Char('-') || s.at(i) == QLatin1Char('+'))) {
        if (s.at(i) == QLatin1Char('-'))
            segno = -1;
        ++i;
    }
    QString numero;
    bool cifre = false;
    while (i < s.size() && s.at(i).isDigit() && s.at(i).unicode() < 128) {
        numero += s.at(i++);
        cifre = true;
    }
    if (i < s.size() && (s.at(i) == QLatin1Char(',') || s.at(i) == QLatin1Char('.'))) {
        numero += QLatin1Char('.');
        ++i;
        while (i < s.size() && s.at(i).isDigit() && s.at(i).unicode() < 128) {
            numero += s.at(i++);
            cifre = true;
        }
    }
    // A lone sign or comma ends here as 0, so a half-typed number does not trip a limit.
    if (!cifre)
        return 0;
    bool ok = false;
    const double v = numero.toDouble(&ok);
    // A run of digits too long for a double makes the conversion fail and counts as 0.
    return ok && std::isfinite(v) ? segno * v : 0;
}

// The comparisons are strict, so exactly 5000000 or a discount of exactly 100 passes. Columns
// without a limit get the empty Messaggio, for which vuoto() is true.
Messaggio controllaLimite(Colonna colonna, const QString &testo, bool caricato)
{
    const double v = valoreDigitato(testo);
    switch (colonna) {
    case Colonna::Quanto:
        if (v > 5000000)
            return {QStringLiteral("Valore non valido"),
                    QStringLiteral("Attenzione: il valore della quantità non può essere superiore a 5 milioni."),
                    platform::Icon::Exclamation};
        break;
    case Colonna::Unit:
        // A price is bound from below as well: a line of minus billions is
        // no more an invoice line than one of plus billions.
        if (v > 5000000 || (v < -5000000 && !caricato))
            return {QStringLiteral("Valore non valido"),
                    QStringLiteral("Attenzione: il prezzo unitario dell'articolo (IVA esclusa) non può "
                                   "essere superiore a 5 milioni di euro."),
                    platform::Icon::Exclamation};
        break;
    case Colonna::Sconto:
        if (v > 100)
            return {QStringLiteral("Attenzione: valore non valido"),
                    QStringLiteral("La percentuale di sconto non può essere superiore a 100."),
                    platform::Icon::Exclamation};
        break;
    case Colonna::Iva:
        // Only the upper bound is tested here, because a 1 may be the start of a 10; whether the
        // rate is one of those allowed is left to uscita.
        if (v > invoices::aliquotaMassima())
            return {QStringLiteral("Valore non valido"),
                    QStringLiteral("Attenzione: il valore dell'aliquota IVA non può essere superiore "
                                   "al %1%.")
                        .arg(invoices::aliquotaMassima()),
                    platform::Icon::Exclamation};
        break;
    default: break;
    }
    return {};
}

EsitoUscita uscita(Colonna colonna, const QString &testo)
{
    EsitoUscita u;
    if (colonna == Colonna::Iva) {
        if (invoices::aliquotaPrevista(platform::leadingValue(testo)))
            return u;
        u.azione = EsitoUscita::Rifiuta;
        u.messaggio = {QStringLiteral("Aliquota IVA non valida"),
                       QStringLiteral("Attenzione: il valore dell'aliquota IVA deve essere uguale a "
                                      "%1 per cento.")
                           .arg(invoices::elencoAliquote(u"%1")),
                       platform::Icon::Exclamation};
        return u;
    }
    if (colonna != Colonna::Quanto && colonna != Colonna::Sconto && colonna != Colonna::Unit)
        return u;

    // Emptiness is judged on the trimmed text, so a box holding only blanks is left as it is,
    // without a message.
    const QString t = testo.trimmed();
    if (t.isEmpty())
        return u;
    QString titolo = colonna == Colonna::Quanto   ? QStringLiteral("Quantità non valida")
                     : colonna == Colonna::Sconto ? QStringLiteral("Attenzione: Percentuale di sconto non valida")
                                                  : QStringLiteral("Prezzo unitario non valido");
    double x = 0;
    if (t == QLatin1String(",")) {
        u.azione = EsitoUscita::Rifiuta;
        u.messaggio = {titolo, QStringLiteral("Attenzione: è stata digitata solo una virgola."),
                       platform::Icon::Exclamation};
        return u;
    }
    if (!platform::parseAmount(t, &x)) {
        // Not a number ("1,,5", a lone minus sign): say so rather than turn it
        // into 0 behind the user's back.
        u.azione = EsitoUscita::Rifiuta;
        u.messaggio = {titolo, QStringLiteral("Attenzione: il valore digitato non è un numero valido."),
                       platform::Icon::Exclamation};
        return u;
    }
    QString nuovo = platform::formatNumber(arrotonda(x, 4));
    // A price shows at least two decimals: "3" becomes "3,00" and "3,5" becomes "3,50", while
    // "3,125" keeps its three.
    if (colonna == Colonna::Unit) {
        const qsizetype p = nuovo.indexOf(QLatin1Char(','));
        if (p < 0)
            nuovo += QStringLiteral(",00");
        else if (nuovo.size() == p + 2)
            nuovo += QLatin1Char('0');
    }
    // The comparison is with the untrimmed text, so surrounding blanks alone are enough to have
    // the box rewritten.
    if (nuovo != testo) {
        u.azione = EsitoUscita::Riscrivi;
        u.testo = nuovo;
    }
    return u;
}

Casella prossimaCasella(Colonna colonna, int riga)
{
    switch (colonna) {
    case Colonna::Quanto: return {Colonna::Art, riga};
    case Colonna::Art: return {Colonna::Desc, riga};
    case Colonna::Desc: return {Colonna::Unit, riga};
    case Colonna::Unit: return {Colonna::Sconto, riga};
    case Colonna::Sconto: return {Colonna::Iva, riga};
    case Colonna::Tot: return {Colonna::Tot, riga};
    case Colonna::Iva:
        if (riga % 5 == 0)
            return {Colonna::Art, 0}; // the seller's name
        return {Colonna::Quanto, riga + 1};
    }
    return {colonna, riga};
}

} // namespace invoices
