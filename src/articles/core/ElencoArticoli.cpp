#include "articles/core/ElencoArticoli.h"

#include "articles/core/RecordArticolo.h"
#include "invoices/core/Calcolo.h"
#include "platform/core/Ansi.h"
#include "platform/core/Numbers.h"
#include "platform/core/RunInParts.h"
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
    if (m_pezzi.empty()) {
        const quint32 da = i == 0 ? 0 : m_fini[i - 1];
        return platform::fromAnsi(QByteArrayView(m_byte.constData() + da, qsizetype(m_fini[i] - da)));
    }
    // The last piece that begins at or before the cell holds it.
    const auto p = std::prev(std::upper_bound(m_pezzi.begin(), m_pezzi.end(), i,
                                              [](size_t c, const Pezzo &q) { return c < q.cella; }));
    const size_t k = i - p->cella;
    const quint32 da = k == 0 ? p->inizio : p->fini[k - 1];
    return platform::fromAnsi(QByteArrayView(p->byte + da, qsizetype(p->fini[k] - da)));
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
    t.m_fine = a * byteRiga;
    return t;
}

void CelleElenco::Tratto::scriviRiga(const char *scheda, std::span<const storage::FieldDef> campi, qint64 byteRiga,
                                     bool leggibili)
{
    // While the room left holds a whole row and 16 bytes more, a cell is
    // copied in 16-byte moves, the last of which may write past the cell
    // into room the next cell or row writes over: a call to the library's
    // copy for each cell cost as much as reading the card.
    const bool aSedici = leggibili && m_fine - m_usati >= byteRiga + 16;
    char *fine = posto();
    for (const storage::FieldDef &f : campi) {
        const QByteArrayView v = storage::trimBlanks(QByteArrayView(scheda + f.offset, f.width));
        if (aSedici)
            for (qsizetype o = 0; o < v.size(); o += 16)
                std::memcpy(fine + o, v.data() + o, 16);
        else
            std::memcpy(fine, v.data(), size_t(v.size()));
        fine += v.size();
        chiudiCella(fine);
    }
}

void CelleElenco::unisci(std::vector<Tratto> &tratti, std::vector<std::unique_ptr<CelleElenco>> altrove)
{
    // Each run's cells are read where the run wrote them, its ends as it
    // wrote them: no run's bytes or ends are moved, so a run left out (a
    // helper's copy that lost its race, perhaps still being written) is
    // never touched, nor read.
    for (const Tratto &t : tratti)
        if (t.m_celle > 0) {
            m_pezzi.push_back({m_celle, t.m_byte, t.m_fini, quint32(t.m_inizio)});
            m_celle += t.m_celle;
        }
    for (std::unique_ptr<CelleElenco> &stanza : altrove)
        m_altrove.push_back(std::move(stanza));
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

namespace {

// What the runs of one reading of the article file write: each run's copy 0
// its rows in its part of one room, each copy 1 (the calling thread's own
// reading of a run a helper holds unread: storage::PartsScan, raced) in a
// room of its own. Kept by every thread that reads a run, since a helper
// held up by a busy desktop may still write its copy after the rows are
// given.
struct Scrittura {
    // What is read of a card, the same for every run.
    std::optional<storage::KeyMatch> tipo;
    std::array<storage::FieldDef, kColonneElenco> posti{};
    qint64 byteRiga = 0;
    bool moviDentro = true;
    int parti = 1;

    std::shared_ptr<CelleElenco> celle = std::make_shared<CelleElenco>();
    std::vector<std::unique_ptr<CelleElenco>> proprie; // each run's copy 1's room
    std::vector<std::optional<CelleElenco::Tratto>> tratti; // each run's copy 0, then copy 1
    std::vector<qint64> oltre; // a run's last card, when past the room (each copy)

    size_t posto(const storage::ScanPart &p) const { return platform::copySlot(parti, p.index, p.copy); }
    void visita(const storage::ScanPart &p, QByteArrayView blocco, qint64 primo)
    {
        std::optional<CelleElenco::Tratto> &t = tratti[posto(p)];
        if (primo == p.first) {
            if (p.copy == 0) {
                t = celle->tratto(p.first - 1, p.last, byteRiga);
            } else {
                auto &stanza = proprie[size_t(p.index)] = std::make_unique<CelleElenco>();
                stanza->riserva(p.last - p.first + 1, byteRiga);
                t = stanza->tratto(0, p.last - p.first + 1, byteRiga);
            }
            if (!t)
                oltre[posto(p)] = p.last;
        }
        if (!t)
            return;
        // A block holds whole cards.
        const storage::FieldDef campoTipo = kLayoutArticolo.field(campo::Tipologia);
        for (qsizetype at = 0; at < blocco.size(); at += kLayoutArticolo.length) {
            const char *scheda = blocco.data() + at;
            if (!tipo || tipo->matches(QByteArrayView(scheda + campoTipo.offset, campoTipo.width)))
                t->scriviRiga(scheda, posti, byteRiga, moviDentro);
        }
    }
};

} // namespace

struct LetturaRighe::Stato {
    QString percorso;
    Scrittura modello;         // what every reading reads of a card
    qint64 schede = 0;         // the room made, in cards
    int fili = 1;              // threads reading at once
    std::shared_ptr<Scrittura> scrittura; // the present reading's
    std::optional<storage::PartsScan> scansione;
    std::optional<RigheElenco> date; // once righe() has given them

    // Makes room for every card counted and starts the scan: each run
    // writes its rows in its own part of that room.
    void avvia()
    {
        scrittura = std::make_shared<Scrittura>();
        Scrittura &w = *scrittura;
        w.tipo = modello.tipo;
        w.posti = modello.posti;
        w.byteRiga = modello.byteRiga;
        w.moviDentro = modello.moviDentro;
        w.parti = modello.parti;
        w.celle->riserva(schede, w.byteRiga);
        w.proprie.resize(size_t(w.parti));
        w.tratti.assign(platform::copySlots(w.parti), std::nullopt);
        w.oltre.assign(platform::copySlots(w.parti), 0);
        scansione.reset();
        scansione.emplace(
            percorso, kLayoutArticolo, w.parti,
            [scrittura = scrittura](const storage::ScanPart &p, QByteArrayView blocco, qint64 primo) {
                scrittura->visita(p, blocco, primo);
            },
            storage::PartsScan::Raced{}, fili);
    }
    // The last card of a run read past the room, of the copies read first.
    qint64 oltre() const
    {
        qint64 ultima = 0;
        for (int i = 0; i < scrittura->parti; ++i)
            ultima = std::max(ultima, scrittura->oltre[platform::copySlot(scrittura->parti, i, scansione->copyRead(i))]);
        return ultima;
    }
    // The rows of the copies read first, in file order, joined where they
    // lie: the copies 0 in the one room, the copies 1 in rooms of their own,
    // which the list keeps. A helper may still write its copy of a run in
    // the one room, in a part the list never reads.
    std::shared_ptr<CelleElenco> unite()
    {
        Scrittura &w = *scrittura;
        std::vector<CelleElenco::Tratto> fatti;
        std::vector<std::unique_ptr<CelleElenco>> proprie;
        for (int i = 0; i < w.parti; ++i) {
            const int copia = scansione->copyRead(i);
            if (const std::optional<CelleElenco::Tratto> &t = w.tratti[platform::copySlot(w.parti, i, copia)])
                fatti.push_back(*t);
            if (copia != 0 && w.proprie[size_t(i)])
                proprie.push_back(std::move(w.proprie[size_t(i)]));
        }
        w.celle->unisci(fatti, std::move(proprie));
        return w.celle;
    }
};

LetturaRighe::LetturaRighe(const QString &percorso, const CampiElenco &campi,
                           const std::optional<QString> &tipologia)
    : d(std::make_unique<Stato>())
{
    d->percorso = percorso;
    Scrittura &m = d->modello;
    for (int c = 0; c < kColonneElenco; ++c) {
        const storage::FieldDef &f = m.posti[size_t(c)] = kLayoutArticolo.field(campi[size_t(c)]);
        m.byteRiga += f.width;
        m.moviDentro = m.moviDentro && f.offset + f.width + 15 <= kLayoutArticolo.length;
    }
    {
        // Opening the archive creates a missing file empty, as every opening
        // of the article file does.
        storage::RecordArchive a(percorso, kLayoutArticolo);
        if (a.open())
            d->schede = a.count();
    }
    if (tipologia)
        m.tipo.emplace(*tipologia, storage::KeyMatch::Whole);
    // The file is read in runs at once by as many threads as
    // storage::scanParts gives, in twice as many runs: the calling thread,
    // busy meanwhile, comes late, and then shares what is left in smaller
    // runs.
    d->fili = storage::scanParts(QFileInfo(percorso).size());
    m.parti = 2 * d->fili;
    d->avvia();
}

LetturaRighe::~LetturaRighe() = default;

RigheElenco LetturaRighe::righe()
{
    if (d->date)
        return *d->date;
    bool letto = d->scansione->finish();
    // A file grown since it was counted is read again, with room for it.
    for (qint64 ultima = d->oltre(); letto && ultima > d->schede; ultima = d->oltre()) {
        d->schede = ultima;
        d->avvia();
        letto = d->scansione->finish();
    }
    std::shared_ptr<CelleElenco> celle = d->unite();
    RigheElenco &e = d->date.emplace();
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
