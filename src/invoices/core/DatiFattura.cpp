/*
 * Translates between the flat list of record fields and what the rest of the program works with:
 * the calculation's totals, the customer block, the invoice lines and the check before saving.
 * Every read of a field goes through one helper that trims blanks and turns a field outside the
 * list into an empty text. The check yields a single code, which the two text functions turn into
 * the message and its title.
 */
#include "invoices/core/DatiFattura.h"

#include "invoices/core/AliquoteIva.h"

#include "storage/Fields.h"

namespace invoices {

namespace {
// A field's text without the blanks around it, as the editor shows it.
QString valore(const ValoriFattura &v, int campo)
{
    // Field numbers start at 1 and list positions at 0, so field 1 is item 0. The range test comes
    // before at(), which must not get an index outside the list; a list that is too short thus
    // reads as blank fields.
    return campo >= 1 && campo <= v.size() ? storage::trimBlanks(v.at(campo - 1)).toString() : QString();
}
} // namespace

int campoDelTotale(invoices::Totale t)
{
    using namespace campo;
    // Totals that belong to a rate are resolved from the table: Tot20B gives Imponibile22, Tot20
    // gives Iva22. The switch below handles just the totals of the whole invoice.
    if (const Aliquota *a = aliquotaDelTotale(t))
        return t == a->totImponibile ? a->campoImponibile : a->campoImposta;
    switch (t) {
    case invoices::TotImponibile: return TotaleNetto;
    case invoices::TotIva: return TotaleIva;
    case invoices::TotFattura: return TotaleFattura;
    case invoices::TotRA: return ImportoRitenuta;
    case invoices::TotPagato: return TotalePagato;
    default: break;
    }
    // 0 is no valid field number, since they start at 1; NumTotali ends here.
    return 0;
}

DatiCliente clienteDa(const ValoriFattura &v)
{
    using namespace campo;
    // The values are matched by position, so their order must stay that of the members of
    // DatiCliente.
    return {valore(v, CognomeCliente),    valore(v, NomeCliente),   valore(v, AziendaCliente),
            valore(v, IndirizzoCliente),  valore(v, CivicoCliente), valore(v, CapCliente),
            valore(v, CittaCliente),      valore(v, ProvinciaCliente),
            valore(v, PartitaIvaCliente), valore(v, CodiceFiscaleCliente)};
}

DatiRiga rigaDa(const ValoriFattura &v, int r)
{
    using namespace campo;
    // riga() turns a column and the line number r into the field to read; here too the order is
    // that of the struct.
    return {valore(v, riga(Quantita, r)),       valore(v, riga(CodiceArticolo, r)),
            valore(v, riga(Descrizione, r)),    valore(v, riga(PrezzoUnitario, r)),
            valore(v, riga(Sconto, r)),         valore(v, riga(ImportoRiga, r)),
            valore(v, riga(AliquotaIva, r))};
}

CampoMancante primoCampoMancante(const ValoriFattura &v)
{
    using namespace campo;
    // A field holding nothing but blanks counts as missing.
    auto vuoto = [&](int c) { return valore(v, c).trimmed().isEmpty(); };
    // The order of the tests decides what is reported: with both day and year blank, the result is
    // Giorno, and the year comes up once the day is filled in.
    if (vuoto(NumeroFattura))
        return CampoMancante::Numero;
    if (vuoto(Giorno))
        return CampoMancante::Giorno;
    if (vuoto(Mese))
        return CampoMancante::Mese;
    if (vuoto(Anno))
        return CampoMancante::Anno;
    // One of the three names is enough to identify the customer.
    if (vuoto(CognomeCliente) && vuoto(NomeCliente) && vuoto(AziendaCliente))
        return CampoMancante::Cliente;
    if (vuoto(TotaleFattura))
        return CampoMancante::Totale;
    // Withholding and amount to pay must come from the same calculation as
    // the total: half-computed or stale figures are never stored.
    if (vuoto(ImportoRitenuta))
        return CampoMancante::Ritenuta;
    if (vuoto(TotalePagato))
        return CampoMancante::Pagato;
    return CampoMancante::Nessuno;
}

QString testoCampoMancante(CampoMancante c)
{
    switch (c) {
    case CampoMancante::Numero:
        return QStringLiteral("Si prega di indicare il numero della fattura.");
    case CampoMancante::Giorno:
        return QStringLiteral(
            "Si prega di indicare il giorno relativo alla data di emissione della fattura.");
    case CampoMancante::Mese:
        return QStringLiteral(
            "Si prega di indicare il mese relativo alla data di emissione della fattura.");
    case CampoMancante::Anno:
        return QStringLiteral(
            "Si prega di indicare l'anno relativo alla data di emissione della fattura.");
    case CampoMancante::Cliente:
        return QStringLiteral("Si prega di indicare il cognome, il nome o la ditta del destinatario.");
    case CampoMancante::Totale:
        return QStringLiteral("L'importo totale della fattura non può essere uguale a zero.");
    case CampoMancante::Ritenuta:
        return QStringLiteral("L'importo della ritenuta d'acconto non è stato calcolato: premere il "
                              "pulsante Calcola.");
    case CampoMancante::Pagato:
        return QStringLiteral(
            "Il totale da pagare non è stato calcolato: premere il pulsante Calcola.");
    case CampoMancante::Nessuno: break;
    }
    return QString();
}

QString titoloSalvataggio(CampoMancante c)
{
    switch (c) {
    case CampoMancante::Totale: return QStringLiteral("Totale fattura non valido");
    case CampoMancante::Ritenuta: return QStringLiteral("Ritenuta d'acconto non valida");
    case CampoMancante::Pagato: return QStringLiteral("Totale pagato non valido");
    case CampoMancante::Nessuno: return QString();
    // Number, day, month and customer share this title, as does the year.
    default: return QStringLiteral("Salvataggio non applicabile");
    }
}

} // namespace invoices
