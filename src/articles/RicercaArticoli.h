#pragma once
// The article search ("Trova articolo"): the search window design over
// "Magazzino.edb" with four keys (article code, bar code, type, supplier); a
// recall fills the article card window.
#include "articles/core/RecordArticolo.h"
#include "shared/FinestraRicerca.h"
#include "storage/RecordScan.h"

#include <QList>

namespace articles {

class frmMag;

// The four criteria: code, bar code, type, supplier.
QList<shared::CriterioRicerca> criteriArticoli();
// The result line of a card by criterion (0 code, 1 bar code, 2 type, 3 supplier).
QString rigaArticolo(int criterio, const storage::RecordView &record);
// "Trova articolo" over the card window; a recall fills the card and closes.
shared::ParametriRicerca parametriTrovaArticolo(frmMag *scheda);

} // namespace articles
