#pragma once
// The article search `frmFindArticolo` ("Trova articolo"): the search window
// design (shared/FinestraRicerca.h) over "Magazzino.edb" with four keys
// (article code, bar code, type, supplier); a recall fills the article card
// window.
#include "articles/core/RecordArticolo.h"
#include "articles/core/RigheArticoli.h"
#include "shared/FinestraRicerca.h"

#include <QList>

namespace articles {

class frmMag;

// The four criteria: code, bar code, type, supplier.
QList<shared::CriterioRicerca> criteriArticoli();
// The article searches' common part: "Magazzino.edb", the given criteria,
// told apart by the caption's first nine characters.
shared::ParametriRicerca parametriArticoli(QList<shared::CriterioRicerca> criteri);
// "Trova articolo" over the card window; a recall fills the card and closes.
shared::ParametriRicerca parametriTrovaArticolo(frmMag *scheda);

} // namespace articles
