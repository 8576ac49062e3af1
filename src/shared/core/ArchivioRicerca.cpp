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

// Visits the records the criterion finds for `testoCasella`, in file order;
// a missing file is created empty first. False when the file cannot be read.
template <class Trovato>
bool visitaTrovati(const QString &path, const storage::RecordLayout &layout, const ChiaveRicerca &criterio,
                   const QString &testoCasella, Trovato &&trovato)
{
    creaSeManca(path, layout);
    const storage::KeyMatch chiave(testoCasella);
    return storage::scanEach(path, layout, [&](const storage::RecordView &r) {
        const bool match = criterio.tutti ? !r.isBlank(criterio.campoChiave)
                                          : chiave.matches(r.fieldBytes(criterio.campoChiave));
        if (match)
            trovato(r);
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
                         const ChiaveRicerca &criterio, const QString &testoCasella)
{
    ElencoRighe out;
    if (!criterio.rigaByte) {
        RisultatoRicerca r = elencoRicerca(path, layout, criterio, testoCasella);
        out.letto = r.letto;
        out.righe = RigheRicerca::daTesti(std::move(r.righe));
        return out;
    }
    // Past the first thousand records, room for the lines of the rest.
    constexpr qint64 kCampione = 1000;
    const qint64 schede = QFileInfo(path).size() / layout.length;
    bool previsto = false;
    out.letto = visitaTrovati(path, layout, criterio, testoCasella, [&](const storage::RecordView &r) {
        criterio.rigaByte(r, out.righe.testo());
        out.righe.chiudiRiga();
        if (!previsto && r.number() >= kCampione) {
            previsto = true;
            out.righe.prevedi(r.number(), schede);
        }
    });
    if (!out.letto)
        out.righe.svuota();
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
