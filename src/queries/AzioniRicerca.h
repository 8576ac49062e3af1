#pragma once
// The invoice editor's search and export buttons open these windows modally.
class frmFattura;

namespace queries {

void apriRicerca(frmFattura &editor);
void apriEsportazione(frmFattura &editor);

} // namespace queries
