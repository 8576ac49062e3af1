#include "articles/core/ElencoArticoli.h"

#include "articles/core/RecordArticolo.h"
#include "invoices/core/Calcolo.h"
#include "platform/core/Numbers.h"
#include "storage/RecordArchive.h"
#include "storage/RecordScan.h"

#include <cmath>

namespace articles {

CampiElenco campiInventario()
{
    return {campo::CodiceArticolo, campo::Descrizione, campo::CostoUnitario, campo::Giacenza,
            campo::Valore};
}

CampiElenco campiListino()
{
    return {campo::CodiceArticolo, campo::Descrizione, campo::Prezzo, campo::Giacenza,
            campo::Sconto};
}

RigheElenco caricaRighe(const QString &percorso, const CampiElenco &campi,
                        const std::optional<QString> &tipologia)
{
    RigheElenco e;
    {
        // Opening the archive creates a missing file empty, as every opening
        // of the article file does.
        storage::RecordArchive a(percorso, kLayoutArticolo);
        if (a.open() && !tipologia)
            for (QStringList &c : e.colonne)
                c.reserve(a.count());
    }
    const std::optional<storage::KeyMatch> tipo =
        tipologia ? std::optional(storage::KeyMatch(*tipologia, storage::KeyMatch::Whole)) : std::nullopt;
    QString testo;
    const bool letto = storage::scanRecords(percorso, kLayoutArticolo, [&](const storage::RecordView &r) {
        if (tipo && !tipo->matches(r.fieldBytes(campo::Tipologia)))
            return true;
        for (int c = 0; c < kColonneElenco; ++c) {
            r.field(campi[size_t(c)], testo);
            e.colonne[size_t(c)].append(testo);
        }
        return true;
    });
    if (!letto) {
        e = RigheElenco();
        e.letto = false;
    }
    return e;
}

QString testoConteggio(int righe)
{
    return QStringLiteral(" Ci sono  ") + QString::number(righe) + QStringLiteral("  articoli in magazzino ");
}

bool totaleValori(const QStringList &valori, QString *testo)
{
    double somma = 0;
    if (!invoices::sommaImporti(valori, &somma))
        return false;
    // The sum is shown, then its shown text is read back and rounded.
    double mostrato = 0;
    if (!std::isfinite(somma) || !platform::parseAmount(platform::formatNumber(somma), &mostrato))
        return false;
    *testo = invoices::completaDecimali(platform::formatNumber(invoices::arrotonda(mostrato, 2)));
    return true;
}

} // namespace articles
