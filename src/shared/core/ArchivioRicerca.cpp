#include "shared/core/ArchivioRicerca.h"

#include "storage/RecordArchive.h"

#include <QFileInfo>
#include <algorithm>
#include <optional>
#include <vector>

namespace shared {

void creaSeManca(const QString &path, const storage::RecordLayout &layout)
{
    if (!QFileInfo::exists(path))
        storage::RecordArchive(path, layout).open();
}

void rigaDaByte(ChiaveRicerca &criterio,
                std::function<void(const storage::RecordView &record, QByteArray &out)> rigaByte)
{
    criterio.riga = [rigaByte](const storage::RecordView &r) {
        return testoRiga([&](QByteArray &riga) { rigaByte(r, riga); });
    };
    criterio.rigaByte = std::move(rigaByte);
}

namespace {

// Whether the criterion finds the record for the key.
inline bool trovato(const ChiaveRicerca &criterio, const storage::KeyMatch &chiave, const storage::RecordView &r)
{
    return criterio.tutti ? !r.isBlank(criterio.campoChiave) : chiave.matches(r.fieldBytes(criterio.campoChiave));
}

// The lines of one run of a scan in runs, each run's on a cache line of its
// own (the runs write at the same time).
struct alignas(64) Pezzo {
    RigheRicerca righe;
    bool previsto = false; // room made for the rest of the run's lines
};

} // namespace

struct LetturaRicerca::Stato {
    const storage::RecordLayout &layout;
    const ChiaveRicerca criterio;
    const storage::KeyMatch chiave;
    const qint64 byte;
    std::vector<Pezzo> pezzi;
    // After what its runs write: destroyed, and so waited for, before it.
    std::optional<storage::PartsScan> scansione;
    bool dato = false; // righe() has given the list

    Stato(const QString &path, const storage::RecordLayout &layout, const ChiaveRicerca &criterio,
          const QString &testoCasella)
        : layout(layout), criterio(criterio), chiave(testoCasella), byte(QFileInfo(path).size())
    {
    }

    // A block of run `p`: each found record's line written in the run's
    // lines; a run read to its end put in order.
    void visita(const storage::ScanPart &p, QByteArrayView blocco, qint64 n)
    {
        Pezzo &pezzo = pezzi[size_t(p.index)];
        const qsizetype lunghezza = layout.length;
        const qsizetype prima = pezzo.righe.size();
        for (qsizetype at = 0; at < blocco.size(); at += lunghezza, ++n) {
            const storage::RecordView r(blocco.sliced(at, lunghezza), layout, n);
            if (!trovato(criterio, chiave, r))
                continue;
            criterio.rigaByte(r, pezzo.righe.testo());
            pezzo.righe.chiudiRigaDel(n);
            // Past the first thousand records of a run, room for the lines
            // of the rest: the first run's room takes the whole file's.
            constexpr qint64 kCampione = 1000;
            if (const qint64 lette = n - p.first + 1; !pezzo.previsto && lette >= kCampione) {
                pezzo.previsto = true;
                pezzo.righe.prevedi(lette, p.index == 0 ? byte / layout.length : p.last - p.first + 1);
            }
        }
        // The block's lines measured while they are at hand.
        pezzo.righe.misura(prima);
        // A run read to its end is put in the list's order at once, by the
        // thread that read it, while the other runs are still being read.
        if (n > p.last && criterio.nellOrdine) {
            if (pezzi.size() > 1)
                pezzo.righe.ordinaPerUnire();
            else
                pezzo.righe.ordina();
        }
    }
};

LetturaRicerca::LetturaRicerca(const QString &path, const storage::RecordLayout &layout,
                               const ChiaveRicerca &criterio, const QString &testoCasella, int parti,
                               RigheRicerca spazio, const platform::CodePageAdvances *avanzamenti)
{
    creaSeManca(path, layout);
    d = std::make_unique<Stato>(path, layout, criterio, testoCasella);
    if (parti <= 0)
        parti = storage::scanParts(d->byte);
    // The file is scanned in `parti` runs at once, each found record's line
    // written in its run's lines. The first run writes in the memory given
    // (an earlier list's, emptied), the others in the memory of that list's
    // own runs; the others' lines are joined after the first's.
    std::vector<Pezzo> &pezzi = d->pezzi;
    pezzi.resize(size_t(std::max(parti, 1)));
    std::vector<RigheRicerca> corse = spazio.prendiCorse();
    for (size_t i = 1; i < pezzi.size() && i <= corse.size(); ++i)
        pezzi[i].righe = std::move(corse[i - 1]);
    pezzi.front().righe = std::move(spazio);
    pezzi.front().righe.svuota();
    for (Pezzo &pezzo : pezzi)
        pezzo.righe.misuraCon(avanzamenti);
    d->scansione.emplace(path, layout, parti,
                         [s = d.get()](const storage::ScanPart &p, QByteArrayView blocco, qint64 n) {
        s->visita(p, blocco, n);
    });
}

LetturaRicerca::~LetturaRicerca() = default;

ElencoRighe LetturaRicerca::righe()
{
    ElencoRighe out;
    if (d->dato)
        return out;
    d->dato = true;
    out.letto = d->scansione->finish();
    std::vector<Pezzo> &pezzi = d->pezzi;
    out.righe = std::move(pezzi.front().righe);
    if (!out.letto) {
        // No line of a file that could not be read.
        out.righe.svuota();
        return out;
    }
    std::vector<RigheRicerca> altre;
    altre.reserve(pezzi.size() - 1);
    for (size_t i = 1; i < pezzi.size(); ++i)
        altre.push_back(std::move(pezzi[i].righe));
    if (d->criterio.nellOrdine)
        out.righe.unisciOrdinate(altre);
    else
        out.righe.accodaCorse(altre);
    return out;
}

ElencoRighe righeRicerca(const QString &path, const storage::RecordLayout &layout,
                         const ChiaveRicerca &criterio, const QString &testoCasella, int parti,
                         RigheRicerca spazio, const platform::CodePageAdvances *avanzamenti)
{
    return LetturaRicerca(path, layout, criterio, testoCasella, parti, std::move(spazio), avanzamenti).righe();
}

qint64 recordDellaRiga(const QString &path, const storage::RecordLayout &layout,
                       const ChiaveRicerca &criterio, qint64 n, const QString &riga, QByteArray *record)
{
    storage::RecordArchive a(path, layout);
    if (!a.openReadOnly())
        return QFileInfo::exists(path) ? -1 : 0;
    if (n < 1 || n > a.count())
        return 0;
    const QByteArray rec = a.readBytes(n);
    if (rec.isEmpty())
        return -1;
    if (criterio.riga(storage::RecordView(rec, layout, n)) != riga)
        return 0;
    *record = rec;
    return n;
}

} // namespace shared
