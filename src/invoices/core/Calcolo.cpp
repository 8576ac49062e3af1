#include "invoices/core/Calcolo.h"

#include "invoices/core/AliquoteIva.h"

#include "platform/core/Numbers.h"

#include <cmath>
#include <optional>

namespace invoices {

namespace {

// The value of an amount text (Italian form). Callers check the texts that
// come from the user first; the texts the calculation writes always read.
double valore(const QString &testo)
{
    double v = 0;
    platform::parseAmount(testo, &v);
    return v;
}

QString testo(double v) { return platform::formatNumber(v); }

// A text the calculation can take as a number: an Italian amount text well
// inside the range the amounts can reach (the boxes hold 14 characters).
bool numeroLeggibile(const QString &testo)
{
    double v;
    return platform::parseAmount(testo, &v) && std::fabs(v) < 1e15;
}

// The rate whose totals a line of rate `aliquota` goes into: the exempt
// lines' for any other number.
const invoices::Aliquota &aliquotaDelleRighe(int aliquota)
{
    const invoices::Aliquota *a = invoices::aliquotaDi(aliquota);
    return a ? *a : invoices::kAliquotaEsente;
}

bool aliquotaAccettata(const QString &iva)
{
    // Only the spaces at both ends are removed; the text is compared as it is.
    int a = 0, b = iva.size();
    while (a < b && iva.at(a) == QLatin1Char(' '))
        ++a;
    while (b > a && iva.at(b - 1) == QLatin1Char(' '))
        --b;
    const QString s = iva.mid(a, b - a);
    if (s.isEmpty())
        return true;
    for (const invoices::Aliquota &aliquota : invoices::kAliquoteIva)
        if (s == QString::number(aliquota.percento))
            return true;
    return false;
}

Risultato rifiuto(const Fattura &dopo, Esito esito, platform::Icon icona, const QString &titolo,
                  const QString &testo, int riga, CasellaCalcolo casella, int pagina)
{
    Risultato r;
    r.esito = esito;
    r.dopo = dopo;
    r.icona = icona;
    r.titolo = titolo;
    r.testo = testo;
    r.riga = riga;
    r.casella = casella;
    r.pagina = pagina;
    return r;
}

const QString kConsiglioNumero =
    QStringLiteral("Scrivere il numero con le sole cifre, un eventuale segno meno e la virgola "
                   "(e NON il punto) per esprimere valori frazionari, per esempio 12,5.");

// Every text the action will read as a number must read: the quantities,
// unit prices and discounts that are not blank, and the withholding
// percentage when it is not blank.
bool controllaValori(const Fattura &f, Risultato *rifiutato)
{
    struct Colonna {
        QString Riga::*campo;
        CasellaCalcolo casella;
        const char *nome;
    };
    static const Colonna colonne[] = {
        {&Riga::quanto, CasellaCalcolo::Quanto, "la quantità"},
        {&Riga::unit, CasellaCalcolo::Unit, "il prezzo unitario"},
        {&Riga::sconto, CasellaCalcolo::Sconto, "lo sconto"},
    };
    for (int i = 1; i <= kRighe; ++i) {
        for (const Colonna &c : colonne) {
            const QString &t = f.righe[i].*c.campo;
            if (vuoto(t) || numeroLeggibile(t))
                continue;
            *rifiutato = rifiuto(
                f, Esito::ValoreNonValido, platform::Icon::Exclamation,
                QStringLiteral("Valore non valido"),
                QStringLiteral("Nella riga %1 %2 «%3» non è un numero valido.\n\n%4")
                    .arg(i)
                    .arg(QString::fromUtf8(c.nome), t.trimmed(), kConsiglioNumero),
                i, c.casella, paginaDellaRiga(i));
            return false;
        }
    }
    if (!vuoto(f.percRA) && !numeroLeggibile(f.percRA)) {
        *rifiutato = rifiuto(
            f, Esito::ValoreNonValido, platform::Icon::Exclamation,
            QStringLiteral("Valore non valido"),
            QStringLiteral("La percentuale di ritenuta d'acconto «%1» non è un numero valido.\n\n%2")
                .arg(f.percRA.trimmed(), kConsiglioNumero),
            0, CasellaCalcolo::PercRA, 0);
        return false;
    }
    return true;
}

} // namespace

double arrotonda(double valore, int decimali)
{
    double scala;
    switch (decimali) {
    case 2: scala = 100.0; break;
    case 4: scala = 10000.0; break;
    default: scala = std::pow(10.0, decimali); break;
    }
    // Each step is rounded to double on its own: the product before the half
    // is added (the build keeps the compiler from fusing them).
    volatile double spostato = valore * scala;
    volatile double piuMezzo = spostato + 0.5;
    const double intero = std::floor(piuMezzo);
    return intero / scala;
}

bool sommaImporti(const QStringList &testi, double *somma)
{
    double s = 0;
    for (const QString &t : testi) {
        double v = 0;
        if (!platform::parseAmount(t, &v))
            return false;
        s += v;
    }
    *somma = s;
    return true;
}

bool vuoto(const QString &testo)
{
    for (QChar c : testo)
        if (c != QLatin1Char(' '))
            return false;
    return true;
}

int paginaDellaRiga(int riga) { return (riga - 1) / 5 + 1; }

QString ordinale(int riga)
{
    static const char *const parole[] = {
        "",           "primo",        "secondo",     "terzo",           "quarto",
        "quinto",     "sesto",        "settimo",     "ottavo",          "nono",
        "decimo",     "undicesimo",   "dodicesimo",  "tredicesimo",     "quattordicesimo",
        "quindicesimo", "sedicesimo", "diciassettesimo", "diciottesimo", "diciannovesimo",
        "ventesimo"};
    if (riga < 1 || riga > kRighe)
        return QString();
    return QString::fromLatin1(parole[riga]);
}

QString nomeTotale(Totale t)
{
    if (const invoices::Aliquota *a = invoices::aliquotaDelTotale(t)) {
        const bool imponibile = t == a->totImponibile;
        if (a->esente())
            return imponibile ? QStringLiteral("Imponibile esente") : QStringLiteral("IVA esente");
        return (imponibile ? QStringLiteral("Imponibile al %1%") : QStringLiteral("IVA al %1%"))
            .arg(a->percento);
    }
    switch (t) {
    case TotImponibile: return QStringLiteral("Totale netto");
    case TotIva: return QStringLiteral("Totale IVA");
    case TotFattura: return QStringLiteral("Totale fattura");
    case TotRA: return QStringLiteral("R.A.");
    case TotPagato: return QStringLiteral("Totale pagato");
    default: break;
    }
    return QString();
}

bool svuotatoDaUnaRiga(Totale t)
{
    if (t == TotImponibile || t == TotIva || t == TotFattura)
        return true;
    const invoices::Aliquota *a = invoices::aliquotaDelTotale(t);
    return a && a->totPrincipale() == t;
}

void azzeraTotali(Fattura &f)
{
    // Every total but the withholding and the amount to pay.
    for (int t = 0; t < NumTotali; ++t)
        if (t != TotRA && t != TotPagato && !vuoto(f.totali[t]))
            f.totali[t].clear();
}

void sommaAliquota(Fattura &f, int aliquota)
{
    const invoices::Aliquota &c = aliquotaDelleRighe(aliquota);
    const double r = aliquota;
    double imponibile = 0, iva = 0;
    for (int i = 1; i <= kRighe; ++i) {
        const Riga &riga = f.righe[i];
        if (platform::leadingValue(riga.iva) != r)
            continue;
        if (vuoto(riga.tot))
            continue;
        const double importo = arrotonda(valore(riga.tot), 4);
        double ivaRiga = 0;
        if (aliquota != 0) {
            const double prodotto = importo * r;
            ivaRiga = arrotonda(prodotto / 100.0, 4);
        }
        imponibile = arrotonda(arrotonda(importo, 4) + arrotonda(imponibile, 4), 4);
        f.totali[c.totImponibile] = testo(imponibile);
        iva = arrotonda(arrotonda(ivaRiga, 4) + arrotonda(iva, 4), 4);
        f.totali[c.totImposta] = testo(iva);
    }
}

void calcolaTotaleIva(Fattura &f)
{
    // Each rate's total shown with two decimals ("0" where blank); the VAT
    // total adds the rates' VAT in the table's order (the exempt amount is
    // taxable, not VAT).
    double totale = 0;
    bool primo = true;
    for (const invoices::Aliquota &a : invoices::kAliquoteIva) {
        QString &t = f.totali[a.totPrincipale()];
        if (vuoto(t))
            t = QStringLiteral("0");
        const double v = arrotonda(valore(t), 2);
        t = testo(v);
        if (a.esente())
            continue;
        totale = primo ? v : totale + v;
        primo = false;
    }
    f.totali[TotIva] = testo(arrotonda(totale, 2));
}

void calcolaTotaliFattura(Fattura &f)
{
    if (vuoto(f.totali[TotImponibile]))
        f.totali[TotImponibile] = QStringLiteral("0,00");
    if (vuoto(f.totali[TotIva]))
        f.totali[TotIva] = QStringLiteral("0,00");
    if (vuoto(f.percRA))
        f.percRA = QStringLiteral("0");
    const double netto = arrotonda(valore(f.totali[TotImponibile]), 2);
    f.totali[TotImponibile] = testo(netto);
    const double iva = arrotonda(valore(f.totali[TotIva]), 2);
    f.totali[TotIva] = testo(iva);
    const double totale = netto + iva;
    f.totali[TotFattura] = testo(arrotonda(totale, 2));
    const double percento = arrotonda(valore(f.percRA), 2);
    const double prodotto = percento * netto;
    const double ritenuta = prodotto / 100.0;
    f.totali[TotRA] = testo(arrotonda(ritenuta, 2));
    const double pagato = totale - ritenuta;
    f.totali[TotPagato] = testo(arrotonda(pagato, 2));
}

QString completaDecimali(const QString &t)
{
    const int virgola = t.indexOf(QLatin1Char(',')); // -1: no comma
    if (virgola < 0)
        return t + QStringLiteral(",00");
    if (virgola + 2 == t.size())
        return t + QStringLiteral("0");
    return t;
}

void formattaImporti(Fattura &f)
{
    for (int i = 1; i <= kRighe; ++i) {
        QString &t = f.righe[i].tot;
        if (vuoto(t))
            continue;
        t = completaDecimali(testo(arrotonda(valore(t), 4)));
    }
    for (QString &t : f.totali) {
        if (vuoto(t))
            continue;
        t = completaDecimali(testo(arrotonda(valore(t), 2)));
    }
}

namespace {

// The steps of the action, in its order. A step that refuses returns the
// refusal; the steps after it do not run.
using Rifiuto = std::optional<Risultato>;

// A quantity without a unit price empties the line amount and the totals a
// line change empties.
Rifiuto rigaSenzaPrezzo(Fattura &f)
{
    for (int i = 1; i <= kRighe; ++i) {
        Riga &riga = f.righe[i];
        if (vuoto(riga.quanto) || !vuoto(riga.unit))
            continue;
        riga.tot.clear();
        for (int t = 0; t < NumTotali; ++t)
            if (svuotatoDaUnaRiga(Totale(t)))
                f.totali[t].clear();
        return rifiuto(f, Esito::RigaSenzaPrezzo, platform::Icon::Information,
                       QStringLiteral("Attenzione: dati incompleti"),
                       QStringLiteral("Specificare il prezzo unitario del %1 articolo in fattura, "
                                      "altrimenti eliminare l'indicazione della quantità.")
                           .arg(ordinale(i)),
                       i, CasellaCalcolo::Unit, paginaDellaRiga(i));
    }
    return std::nullopt;
}

// A price without a quantity counts one; no price at all is refused.
Rifiuto quantitaEPrezzi(Fattura &f)
{
    bool unPrezzo = false;
    for (int i = 1; i <= kRighe; ++i) {
        Riga &riga = f.righe[i];
        if (vuoto(riga.quanto) && !vuoto(riga.unit))
            riga.quanto = QStringLiteral("1");
        if (!vuoto(riga.unit))
            unPrezzo = true;
    }
    if (unPrezzo)
        return std::nullopt;
    return rifiuto(f, Esito::NessunPrezzo, platform::Icon::Information,
                   QStringLiteral("Impossibile calcolare il totale"),
                   QStringLiteral("Non è stato specificato nessun prezzo."), 0, CasellaCalcolo::Nessuna, 0);
}

// The line amounts and the net total, pass by pass over the 20 lines.
void importiRighe(Fattura &f)
{
    auto &righe = f.righe;
    std::array<double, kRighe + 1> quantita{}, prezzo{}, percento{}, lordo{}, importo{};
    for (int i = 1; i <= kRighe; ++i)
        if (!vuoto(righe[i].quanto))
            quantita[i] = arrotonda(valore(righe[i].quanto), 4);
    for (int i = 1; i <= kRighe; ++i)
        prezzo[i] = vuoto(righe[i].unit) ? 0.0 : arrotonda(valore(righe[i].unit), 4);
    for (int i = 1; i <= kRighe; ++i)
        percento[i] = vuoto(righe[i].sconto) ? 0.0 : arrotonda(valore(righe[i].sconto), 4);
    for (int i = 1; i <= kRighe; ++i)
        lordo[i] = arrotonda(prezzo[i], 4) * quantita[i];
    for (int i = 1; i <= kRighe; ++i) {
        if (vuoto(righe[i].unit)) {
            righe[i].tot.clear();
        } else if (!vuoto(righe[i].sconto)) {
            const double prodotto = arrotonda(percento[i], 4) * arrotonda(lordo[i], 4);
            const double sconto = prodotto / 100.0;
            const double netto = arrotonda(lordo[i], 4) - arrotonda(sconto, 4);
            righe[i].tot = testo(netto);
        } else {
            righe[i].tot = testo(arrotonda(lordo[i], 4));
        }
    }
    for (int i = 1; i <= kRighe; ++i) {
        if (vuoto(righe[i].tot)) {
            importo[i] = 0;
            continue;
        }
        importo[i] = arrotonda(valore(righe[i].tot), 4);
        righe[i].tot = testo(arrotonda(importo[i], 4));
    }
    double somma = 0;
    for (int i = 1; i <= kRighe; ++i)
        somma = somma + importo[i];
    f.totali[TotImponibile] = testo(arrotonda(somma, 4));
}

// A line amount that its record field could not hold is refused, before it
// is shown or saved cut: the boxes keep what the user typed.
Rifiuto importoRigaTroppoLungo(const Fattura &prima, const Fattura &f)
{
    for (int i = 1; i <= kRighe; ++i) {
        const QString &tot = f.righe[i].tot;
        if (vuoto(tot))
            continue;
        const QString finale = completaDecimali(testo(arrotonda(valore(tot), 4)));
        if (finale.size() <= kLarghezzaImportoRiga)
            continue;
        Fattura lasciata = prima;
        azzeraTotali(lasciata);
        return rifiuto(
            lasciata, Esito::ImportoTroppoLungo, platform::Icon::Exclamation,
            QStringLiteral("Importo troppo grande"),
            QStringLiteral("L'importo della riga %1 (%2) supera i %3 caratteri che la fattura può "
                           "registrare.\n\nRidurre la quantità o il prezzo unitario della riga.")
                .arg(i)
                .arg(finale)
                .arg(kLarghezzaImportoRiga),
            i, CasellaCalcolo::Unit, paginaDellaRiga(i));
    }
    return std::nullopt;
}

// A line whose rate is none of the table loses it.
Rifiuto aliquotaNonValida(Fattura &f)
{
    for (int i = 1; i <= kRighe; ++i) {
        QString &iva = f.righe[i].iva;
        if (aliquotaAccettata(iva))
            continue;
        iva.clear();
        return rifiuto(f, Esito::AliquotaNonValida, platform::Icon::Exclamation,
                       QStringLiteral("Attenzione!"), QStringLiteral("Percentuale IVA non valida."), i,
                       CasellaCalcolo::Iva, paginaDellaRiga(i));
    }
    return std::nullopt;
}

// Sums per rate, totals, two-decimal display.
void totali(Fattura &f)
{
    for (const invoices::Aliquota &a : invoices::kAliquoteIva)
        sommaAliquota(f, a.percento);
    calcolaTotaleIva(f);
    calcolaTotaliFattura(f);
    formattaImporti(f);
}

// A total that its record field could not hold (a withholding percentage
// far beyond 100 can give one) is refused instead of being saved cut.
Rifiuto totaleTroppoLungo(const Fattura &prima, const Fattura &f)
{
    for (int k = 0; k < NumTotali; ++k) {
        if (f.totali[k].size() <= kLarghezzaTotale)
            continue;
        Fattura lasciata = prima;
        azzeraTotali(lasciata);
        return rifiuto(
            lasciata, Esito::ImportoTroppoLungo, platform::Icon::Exclamation,
            QStringLiteral("Importo troppo grande"),
            QStringLiteral("L'importo «%1» (%2) supera i %3 caratteri che la fattura può "
                           "registrare.\n\nControllare la percentuale di ritenuta d'acconto e gli "
                           "importi delle righe.")
                .arg(nomeTotale(Totale(k)), f.totali[k])
                .arg(kLarghezzaTotale),
            0, CasellaCalcolo::PercRA, 0);
    }
    return std::nullopt;
}

} // namespace

Risultato calcola(const Fattura &prima)
{
    Risultato rifiutato;
    if (!controllaValori(prima, &rifiutato))
        return rifiutato;

    Fattura f = prima;
    azzeraTotali(f);
    if (Rifiuto r = rigaSenzaPrezzo(f))
        return *r;
    if (Rifiuto r = quantitaEPrezzi(f))
        return *r;
    importiRighe(f);
    if (Rifiuto r = importoRigaTroppoLungo(prima, f))
        return *r;
    if (Rifiuto r = aliquotaNonValida(f))
        return *r;
    totali(f);
    if (Rifiuto r = totaleTroppoLungo(prima, f))
        return *r;

    Risultato r;
    r.dopo = f;
    return r;
}

} // namespace invoices
