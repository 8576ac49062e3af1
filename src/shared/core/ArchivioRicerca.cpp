#include "shared/core/ArchivioRicerca.h"

#include "storage/RecordArchive.h"

#include <QFileInfo>

namespace shared {

void creaSeManca(const QString &path, const storage::RecordLayout &layout)
{
    if (!QFileInfo::exists(path))
        storage::RecordArchive(path, layout).open();
}

RisultatoRicerca cercaRighe(const QString &path, const storage::RecordLayout &layout,
                            const ChiaveRicerca &criterio, const QString &testoCasella)
{
    RisultatoRicerca out;
    creaSeManca(path, layout);
    const storage::KeyMatch chiave(testoCasella);
    out.letto = storage::scanRecords(path, layout, [&](const storage::RecordView &r) {
        const bool match = criterio.tutti ? !r.isBlank(criterio.campoChiave)
                                          : chiave.matches(r.fieldBytes(criterio.campoChiave));
        if (match)
            out.righe.append(criterio.riga(r));
        return true;
    });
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
