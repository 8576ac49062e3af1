/*
 * Builds the invoice search list from a year archive and finds the stored invoice behind a line of
 * it. Both jobs first make sure the archive exists, and both turn a record into its line with
 * rigaFattura under the same mode, so a line taken from the list can be matched against the
 * records again.
 */
#include "queries/ElencoFatture.h"

#include "invoices/core/RecordFattura.h"
#include "invoices/core/ArchivioAnnuale.h"
#include "shared/FinestraRicerca.h"
#include "storage/RecordScan.h"

#include <QFileInfo>
#include "shared/core/Ricerca.h"

namespace queries {

namespace {

// Opening an archive that is not there creates it empty, as every opening does.
void creaSeManca(const QString &path)
{
    if (QFileInfo::exists(path))
        return;
    invoices::ArchivioAnnuale archivio(path);
    archivio.apri();
    archivio.chiudi();
}

} // namespace

void preparaArchivio(const QString &path) { creaSeManca(path); }

ElencoFatture elencoFatture(const QString &path, Modo modo)
{
    ElencoFatture out;
    creaSeManca(path);
    const bool letto = storage::scanRecords(path, invoices::kLayoutFattura, [&](const storage::RecordView &r) {
        if (chiavePresente(modo, r.bytes()))
            out.righe.append(rigaFattura(modo, r.bytes(), r.number()));
        return true;
    });
    if (!letto) {
        // The scan may fail after some rows went in; they are dropped, so a false letto comes with
        // an empty list.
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
    c.riga = [modo](const storage::RecordView &r) { return rigaFattura(modo, r.bytes(), r.number()); };
    QByteArray record;
    creaSeManca(path);
    return shared::trovaRecord(path, invoices::kLayoutFattura, c, riga, &record);
}

} // namespace queries
