/*
 * Turns a search mode into a criterion, has the shared search routines read the archive with it,
 * and passes on the lines with their outcome. Listing and recall both take their criterion from
 * criterioModo, so a chosen line is checked against text built by the same writer. Only the number
 * list is ordered again here.
 */
#include "queries/core/ElencoFatture.h"

#include "invoices/core/RecordFattura.h"

namespace queries {

shared::ChiaveRicerca criterioModo(Modo modo)
{
    shared::ChiaveRicerca c;
    c.campoChiave = campoChiave(modo);
    c.tutti = true;
    // The number list is put in its numeric order from file order
    // (ordinaNumeriDaFile), sorted as text only when that order needs it.
    c.nellOrdine = modo != Modo::Numero;
    // The mode is captured by value because the returned criterion outlives this call.
    shared::rigaDaByte(c, [modo](const storage::RecordView &r, QByteArray &riga) {
        rigaFattura(modo, r.bytes(), r.number(), riga);
    });
    return c;
}

void preparaArchivio(const QString &path) { shared::creaSeManca(path, invoices::kLayoutFattura); }

LetturaFatture::LetturaFatture(const QString &path, Modo modo, shared::RigheRicerca spazio,
                               const platform::CodePageAdvances *avanzamenti)
    : m_modo(modo),
      m_lettura(path, invoices::kLayoutFattura, criterioModo(modo), QString(), 0, std::move(spazio), avanzamenti)
{
}

ElencoFatture LetturaFatture::elenco()
{
    ElencoFatture out;
    shared::ElencoRighe r = m_lettura.righe();
    out.letto = r.letto;
    // After a failed read ordinato keeps its default true, so it means something only when letto
    // is true.
    if (out.letto && m_modo == Modo::Numero)
        out.ordinato = ordinaNumeriDaFile(r.righe);
    // Moved last, since the re-ordering works on r.righe in place.
    out.righe = std::move(r.righe);
    return out;
}

ElencoFatture elencoFatture(const QString &path, Modo modo, shared::RigheRicerca spazio,
                            const platform::CodePageAdvances *avanzamenti)
{
    return LetturaFatture(path, modo, std::move(spazio), avanzamenti).elenco();
}

qint64 fatturaDellaRiga(const QString &path, Modo modo, qint64 n, const QString &riga)
{
    QByteArray record;
    preparaArchivio(path);
    return shared::recordDellaRiga(path, invoices::kLayoutFattura, criterioModo(modo), n, riga, &record);
}

} // namespace queries
