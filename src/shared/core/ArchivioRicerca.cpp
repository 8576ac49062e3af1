#include "shared/core/ArchivioRicerca.h"

#include "storage/RecordArchive.h"

#include <QFileInfo>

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

// Visits the records the criterion finds for `testoCasella`, in file order;
// a missing file is created empty first. False when the file cannot be read.
template <class Visita>
bool visitaTrovati(const QString &path, const storage::RecordLayout &layout, const ChiaveRicerca &criterio,
                   const QString &testoCasella, Visita &&visita)
{
    creaSeManca(path, layout);
    const storage::KeyMatch chiave(testoCasella);
    return storage::scanEach(path, layout, [&](const storage::RecordView &r) {
        if (trovato(criterio, chiave, r))
            visita(r);
        return true;
    });
}

} // namespace

RisultatoRicerca cercaRighe(const QString &path, const storage::RecordLayout &layout,
                            const ChiaveRicerca &criterio, const QString &testoCasella)
{
    RisultatoRicerca out;
    out.letto = visitaTrovati(path, layout, criterio, testoCasella,
                              [&](const storage::RecordView &r) { out.righe.append(criterio.riga(r)); });
    if (!out.letto)
        out.righe.clear();
    return out;
}

RisultatoRicerca elencoRicerca(const QString &path, const storage::RecordLayout &layout,
                               const ChiaveRicerca &criterio, const QString &testoCasella)
{
    RisultatoRicerca out = cercaRighe(path, layout, criterio, testoCasella);
    ordinaRighe(out.righe);
    return out;
}

ElencoRighe righeRicerca(const QString &path, const storage::RecordLayout &layout,
                         const ChiaveRicerca &criterio, const QString &testoCasella, int parti)
{
    ElencoRighe out;
    if (!criterio.rigaByte) {
        RisultatoRicerca r = elencoRicerca(path, layout, criterio, testoCasella);
        out.letto = r.letto;
        out.righe = RigheRicerca::daTesti(std::move(r.righe));
        return out;
    }
    creaSeManca(path, layout);
    const qint64 schede = QFileInfo(path).size() / layout.length;
    if (parti <= 0)
        parti = storage::scanParts(QFileInfo(path).size());
    // Each run of the file writes its lines apart, on a cache line of its
    // own; the runs' lines are then joined in file order.
    struct alignas(64) Pezzo {
        RigheRicerca righe;
        bool previsto = false;
    };
    std::vector<Pezzo> pezzi(size_t(std::max(parti, 1)));
    const storage::KeyMatch chiave(testoCasella);
    out.letto = storage::scanEachInParts(path, layout, parti, [&](const storage::ScanPart &p,
                                                                  const storage::RecordView &r) {
        if (!trovato(criterio, chiave, r))
            return;
        Pezzo &pezzo = pezzi[size_t(p.index)];
        criterio.rigaByte(r, pezzo.righe.testo());
        pezzo.righe.chiudiRiga();
        // Past the first thousand records of a run, room for the lines of
        // the rest: the first run's room takes the whole file's.
        constexpr qint64 kCampione = 1000;
        if (const qint64 lette = r.number() - p.first + 1; !pezzo.previsto && lette >= kCampione) {
            pezzo.previsto = true;
            pezzo.righe.prevedi(lette, p.index == 0 ? schede : p.last - p.first + 1);
        }
    });
    if (!out.letto)
        return out;
    out.righe = std::move(pezzi.front().righe);
    for (size_t i = 1; i < pezzi.size(); ++i)
        out.righe.accoda(pezzi[i].righe);
    out.righe.ordina();
    return out;
}

namespace {

// The record number a line ends with ("  (Rec. 12)"), 0 when it has none.
qint64 numeroInFondo(const QString &riga)
{
    static const QLatin1String tag("  (Rec. ");
    if (!riga.endsWith(u')'))
        return 0;
    const qsizetype at = riga.lastIndexOf(tag);
    if (at < 0)
        return 0;
    bool ok = false;
    const qint64 n = riga.mid(at + tag.size(), riga.size() - at - tag.size() - 1).toLongLong(&ok);
    return ok ? n : 0;
}

} // namespace

qint64 trovaRecord(const QString &path, const storage::RecordLayout &layout,
                   const ChiaveRicerca &criterio, const QString &riga, QByteArray *record)
{
    // Every line ends with its record's number, so only that record can
    // rebuild the same line: read it alone, and rebuild it to be sure. When
    // it no longer gives the line, no other record can.
    if (const qint64 n = numeroInFondo(riga); n > 0) {
        storage::RecordArchive a(path, layout);
        if (!a.openReadOnly())
            return QFileInfo::exists(path) ? -1 : 0;
        if (n > a.count())
            return 0;
        const QByteArray rec = a.readBytes(n);
        if (rec.isEmpty())
            return -1;
        if (criterio.riga(storage::RecordView(rec, layout, n)) != riga)
            return 0;
        *record = rec;
        return n;
    }
    qint64 found = 0;
    const bool letto = storage::scanRecords(path, layout, [&](const storage::RecordView &r) {
        if (criterio.riga(r) != riga)
            return true;
        found = r.number();
        *record = r.bytes().toByteArray();
        return false;
    });
    return letto ? found : -1;
}

int criterioDellaDidascalia(const QStringList &inizi, const QString &didascalia)
{
    for (int i = 0; i < inizi.size(); ++i)
        if (!inizi.at(i).isEmpty() && didascalia.startsWith(inizi.at(i)))
            return i;
    return -1;
}

} // namespace shared
