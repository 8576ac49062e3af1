#include "queries/AzioniRicerca.h"

#include "invoices/frmFattura.h"
#include "platform/Dialogs.h"
#include "queries/frmFindFatt.h"
#include "queries/frmToExcel01.h"

namespace queries {

void apriRicerca(frmFattura &editor)
{
    // Every showing starts afresh, with the surname list.
    frmFindFatt w(&editor);
    platform::execModal(&w);
}

void apriEsportazione(frmFattura &editor)
{
    frmToExcel01 w(&editor);
    platform::execModal(&w);
}

} // namespace queries
