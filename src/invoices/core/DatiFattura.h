#pragma once
// Parts of an invoice that other windows write into the editor or check: the
// customer block, one line, and the checks a stored or printed invoice must
// pass.
#include "invoices/core/Calcolo.h"
#include "invoices/core/RecordFattura.h"

#include <QString>

namespace invoices {

// The customer block, as the editor's boxes show it.
struct DatiCliente {
    QString cognome, nome, ditta, indirizzo, civico, cap, citta, provincia, partitaIva,
        codiceFiscale;
    bool operator==(const DatiCliente &) const = default;
};

// One invoice line (quantity, article code, description, unit price,
// discount, line total, VAT rate), as its boxes show it.
struct DatiRiga {
    QString quanto, art, desc, unit, sconto, tot, iva;
    bool operator==(const DatiRiga &) const = default;
};

// The record field that stores a total of the calculation (the one mapping
// between the calculation's totals and the record; the editor's controls
// follow the record's fields).
int campoDelTotale(invoices::Totale t);

DatiCliente clienteDa(const ValoriFattura &v);
DatiRiga rigaDa(const ValoriFattura &v, int riga);

// The fields an invoice must have before it is saved or printed, in the order
// the checks run.
enum class CampoMancante {
    Nessuno,
    Numero,   // invoice number
    Giorno,   // day of the date
    Mese,     // month
    Anno,     // year
    Cliente,  // surname, first name and company all blank
    Totale,   // invoice total not calculated
    Ritenuta, // withholding amount not calculated
    Pagato,   // amount to pay not calculated
};

// The first missing field of an invoice's values (blank texts count as
// missing), or Nessuno.
CampoMancante primoCampoMancante(const ValoriFattura &v);

// The message of a missing field, and the title the save gives it (other
// windows, the print dialog among them, give their own title).
QString testoCampoMancante(CampoMancante c);
QString titoloSalvataggio(CampoMancante c);

} // namespace invoices
