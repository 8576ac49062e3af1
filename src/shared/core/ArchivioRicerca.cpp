#include "shared/core/ArchivioRicerca.h"

#include "platform/core/RunInParts.h"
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

// What the runs of a search read and write: kept by every thread that reads
// a run, since a helper held up by a busy desktop may still write its copy
// of a run after the search has taken the other (storage::PartsScan, raced).
struct Corse {
    Corse(const storage::RecordLayout &layout, const ChiaveRicerca &criterio, const QString &testoCasella,
          int parti)
        : layout(layout), criterio(criterio), chiave(testoCasella), parti(parti),
          pezzi(platform::copySlots(parti))
    {
    }
    const storage::RecordLayout &layout;
    const ChiaveRicerca criterio;
    const storage::KeyMatch chiave;
    const int parti;
    std::vector<Pezzo> pezzi; // each run's copy 0, then each run's copy 1

    Pezzo &pezzo(int corsa, int copia) { return pezzi[platform::copySlot(parti, corsa, copia)]; }

    // A block of run `p`: each found record's line written in the run's
    // lines; a run read to its end put in order.
    void visita(const storage::ScanPart &p, QByteArrayView blocco, qint64 n)
    {
        Pezzo &pezzo = this->pezzo(p.index, p.copy);
        const qsizetype lunghezza = layout.length;
        const qsizetype prima = pezzo.righe.size();
        for (qsizetype at = 0; at < blocco.size(); at += lunghezza, ++n) {
            const storage::RecordView r(blocco.sliced(at, lunghezza), layout, n);
            if (!trovato(criterio, chiave, r))
                continue;
            criterio.rigaByte(r, pezzo.righe.testo());
            pezzo.righe.chiudiRigaDel(n);
            // Past the first thousand records of a run, room for the lines
            // of the rest of the run (the runs' lines stay where they are
            // written).
            constexpr qint64 kCampione = 1000;
            if (const qint64 lette = n - p.first + 1; !pezzo.previsto && lette >= kCampione) {
                pezzo.previsto = true;
                pezzo.righe.prevedi(lette, p.last - p.first + 1);
            }
        }
        // The block's lines measured while they are at hand.
        pezzo.righe.misura(prima);
        // A run read to its end is put in the list's order at once, by the
        // thread that read it, while the other runs are still being read.
        if (n > p.last && criterio.nellOrdine) {
            if (parti > 1)
                pezzo.righe.ordinaPerUnire();
            else
                pezzo.righe.ordina();
        }
    }
};

} // namespace

struct LetturaRicerca::Stato {
    std::shared_ptr<Corse> corse;
    std::optional<storage::PartsScan> scansione;
    bool dato = false; // righe() has given the list
};

LetturaRicerca::LetturaRicerca(const QString &path, const storage::RecordLayout &layout,
                               const ChiaveRicerca &criterio, const QString &testoCasella, int parti,
                               RigheRicerca spazio, const platform::CodePageAdvances *avanzamenti)
    : d(std::make_unique<Stato>())
{
    creaSeManca(path, layout);
    if (parti <= 0)
        parti = storage::scanParts(QFileInfo(path).size());
    d->corse = std::make_shared<Corse>(layout, criterio, testoCasella, std::max(parti, 1));
    // The file is scanned in `parti` runs at once, each found record's line
    // written in its run's lines. The first run writes in the memory given
    // (an earlier list's, emptied), the others in the memory of that list's
    // own runs; the others' lines follow the first's, each run's in its
    // own memory.
    Corse &c = *d->corse;
    std::vector<RigheRicerca> corse = spazio.prendiCorse();
    for (int i = 1; i < c.parti && size_t(i) <= corse.size(); ++i)
        c.pezzo(i, 0).righe = std::move(corse[size_t(i) - 1]);
    c.pezzo(0, 0).righe = std::move(spazio);
    c.pezzo(0, 0).righe.svuota();
    for (Pezzo &pezzo : c.pezzi)
        pezzo.righe.misuraCon(avanzamenti);
    d->scansione.emplace(
        path, layout, c.parti,
        [corse = d->corse](const storage::ScanPart &p, QByteArrayView blocco, qint64 n) {
            corse->visita(p, blocco, n);
        },
        storage::PartsScan::Raced{});
}

LetturaRicerca::~LetturaRicerca() = default;

ElencoRighe LetturaRicerca::righe()
{
    ElencoRighe out;
    if (d->dato)
        return out;
    d->dato = true;
    out.letto = d->scansione->finish();
    // Each run's lines are the copy read first; the other copy of a run may
    // still be written by a helper, and is left to it.
    Corse &c = *d->corse;
    const auto corsa = [&](int i) -> RigheRicerca & { return c.pezzo(i, d->scansione->copyRead(i)).righe; };
    out.righe = std::move(corsa(0));
    if (!out.letto) {
        // No line of a file that could not be read.
        out.righe.svuota();
        return out;
    }
    std::vector<RigheRicerca> altre;
    altre.reserve(size_t(c.parti) - 1);
    for (int i = 1; i < c.parti; ++i)
        altre.push_back(std::move(corsa(i)));
    if (c.criterio.nellOrdine)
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
