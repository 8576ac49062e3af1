/*
 * Turns a stored invoice into its export cells and decides how each one enters the sheet. The
 * headings and the cells walk kAliquoteIva in the same order, so a rate's amounts stand under its
 * own headings. aggiungi writes code page bytes with an apostrophe before some texts; cellaDa
 * later takes that mark off.
 */
#include "queries/core/CelleFatture.h"

#include "invoices/core/AliquoteIva.h"
#include "invoices/core/RecordFattura.h"
#include "storage/RecordScan.h"

namespace queries {

using namespace invoices;

const QStringList &intestazioniEsportazione()
{
    static const QStringList h = [] {
        QStringList h{
            QStringLiteral("Fattura n."),
            QStringLiteral("Data di emissione"),
            QStringLiteral("Generalità del cliente"),
            QStringLiteral("Partita IVA cliente"),
            QStringLiteral("Codice fiscale cliente"),
        };
        // Each rate's taxable amount and VAT; the exempt lines' amount alone.
        for (const Aliquota &a : kAliquoteIva) {
            if (a.esente()) {
                h << QStringLiteral("Non imponibile o esente da IVA");
                continue;
            }
            h << QStringLiteral("Imponibile ") + a.testoPercento()
              << QStringLiteral("IVA ") + a.testoPercento();
        }
        // Five headings before the rates and these six after them leave nine for the rates to make
        // up kColonneEsportate.
        h << QStringLiteral("Totale imponibile") << QStringLiteral("Totale IVA")
          << QStringLiteral("Totale fattura") << QStringLiteral("Perc. R.A.")
          << QStringLiteral("Totale R.A.") << QStringLiteral("Totale pagato");
        return h;
    }();
    return h;
}

void RigheEsportate::aggiungi(QByteArrayView r)
{
    using namespace campo;
    shared::ScritturaRiga t(m_celle.testo());
    const storage::RecordView record(r, kLayoutFattura, 0);
    auto campo = [&](int f) { t.campo(record, f); };
    auto segno = [&](const char *s) { t.testo(QByteArrayView(s)); };
    // Ends a cell, not a sheet row. cella finds a cell at row * 20 + column, so row 2, column 3 is
    // entry 43; one call too many or too few here would shift all the cells after it.
    auto fine = [&] { m_celle.chiudiRiga(t.scritti()); };
    const char *const mark = "'", *const blank = " ", *const euro = "Euro ";
    campo(NumeroFattura);
    fine();
    segno(mark);
    campo(Giorno);
    segno("/");
    campo(Mese);
    segno("/");
    campo(Anno);
    fine();
    // The separators go in whether or not the fields around them hold anything.
    segno(mark);
    campo(CognomeCliente);
    segno(blank);
    campo(NomeCliente);
    segno(blank);
    campo(AziendaCliente);
    segno(" - ");
    campo(CittaCliente);
    segno(blank);
    campo(ProvinciaCliente);
    fine();
    for (int f : {PartitaIvaCliente, CodiceFiscaleCliente}) {
        segno(mark);
        campo(f);
        fine();
    }
    auto importo = [&](int f) {
        segno(euro);
        campo(f);
        fine();
    };
    for (const Aliquota &a : kAliquoteIva) {
        importo(a.campoImponibile);
        if (!a.esente())
            importo(a.campoImposta);
    }
    for (int f : {TotaleNetto, TotaleIva, TotaleFattura})
        importo(f);
    segno(mark);
    campo(PercentualeRitenuta);
    segno("%");
    fine();
    for (int f : {ImportoRitenuta, TotalePagato})
        importo(f);
}

namespace {

bool numeroIntero(QStringView s)
{
    if (s == QLatin1String("0"))
        return true;
    // The empty test must come before at(0). Up to 15 digits a whole number is exact in a double,
    // so an invoice number is not rounded in the sheet.
    if (s.isEmpty() || s.size() > 15 || s.at(0) == QLatin1Char('0'))
        return false;
    for (QChar ch : s)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace

Cella cellaDa(int colonna, QStringView testo)
{
    Cella c;
    if (colonna == 0 && numeroIntero(testo)) {
        c.tipo = Cella::Numero;
        c.numero = testo.toDouble();
        c.testo = testo.toString();
        return c;
    }
    // Only one leading apostrophe goes: "''90" becomes "'90".
    c.testo = (testo.startsWith(QLatin1Char('\'')) ? testo.sliced(1) : testo).toString();
    return c;
}

} // namespace queries
