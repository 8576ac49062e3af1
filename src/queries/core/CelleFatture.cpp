#include "queries/core/CelleFatture.h"

#include "invoices/core/AliquoteIva.h"
#include "invoices/core/RecordFattura.h"
#include "queries/core/CampiTesto.h"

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
        h << QStringLiteral("Totale imponibile") << QStringLiteral("Totale IVA")
          << QStringLiteral("Totale fattura") << QStringLiteral("Perc. R.A.")
          << QStringLiteral("Totale R.A.") << QStringLiteral("Totale pagato");
        return h;
    }();
    return h;
}

RigaEsportata rigaEsportata(QByteArrayView r)
{
    using namespace campo;
    RigaEsportata out;
    out.testo = testoEsatto(r, [&](auto &t) {
        int c = 0;
        auto fine = [&] { out.bordi[size_t(++c)] = int(t.fatti()); };
        auto segno = [&](const char *s) { t.testo(QLatin1StringView(s)); };
        const char *const mark = "'", *const blank = " ", *const euro = "Euro ";
        t.campo(NumeroFattura);
        fine();
        segno(mark);
        t.campo(Giorno);
        segno("/");
        t.campo(Mese);
        segno("/");
        t.campo(Anno);
        fine();
        segno(mark);
        t.campo(CognomeCliente);
        segno(blank);
        t.campo(NomeCliente);
        segno(blank);
        t.campo(AziendaCliente);
        segno(" - ");
        t.campo(CittaCliente);
        segno(blank);
        t.campo(ProvinciaCliente);
        fine();
        for (int f : {PartitaIvaCliente, CodiceFiscaleCliente}) {
            segno(mark);
            t.campo(f);
            fine();
        }
        auto importo = [&](int f) {
            segno(euro);
            t.campo(f);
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
        t.campo(PercentualeRitenuta);
        segno("%");
        fine();
        for (int f : {ImportoRitenuta, TotalePagato})
            importo(f);
    });
    return out;
}

QStringList celleFattura(QByteArrayView record)
{
    const RigaEsportata r = rigaEsportata(record);
    QStringList c;
    for (int k = 0; k < kColonneEsportate; ++k)
        c << r.cella(k).toString();
    return c;
}

namespace {

bool numeroIntero(QStringView s)
{
    if (s == QLatin1String("0"))
        return true;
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
    c.testo = (testo.startsWith(QLatin1Char('\'')) ? testo.sliced(1) : testo).toString();
    return c;
}

} // namespace queries
