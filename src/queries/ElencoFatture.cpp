#include "queries/ElencoFatture.h"

#include "invoices/core/RecordFattura.h"
#include "shared/FinestraRicerca.h"
#include "shared/core/Ricerca.h"

namespace queries {

ElencoFatture elencoFatture(const QString &path, Modo modo)
{
    ElencoFatture out;
    const shared::EsitoScansione e = shared::scandisci(
        path, invoices::kRecordFatturaLength, [&](QByteArrayView rec, qint64 n) {
            if (chiavePresente(modo, rec))
                out.righe.append(rigaFattura(modo, rec, n));
            return true;
        });
    if (e != shared::EsitoScansione::Fatto) {
        out.letto = false;
        out.righe.clear();
        return out;
    }
    shared::ordinaRighe(out.righe);
    if (modo == Modo::Numero)
        out.ordinato = ordinaListaNumeri(out.righe);
    return out;
}

qint64 trovaFattura(const QString &path, Modo modo, const QString &riga)
{
    shared::CriterioRicerca c;
    c.campoChiave = campoChiave(modo);
    c.riga = [modo](const shared::VistaRecord &r, qint64 n) { return rigaFattura(modo, r.bytes(), n); };
    QByteArray record;
    return shared::trovaRecord(path, invoices::kRecordFatturaLength, invoices::campiFattura(), c, riga,
                               &record);
}

} // namespace queries
