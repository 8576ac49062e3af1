#include "articles/core/ElencoArticoli.h"

#include "articles/core/RecordArticolo.h"
#include "invoices/core/Calcolo.h"
#include "platform/core/Ansi.h"
#include "platform/core/Numbers.h"
#include "storage/Fields.h"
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

QString CelleElenco::cell(int row, int column) const
{
    const size_t i = size_t(row) * kColonneElenco + size_t(column);
    const quint32 da = i == 0 ? 0 : m_fini[i - 1];
    return platform::fromAnsi(QByteArrayView(m_byte.constData() + da, m_fini[i] - da));
}

void CelleElenco::riserva(qint64 righe, qint64 byteRiga)
{
    m_byte.reserve(righe * byteRiga);
    m_fini.reserve(size_t(righe) * kColonneElenco);
}

QStringList RigheElenco::Colonne::operator[](size_t c) const
{
    QStringList out;
    const CelleElenco &celle = *elenco->celle;
    out.reserve(celle.rows());
    for (int r = 0; r < celle.rows(); ++r)
        out.append(celle.cell(r, int(c)));
    return out;
}

RigheElenco caricaRighe(const QString &percorso, const CampiElenco &campi,
                        const std::optional<QString> &tipologia)
{
    auto celle = std::make_shared<CelleElenco>();
    {
        // Opening the archive creates a missing file empty, as every opening
        // of the article file does.
        storage::RecordArchive a(percorso, kLayoutArticolo);
        qint64 byteRiga = 0;
        for (const int n : campi)
            byteRiga += kLayoutArticolo.field(n).width;
        if (a.open())
            celle->riserva(a.count(), byteRiga);
    }
    const std::optional<storage::KeyMatch> tipo =
        tipologia ? std::optional(storage::KeyMatch(*tipologia, storage::KeyMatch::Whole)) : std::nullopt;
    const bool letto = storage::scanRecords(percorso, kLayoutArticolo, [&](const storage::RecordView &r) {
        if (tipo && !tipo->matches(r.fieldBytes(campo::Tipologia)))
            return true;
        for (int c = 0; c < kColonneElenco; ++c) {
            celle->testo().append(storage::trimBlanks(r.fieldBytes(campi[size_t(c)])));
            celle->chiudiCella();
        }
        return true;
    });
    RigheElenco e;
    if (letto)
        e.celle = std::move(celle);
    e.letto = letto;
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
