#pragma once
// The data part of a search over a record file: the lines of the records a
// key finds, in file order or in the list's order, and the record a chosen
// line stands for, found again by rebuilding lines. Every search list of the
// program is built and recalled through these routines. No widgets here.
#include "shared/core/Ricerca.h"
#include "storage/RecordLayout.h"
#include "storage/RecordScan.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace shared {

// What a search reads of a criterion: the key field (1-based), whether it
// lists every record whose key is not blank instead of the records whose key
// begins with a typed text, and the line of a record.
struct ChiaveRicerca {
    int campoChiave = 1;
    bool tutti = false;
    std::function<QString(const storage::RecordView &record)> riga;
    // The same line in the code page's bytes, appended to `out`, for a
    // criterion whose lines are made of fields and plain ASCII texts (set
    // with rigaDaByte): its lists then keep the bytes, and a line becomes
    // text only when shown.
    std::function<void(const storage::RecordView &record, QByteArray &out)> rigaByte;
};

// Sets both line builders of a criterion from the one that writes bytes.
void rigaDaByte(ChiaveRicerca &criterio,
                std::function<void(const storage::RecordView &record, QByteArray &out)> rigaByte);

struct RisultatoRicerca {
    bool letto = true; // false when the file could not be read (no line then)
    QStringList righe;
};

// Opening a record file as the card windows and the year archive do creates
// it empty when it is missing.
void creaSeManca(const QString &path, const storage::RecordLayout &layout);

// The lines of the records the criterion finds for `testoCasella` (key
// beginning with it, without regard to case), in file order. A missing file
// is created empty first. A large file is scanned in runs at once (`parti`,
// 0 for the machine's choice: storage::scanParts), the runs' lines joined in
// file order.
RisultatoRicerca cercaRighe(const QString &path, const storage::RecordLayout &layout,
                            const ChiaveRicerca &criterio, const QString &testoCasella, int parti = 0);
// The same lines in the order the list shows them (ordinaRighe).
RisultatoRicerca elencoRicerca(const QString &path, const storage::RecordLayout &layout,
                               const ChiaveRicerca &criterio, const QString &testoCasella);

// The same list, kept as bytes when the criterion writes its lines so, and
// scanned the same way. Its bytes are written in the memory of `spazio` (a
// window's last list, RigheRicerca::svuota), grown only when they need more.
struct ElencoRighe {
    bool letto = true;
    RigheRicerca righe;
};
ElencoRighe righeRicerca(const QString &path, const storage::RecordLayout &layout,
                         const ChiaveRicerca &criterio, const QString &testoCasella, int parti = 0,
                         RigheRicerca spazio = RigheRicerca());

// The record whose rebuilt line equals `riga`, character for character: its
// number (0 for none, -1 when the file cannot be read) and its bytes. A line
// that ends with its record's number is checked against that record alone.
qint64 trovaRecord(const QString &path, const storage::RecordLayout &layout,
                   const ChiaveRicerca &criterio, const QString &riga, QByteArray *record);

// Which criterion filled a list, from the caption the search wrote over it:
// the first whose beginning in `inizi` the caption begins with, letter case
// counting; -1 for none (an empty beginning matches nothing).
int criterioDellaDidascalia(const QStringList &inizi, const QString &didascalia);

} // namespace shared
