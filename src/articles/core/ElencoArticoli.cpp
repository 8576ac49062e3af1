#include "articles/core/ElencoArticoli.h"

#include "articles/core/RecordArticolo.h"
#include "invoices/core/Calcolo.h"
#include "platform/core/Ansi.h"
#include "platform/core/Numbers.h"
#include "storage/Fields.h"
#include "storage/RecordArchive.h"
#include "storage/RecordScan.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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
    return platform::fromAnsi(QByteArrayView(m_byte.constData() + da, qsizetype(m_fini[i] - da)));
}

void CelleElenco::riserva(qint64 righe, qint64 byteRiga)
{
    righe = qMax<qint64>(righe, 0);
    // Bytes never written stay unset: only what the rows take is touched.
    m_byte.resize(qMax<qint64>(righe * qMax<qint64>(byteRiga, 0), m_byte.size()));
    const size_t fini = size_t(righe) * kColonneElenco;
    if (fini > m_postiFini) {
        auto nuovi = std::make_unique_for_overwrite<quint32[]>(fini);
        std::copy_n(m_fini.get(), m_celle, nuovi.get());
        m_fini = std::move(nuovi);
        m_postiFini = fini;
    }
}

void CelleElenco::cresci(qint64 byteRiga)
{
    // Twice the room each time the guess falls short: the cells are moved a
    // few times, not once a row.
    if (m_celle + kColonneElenco > m_postiFini)
        riserva(qMax<qint64>(2 * qint64(m_postiFini / kColonneElenco), 1024), 0);
    if (m_usati + byteRiga > m_byte.size())
        m_byte.resize(qMax<qint64>(2 * m_byte.size(), m_usati + 1024 * byteRiga));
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
    // Where each shown field lies in a card, and how many bytes a row's
    // cells take at most.
    std::array<storage::FieldDef, kColonneElenco> posti{};
    qint64 byteRiga = 0;
    for (int c = 0; c < kColonneElenco; ++c) {
        posti[size_t(c)] = kLayoutArticolo.field(campi[size_t(c)]);
        byteRiga += posti[size_t(c)].width;
    }
    {
        // Opening the archive creates a missing file empty, as every opening
        // of the article file does.
        storage::RecordArchive a(percorso, kLayoutArticolo);
        if (a.open())
            celle->riserva(a.count(), byteRiga);
    }
    const std::optional<storage::KeyMatch> tipo =
        tipologia ? std::optional(storage::KeyMatch(*tipologia, storage::KeyMatch::Whole)) : std::nullopt;
    CelleElenco &out = *celle;
    const bool letto = storage::scanEach(percorso, kLayoutArticolo, [&](const storage::RecordView &r) {
        if (tipo && !tipo->matches(r.fieldBytes(campo::Tipologia)))
            return true;
        // A scan's records are whole: every field lies inside.
        const char *scheda = r.bytes().data();
        char *fine = out.posto(byteRiga);
        for (const storage::FieldDef &f : posti) {
            const QByteArrayView v = storage::trimBlanks(QByteArrayView(scheda + f.offset, f.width));
            std::memcpy(fine, v.data(), size_t(v.size()));
            fine += v.size();
            out.chiudiCella(fine);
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
