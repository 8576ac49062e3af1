// Where the customer register is reached from: the main menu's customers
// button and the invoice editor's two customer buttons.
#include "customers/RicercaClienti.h"
#include "customers/frmScheda.h"
#include "invoices/AzioniEditor.h"
#include "shared/AreeMenu.h"

namespace {

const shared::RegistraArea clienti(shared::Area::Clienti, [] { return customers::apriDaMenu(); });

const invoices::RegistraAzione importa(invoices::Azione::ImportaCliente,
                                       [](frmFattura &editor, int) { customers::apriImportaCliente(&editor); });

const invoices::RegistraAzione salva(invoices::Azione::SalvaCliente,
                                     [](frmFattura &editor, int) { customers::apriDaFattura(&editor); });

} // namespace
