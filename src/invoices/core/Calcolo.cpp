#include "invoices/core/Calcolo.h"

#include "platform/core/Numbers.h"

#include <cmath>

namespace calcolo {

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

// The label pair of a rate: taxable sum, VAT sum.
struct Coppia {
    Totale imponibile, iva;
};

Coppia coppiaDi(int aliquota)
{
    switch (aliquota) {
    case 22: return {Tot20B, Tot20};
    case 10: return {Tot10B, Tot10};
    case 4: return {Tot04B, Tot04};
    case 2: return {Tot02B, Tot02};
    default: return {TotEsente, TotEsenteB};
    }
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
    return s.isEmpty() || s == QLatin1String("0") || s == QLatin1String("2") ||
           s == QLatin1String("4") || s == QLatin1String("10") || s == QLatin1String("22");
}

Risultato rifiuto(const Fattura &dopo, Esito esito, platform::Icon icona, const QString &titolo,
                  const QString &testo, int riga, Casella casella, int pagina)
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
        Casella casella;
        const char *nome;
    };
    static const Colonna colonne[] = {
        {&Riga::quanto, Casella::Quanto, "la quantità"},
        {&Riga::unit, Casella::Unit, "il prezzo unitario"},
        {&Riga::sconto, Casella::Sconto, "lo sconto"},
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
            0, Casella::PercRA, 0);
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
    switch (t) {
    case TotImponibile: return QStringLiteral("Totale netto");
    case TotIva: return QStringLiteral("Totale IVA");
    case TotFattura: return QStringLiteral("Totale fattura");
    case TotRA: return QStringLiteral("R.A.");
    case TotPagato: return QStringLiteral("Totale pagato");
    case Tot20: return QStringLiteral("IVA al 22%");
    case Tot10: return QStringLiteral("IVA al 10%");
    case Tot04: return QStringLiteral("IVA al 4%");
    case Tot02: return QStringLiteral("IVA al 2%");
    case Tot20B: return QStringLiteral("Imponibile al 22%");
    case Tot10B: return QStringLiteral("Imponibile al 10%");
    case Tot04B: return QStringLiteral("Imponibile al 4%");
    case Tot02B: return QStringLiteral("Imponibile al 2%");
    case TotEsente: return QStringLiteral("Imponibile esente");
    case TotEsenteB: return QStringLiteral("IVA esente");
    case NumTotali: break;
    }
    return QString();
}

void azzeraTotali(Fattura &f)
{
    for (Totale t : {TotImponibile, TotIva, TotEsente, TotFattura, Tot02, Tot04, Tot10, Tot20,
                     TotEsenteB, Tot02B, Tot04B, Tot10B, Tot20B})
        if (!vuoto(f.totali[t]))
            f.totali[t].clear();
}

void sommaAliquota(Fattura &f, int aliquota)
{
    const Coppia c = coppiaDi(aliquota);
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
        f.totali[c.imponibile] = testo(imponibile);
        iva = arrotonda(arrotonda(ivaRiga, 4) + arrotonda(iva, 4), 4);
        f.totali[c.iva] = testo(iva);
    }
}

void calcolaTotaleIva(Fattura &f)
{
    const Totale etichette[] = {Tot20, Tot10, Tot04, Tot02, TotEsente};
    for (Totale t : etichette)
        if (vuoto(f.totali[t]))
            f.totali[t] = QStringLiteral("0");
    double v[5];
    for (int k = 0; k < 5; ++k) {
        v[k] = arrotonda(valore(f.totali[etichette[k]]), 2);
        f.totali[etichette[k]] = testo(v[k]);
    }
    // ((V10 + V22) + V04) + V02; the exempt amount is taxable, not VAT.
    double totale = v[1] + v[0];
    totale = totale + v[2];
    totale = totale + v[3];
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
    for (Totale k : {TotImponibile, TotIva, TotFattura, TotEsente, TotEsenteB, Tot20, Tot20B, Tot10,
                     Tot10B, Tot04, Tot04B, Tot02, Tot02B, TotPagato, TotRA}) {
        QString &t = f.totali[k];
        if (vuoto(t))
            continue;
        t = completaDecimali(testo(arrotonda(valore(t), 2)));
    }
}

Risultato calcola(const Fattura &prima)
{
    Risultato rifiutato;
    if (!controllaValori(prima, &rifiutato))
        return rifiutato;

    Fattura f = prima;
    auto &righe = f.righe;

    // 1. Empty the totals.
    azzeraTotali(f);

    // 2. A quantity without a unit price.
    for (int i = 1; i <= kRighe; ++i) {
        if (vuoto(righe[i].quanto) || !vuoto(righe[i].unit))
            continue;
        righe[i].tot.clear();
        for (Totale t : {Tot02, Tot04, Tot10, Tot20, TotImponibile, TotIva, TotEsente, TotFattura})
            f.totali[t].clear();
        return rifiuto(f, Esito::RigaSenzaPrezzo, platform::Icon::Information,
                       QStringLiteral("Attenzione: dati incompleti"),
                       QStringLiteral("Specificare il prezzo unitario del %1 articolo in fattura, "
                                      "altrimenti eliminare l'indicazione della quantità.")
                           .arg(ordinale(i)),
                       i, Casella::Unit, paginaDellaRiga(i));
    }

    // 3. Default quantity.
    for (int i = 1; i <= kRighe; ++i)
        if (vuoto(righe[i].quanto) && !vuoto(righe[i].unit))
            righe[i].quanto = QStringLiteral("1");

    // 4. No price at all.
    bool unPrezzo = false;
    for (int i = 1; i <= kRighe; ++i)
        if (!vuoto(righe[i].unit))
            unPrezzo = true;
    if (!unPrezzo)
        return rifiuto(f, Esito::NessunPrezzo, platform::Icon::Information,
                       QStringLiteral("Impossibile calcolare il totale"),
                       QStringLiteral("Non è stato specificato nessun prezzo."), 0, Casella::Nessuna, 0);

    // 5. Line amounts and net total, pass by pass over the 20 lines.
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

    // A line amount that its record field could not hold is refused here,
    // before it is shown or saved cut.
    for (int i = 1; i <= kRighe; ++i) {
        if (vuoto(righe[i].tot))
            continue;
        const QString finale = completaDecimali(testo(arrotonda(valore(righe[i].tot), 4)));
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
            i, Casella::Unit, paginaDellaRiga(i));
    }

    // 6. VAT-rate check.
    for (int i = 1; i <= kRighe; ++i) {
        if (aliquotaAccettata(righe[i].iva))
            continue;
        righe[i].iva.clear();
        return rifiuto(f, Esito::AliquotaNonValida, platform::Icon::Exclamation,
                       QStringLiteral("Attenzione!"), QStringLiteral("Percentuale IVA non valida."), i,
                       Casella::Iva, paginaDellaRiga(i));
    }

    // 7. Sums per rate, totals, two-decimal display.
    for (int aliquota : {22, 10, 4, 2, 0})
        sommaAliquota(f, aliquota);
    calcolaTotaleIva(f);
    calcolaTotaliFattura(f);
    formattaImporti(f);

    // A total that its record field could not hold (a withholding percentage
    // far beyond 100 can give one) is refused instead of being saved cut.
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
            0, Casella::PercRA, 0);
    }

    Risultato r;
    r.dopo = f;
    return r;
}

} // namespace calcolo
