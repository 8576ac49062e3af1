// The editor's tool buttons: delete, backup and logo.
#include "invoices/AzioniEditor.h"
#include "tools/Strumenti.h"

namespace {
// Constructing these namespace-scope objects pairs an action with its handler during static
// initialisation, so no function here does it. The handlers ignore their int argument and need
// just the editor.
const invoices::RegistraAzione elimina(invoices::Azione::Elimina,
                                       [](frmFattura &editor, int) { tools::cmdElimina_Click(editor); });
const invoices::RegistraAzione backup(invoices::Azione::Backup,
                                      [](frmFattura &editor, int) { tools::cmdEuro_Click(editor); });
const invoices::RegistraAzione logo(invoices::Azione::Logo,
                                    [](frmFattura &editor, int) { tools::cmdLogo_Click(editor); });
} // namespace
