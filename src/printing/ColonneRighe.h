#pragma once
// Three columns of the invoice's line table drawn straight onto a page in
// centimetres, without the template: a header box with the column's title in
// bold and 20 row boxes, each with the editor's text for that line. The frame
// follows the printable area: x0 = (21 - W) / 2 + 1, y0 = (28 - H) / 2 + 1.
// Nothing calls them yet; each leaves bold off and the page open.
#include <QStringList>

class frmFattura;
namespace platform {
class Surface;
}

namespace printing {

enum class ColonnaRighe { Quantita, Codice, Descrizione };

// One column with the 20 texts of its lines (trimmed here).
void stampaColonnaRighe(platform::Surface &s, ColonnaRighe colonna, const QStringList &testi);

void StampaColonnaQuantita(platform::Surface &s, const frmFattura &f);
void StampaColonnaCodice(platform::Surface &s, const frmFattura &f);
void StampaColonnaDescrizione(platform::Surface &s, const frmFattura &f);

} // namespace printing
