// The invoice editor's search and export buttons: each opens its window
// modally, afresh every time.
#include "invoices/AzioniEditor.h"
#include "invoices/frmFattura.h"
#include "platform/Dialogs.h"
#include "queries/frmFindFatt.h"
#include "queries/frmToExcel01.h"

namespace {

const invoices::RegistraAzione trova(invoices::Azione::Trova, [](frmFattura &editor, int) {
    queries::frmFindFatt w(&editor);
    platform::execModal(&w);
});

const invoices::RegistraAzione esporta(invoices::Azione::Esporta, [](frmFattura &editor, int) {
    queries::frmToExcel01 w(&editor);
    platform::execModal(&w);
});

} // namespace
