#include "queries/core/ElencoFatture.h"

#include "invoices/core/RecordFattura.h"

namespace queries {

shared::ChiaveRicerca criterioModo(Modo modo)
{
    shared::ChiaveRicerca c;
    c.campoChiave = campoChiave(modo);
    c.tutti = true;
    shared::rigaDaByte(c, [modo](const storage::RecordView &r, QByteArray &riga) {
        rigaFattura(modo, r.bytes(), r.number(), riga);
    });
    return c;
}

void preparaArchivio(const QString &path) { shared::creaSeManca(path, invoices::kLayoutFattura); }

ElencoFatture elencoFatture(const QString &path, Modo modo, shared::RigheRicerca spazio)
{
    ElencoFatture out;
    shared::ElencoRighe r =
        shared::righeRicerca(path, invoices::kLayoutFattura, criterioModo(modo), QString(), 0, std::move(spazio));
    out.letto = r.letto;
    if (out.letto && modo == Modo::Numero)
        out.ordinato = ordinaListaNumeri(r.righe);
    out.righe = std::move(r.righe);
    return out;
}

qint64 fatturaDellaRiga(const QString &path, Modo modo, qint64 n, const QString &riga)
{
    QByteArray record;
    preparaArchivio(path);
    return shared::recordDellaRiga(path, invoices::kLayoutFattura, criterioModo(modo), n, riga, &record);
}

} // namespace queries
