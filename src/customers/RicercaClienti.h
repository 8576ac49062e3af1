#pragma once
// The customer search `frmFindInviata` ("Trova cliente", recalls a card into
// the card window) and the customer import `frmImpClienti02` ("Importa dati
// cliente", copies a card into the invoice being edited): two instances of the
// search window design (shared/FinestraRicerca.h) over "Clienti.edb", with
// the same four criteria.
#include "customers/core/RecordCliente.h"
#include "customers/core/RigheClienti.h"
#include "shared/FinestraRicerca.h"

#include <QList>

class QWidget;
class frmFattura;

namespace customers {

class frmScheda;

// The four criteria: customer code, surname, company, town.
QList<shared::CriterioRicerca> criteriClienti();

// "Trova cliente" over the card window; a recall fills the card and closes.
shared::ParametriRicerca parametriTrovaCliente(frmScheda *scheda);
// "Importa dati cliente" over the invoice editor.
shared::ParametriRicerca parametriImportaCliente(frmFattura *fattura);

// Copies a card into the editor's customer block, each value cut to its
// invoice field's width as the editor writes it;
// payment terms and bank only when the card has them.
void importaInFattura(const ValoriCliente &valori, frmFattura *fattura);

// Shows the import window modally over the editor.
void apriImportaCliente(frmFattura *fattura);

} // namespace customers
