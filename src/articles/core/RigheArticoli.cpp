#include "articles/core/RigheArticoli.h"

#include "platform/core/Ansi.h"
#include "shared/core/Ricerca.h"

#include <algorithm>

namespace articles {

void rigaArticolo(int criterio, const storage::RecordView &r, QByteArray &riga)
{
    // The fields of each criterion's line, joined by two blanks, then the
    // price and the record number, in the code page's bytes.
    static constexpr int kCampi[4][3] = {
        {campo::CodiceArticolo, campo::Descrizione, 0},
        {campo::CodiceBarre, campo::Descrizione, campo::CodiceArticolo},
        {campo::Tipologia, campo::CodiceArticolo, campo::Descrizione},
        {campo::Fornitore, campo::CodiceArticolo, campo::Descrizione},
    };
    const int *campi = kCampi[std::clamp(criterio, 0, 3)];
    shared::ScritturaRiga w(riga);
    for (int k = 0; k < 3 && campi[k] != 0; ++k) {
        if (k > 0)
            w.testo("  ");
        w.campo(r, campi[k]);
    }
    w.testo("  Prezzo: ");
    w.campo(r, campo::Prezzo);
    w.numero(r.number());
}

QString rigaArticolo(int criterio, const storage::RecordView &r)
{
    return shared::testoRiga([&](QByteArray &riga) { rigaArticolo(criterio, r, riga); });
}

} // namespace articles
