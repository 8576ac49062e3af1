#include "articles/core/RigheArticoli.h"

#include "shared/core/Ricerca.h"

#include <algorithm>

namespace articles {

QString rigaArticolo(int criterio, const storage::RecordView &r)
{
    // The fields of each criterion's line, joined by two blanks, then the
    // price and the record number. Built in place: a search may make 50,000.
    static constexpr int kCampi[4][3] = {
        {campo::CodiceArticolo, campo::Descrizione, 0},
        {campo::CodiceBarre, campo::Descrizione, campo::CodiceArticolo},
        {campo::Tipologia, campo::CodiceArticolo, campo::Descrizione},
        {campo::Fornitore, campo::CodiceArticolo, campo::Descrizione},
    };
    QString &riga = shared::rigaDaComporre();
    const int *campi = kCampi[std::clamp(criterio, 0, 3)];
    for (int k = 0; k < 3 && campi[k] != 0; ++k) {
        if (k > 0)
            riga += QLatin1String("  ");
        shared::aggiungiCampo(riga, r, campi[k]);
    }
    riga += QLatin1String("  Prezzo: ");
    shared::aggiungiCampo(riga, r, campo::Prezzo);
    shared::aggiungiNumero(riga, r.number());
    return shared::rigaFinita(riga);
}

} // namespace articles
