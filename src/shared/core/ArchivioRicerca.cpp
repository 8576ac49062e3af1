#include "shared/core/ArchivioRicerca.h"

#include "storage/RecordArchive.h"

#include <QFileInfo>
#include <algorithm>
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
template <class Righe>
struct alignas(64) Pezzo {
    Righe righe;
    bool previsto = false; // room made for the rest of the run's lines
};

inline void accoda(RigheRicerca &righe, RigheRicerca &&altre) { righe.accoda(altre); }
// Room for the lines of the rest of a run, at the rate of the first `lette`
// records (RigheRicerca::prevedi).
inline void prevedi(RigheRicerca &righe, qint64 lette, qint64 totali) { righe.prevedi(lette, totali); }

// Visits the records the criterion finds for `testoCasella`: the file is
// scanned in `parti` runs at once (0: as many as storage::scanParts gives),
// and riga(record, lines) writes a found record's line into its run's
// lines; those are then joined in file order. The first run writes in
// `out` as given (empty, perhaps with the memory of an earlier list), the
// others' lines are joined after its own. A missing file is created empty
// first. False when the file cannot be read, and no line.
template <class Righe, class Riga>
bool righeTrovate(const QString &path, const storage::RecordLayout &layout, const ChiaveRicerca &criterio,
                  const QString &testoCasella, int parti, Righe &out, Riga &&riga)
{
    creaSeManca(path, layout);
    const qint64 byte = QFileInfo(path).size();
    if (parti <= 0)
        parti = storage::scanParts(byte);
    std::vector<Pezzo<Righe>> pezzi(size_t(std::max(parti, 1)));
    pezzi.front().righe = std::move(out);
    const storage::KeyMatch chiave(testoCasella);
    const bool letto = storage::scanEachInParts(path, layout, parti, [&](const storage::ScanPart &p,
                                                                       const storage::RecordView &r) {
        if (!trovato(criterio, chiave, r))
            return;
        Pezzo<Righe> &pezzo = pezzi[size_t(p.index)];
        riga(r, pezzo.righe);
        // Past the first thousand records of a run, room for the lines of
        // the rest: the first run's room takes the whole file's.
        constexpr qint64 kCampione = 1000;
        if (const qint64 lette = r.number() - p.first + 1; !pezzo.previsto && lette >= kCampione) {
            pezzo.previsto = true;
            prevedi(pezzo.righe, lette, p.index == 0 ? byte / layout.length : p.last - p.first + 1);
        }
    });
    if (!letto)
        return false;
    out = std::move(pezzi.front().righe);
    for (size_t i = 1; i < pezzi.size(); ++i)
        accoda(out, std::move(pezzi[i].righe));
    return true;
}

} // namespace

ElencoRighe righeRicerca(const QString &path, const storage::RecordLayout &layout,
                         const ChiaveRicerca &criterio, const QString &testoCasella, int parti,
                         RigheRicerca spazio)
{
    ElencoRighe out;
    out.righe = std::move(spazio);
    out.righe.svuota();
    out.letto = righeTrovate(path, layout, criterio, testoCasella, parti, out.righe,
                             [&](const storage::RecordView &r, RigheRicerca &righe) {
                                 criterio.rigaByte(r, righe.testo());
                                 righe.chiudiRigaDel(r.number());
                             });
    out.righe.ordina();
    return out;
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
