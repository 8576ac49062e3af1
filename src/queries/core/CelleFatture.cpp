#include "queries/core/CelleFatture.h"

#include "invoices/RecordFattura.h"
#include "storage/Fields.h"

namespace queries {

using namespace invoices;

const QStringList &intestazioniEsportazione()
{
    static const QStringList h{
        QStringLiteral("Fattura n."),
        QStringLiteral("Data di emissione"),
        QStringLiteral("Generalità del cliente"),
        QStringLiteral("Partita IVA cliente"),
        QStringLiteral("Codice fiscale cliente"),
        QStringLiteral("Imponibile 22%"),
        QStringLiteral("IVA 22%"),
        QStringLiteral("Imponibile 10%"),
        QStringLiteral("IVA 10%"),
        QStringLiteral("Imponibile 4%"),
        QStringLiteral("IVA 4%"),
        QStringLiteral("Imponibile 2%"),
        QStringLiteral("IVA 2%"),
        QStringLiteral("Non imponibile o esente da IVA"),
        QStringLiteral("Totale imponibile"),
        QStringLiteral("Totale IVA"),
        QStringLiteral("Totale fattura"),
        QStringLiteral("Perc. R.A."),
        QStringLiteral("Totale R.A."),
        QStringLiteral("Totale pagato"),
    };
    return h;
}

QStringList celleFattura(QByteArrayView r)
{
    using namespace campo;
    auto t = [&](int f) {
        const storage::FieldDef &d = kCampiFattura[size_t(f - 1)];
        if (d.offset + d.width > r.size())
            return QString();
        return storage::decodeField(r.sliced(d.offset, d.width));
    };
    const QChar mark = QLatin1Char('\'');
    const QChar blank = QLatin1Char(' ');
    const QString euro = QStringLiteral("Euro ");
    QStringList c;
    c.reserve(kColonneEsportate);
    c << t(NumeroFattura)
      << mark + t(Giorno) + QLatin1Char('/') + t(Mese) + QLatin1Char('/') + t(Anno)
      << mark + t(CognomeCliente) + blank + t(NomeCliente) + blank + t(AziendaCliente) +
             QStringLiteral(" - ") + t(CittaCliente) + blank + t(ProvinciaCliente)
      << mark + t(PartitaIvaCliente) << mark + t(CodiceFiscaleCliente);
    for (int f : {Imponibile22, Iva22, Imponibile10, Iva10, Imponibile04, Iva04, Imponibile02, Iva02,
                  ImponibileEsente, TotaleNetto, TotaleIva, TotaleFattura})
        c << euro + t(f);
    c << mark + t(PercentualeRitenuta) + QLatin1Char('%') << euro + t(ImportoRitenuta)
      << euro + t(TotalePagato);
    return c;
}

namespace {

bool numeroIntero(const QString &s)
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

Cella cellaDa(int colonna, const QString &testo)
{
    Cella c;
    if (colonna == 0 && numeroIntero(testo)) {
        c.tipo = Cella::Numero;
        c.numero = testo.toDouble();
        c.testo = testo;
        return c;
    }
    c.testo = testo.startsWith(QLatin1Char('\'')) ? testo.mid(1) : testo;
    return c;
}

} // namespace queries
