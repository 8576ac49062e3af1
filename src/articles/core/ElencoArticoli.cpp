#include "articles/core/ElencoArticoli.h"

#include "articles/core/RecordArticolo.h"
#include "invoices/core/Calcolo.h"
#include "platform/core/Ansi.h"
#include "platform/core/Numbers.h"
#include "storage/Fields.h"
#include "storage/RecordArchive.h"
#include "storage/RecordScan.h"

#include <QFileInfo>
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

std::optional<CelleElenco::Tratto> CelleElenco::tratto(qint64 da, qint64 a, qint64 byteRiga)
{
    if (da < 0 || a < da || byteRiga < 0 || size_t(a) * kColonneElenco > m_postiFini || a * byteRiga > m_byte.size())
        return std::nullopt;
    Tratto t;
    t.m_byte = m_byte.data();
    t.m_fini = m_fini.get() + size_t(da) * kColonneElenco;
    t.m_da = da;
    t.m_inizio = t.m_usati = da * byteRiga;
    return t;
}

void CelleElenco::unisci(std::vector<Tratto> &tratti)
{
    // Each run's cells follow the last run's: the bytes and the ends move
    // back over what the runs before left unused, the ends less as much.
    for (Tratto &t : tratti) {
        const qint64 indietro = t.m_inizio - m_usati;
        const size_t primo = size_t(t.m_da) * kColonneElenco;
        if (indietro != 0)
            std::memmove(m_byte.data() + m_usati, m_byte.constData() + t.m_inizio, size_t(t.m_usati - t.m_inizio));
        for (size_t k = 0; k < t.m_celle; ++k)
            m_fini[m_celle + k] = quint32(m_fini[primo + k] - quint64(indietro));
        m_celle += t.m_celle;
        m_usati += t.m_usati - t.m_inizio;
    }
    tratti.clear();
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

struct LetturaRighe::Stato {
    QString percorso;
    std::optional<storage::KeyMatch> tipo;
    // Where each shown field lies in a card, and how many bytes a row's
    // cells take at most.
    std::array<storage::FieldDef, kColonneElenco> posti{};
    qint64 byteRiga = 0;
    qint64 schede = 0; // the room made, in cards
    int fili = 1;  // threads reading at once
    int parti = 1; // runs
    std::shared_ptr<CelleElenco> celle = std::make_shared<CelleElenco>();
    std::vector<std::optional<CelleElenco::Tratto>> tratti;
    std::vector<qint64> oltre; // a run's last card, when past the room
    // After what its runs write: destroyed, and so waited for, before it.
    std::optional<storage::PartsScan> scansione;
    std::optional<RigheElenco> date; // once righe() has given them

    // Makes room for every card counted and starts the scan: each run
    // writes its rows in its own part of that room.
    void avvia()
    {
        celle->riserva(schede, byteRiga);
        tratti.assign(size_t(parti), std::nullopt);
        oltre.assign(size_t(parti), 0);
        scansione.emplace(percorso, kLayoutArticolo, parti,
                          storage::eachRecordOfBlock(kLayoutArticolo, [this](const storage::ScanPart &p,
                                                                             const storage::RecordView &r) {
            std::optional<CelleElenco::Tratto> &t = tratti[size_t(p.index)];
            if (r.number() == p.first) {
                t = celle->tratto(p.first - 1, p.last, byteRiga);
                if (!t)
                    oltre[size_t(p.index)] = p.last;
            }
            if (!t || (tipo && !tipo->matches(r.fieldBytes(campo::Tipologia))))
                return;
            // A scan's records are whole: every field lies inside.
            const char *scheda = r.bytes().data();
            char *fine = t->posto();
            for (const storage::FieldDef &f : posti) {
                const QByteArrayView v = storage::trimBlanks(QByteArrayView(scheda + f.offset, f.width));
                std::memcpy(fine, v.data(), size_t(v.size()));
                fine += v.size();
                t->chiudiCella(fine);
            }
        }), fili);
    }
};

LetturaRighe::LetturaRighe(const QString &percorso, const CampiElenco &campi,
                           const std::optional<QString> &tipologia)
    : d(std::make_unique<Stato>())
{
    d->percorso = percorso;
    for (int c = 0; c < kColonneElenco; ++c) {
        d->posti[size_t(c)] = kLayoutArticolo.field(campi[size_t(c)]);
        d->byteRiga += d->posti[size_t(c)].width;
    }
    {
        // Opening the archive creates a missing file empty, as every opening
        // of the article file does.
        storage::RecordArchive a(percorso, kLayoutArticolo);
        if (a.open())
            d->schede = a.count();
    }
    if (tipologia)
        d->tipo.emplace(*tipologia, storage::KeyMatch::Whole);
    // The file is read in runs at once by as many threads as
    // storage::scanParts gives, in twice as many runs: the calling thread,
    // busy meanwhile, comes late, and then shares what is left in smaller
    // runs.
    d->fili = storage::scanParts(QFileInfo(percorso).size());
    d->parti = 2 * d->fili;
    d->avvia();
}

LetturaRighe::~LetturaRighe() = default;

RigheElenco LetturaRighe::righe()
{
    if (d->date)
        return *d->date;
    bool letto = d->scansione->finish();
    // A file grown since it was counted is read again, with room for it.
    for (qint64 ultima = *std::max_element(d->oltre.begin(), d->oltre.end()); letto && ultima > d->schede;
         ultima = *std::max_element(d->oltre.begin(), d->oltre.end())) {
        d->schede = ultima;
        d->avvia();
        letto = d->scansione->finish();
    }
    // The runs' rows joined in file order.
    std::vector<CelleElenco::Tratto> fatti;
    for (std::optional<CelleElenco::Tratto> &t : d->tratti)
        if (t)
            fatti.push_back(*t);
    d->celle->unisci(fatti);
    RigheElenco &e = d->date.emplace();
    if (letto)
        e.celle = std::move(d->celle);
    e.letto = letto;
    return e;
}

RigheElenco caricaRighe(const QString &percorso, const CampiElenco &campi,
                        const std::optional<QString> &tipologia)
{
    return LetturaRighe(percorso, campi, tipologia).righe();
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
