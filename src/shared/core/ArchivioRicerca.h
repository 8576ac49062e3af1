#pragma once
// The data part of a search over a record file: the lines of the records a
// key finds, in the list's order, each beside its record's number, and the
// record a chosen line stands for, read again and checked against its line.
// Every search list of the program is built and recalled through these
// routines. No widgets here.
#include "shared/core/Ricerca.h"
#include "storage/RecordLayout.h"
#include "storage/RecordScan.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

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
    // False: the lines are given in file order, for a caller that puts them
    // in an order of its own (the search's sort is not done for nothing).
    bool nellOrdine = true;
};

// Sets both line builders of a criterion from the one that writes bytes.
void rigaDaByte(ChiaveRicerca &criterio,
                std::function<void(const storage::RecordView &record, QByteArray &out)> rigaByte);

// Opening a record file as the card windows and the year archive do creates
// it empty when it is missing.
void creaSeManca(const QString &path, const storage::RecordLayout &layout);

// The lines of the records the criterion (one made with rigaDaByte) finds
// for `testoCasella` (key beginning with it, without regard to case), kept as
// bytes beside their records' numbers, in the list's order (ordinaRighe's;
// in file order for a criterion that is not nellOrdine).
// A missing file is created empty first. A large file is scanned in runs at
// once (`parti`, 0 for the machine's choice: storage::scanParts), each run's
// lines put in order as soon as it is read, the runs then joined in file
// order and their orders merged (RigheRicerca::unisciOrdinate).
// Its bytes are written in the memory of `spazio` (a window's last list,
// RigheRicerca::svuota), grown only when they need more. With `avanzamenti`
// (the advances of the font the list is shown in), each run measures its
// lines as it writes them, and the list keeps its widest lines
// (RigheRicerca::piuLarghe).
struct ElencoRighe {
    bool letto = true;
    RigheRicerca righe;
};
ElencoRighe righeRicerca(const QString &path, const storage::RecordLayout &layout,
                         const ChiaveRicerca &criterio, const QString &testoCasella, int parti = 0,
                         RigheRicerca spazio = RigheRicerca(),
                         const platform::CodePageAdvances *avanzamenti = nullptr);

// righeRicerca started now and finished later: the file is created when
// missing and its runs start on the scans' helper threads at construction,
// while the calling thread goes on (building the window that shows the
// list); righe() reads the runs still untaken on the calling thread, waits
// for none (storage::PartsScan, raced: a run a helper holds unfinished is
// read again on the calling thread) and gives the list, as righeRicerca does
// (once: asked again, it gives no line). A helper held up past righe()
// writes in memory of its own, kept by that helper. Dropped before righe(),
// it waits for every run to be read: nothing is read once it is gone.
class LetturaRicerca {
public:
    LetturaRicerca(const QString &path, const storage::RecordLayout &layout, const ChiaveRicerca &criterio,
                   const QString &testoCasella, int parti = 0, RigheRicerca spazio = RigheRicerca(),
                   const platform::CodePageAdvances *avanzamenti = nullptr);
    ~LetturaRicerca();
    LetturaRicerca(const LetturaRicerca &) = delete;
    LetturaRicerca &operator=(const LetturaRicerca &) = delete;
    ElencoRighe righe();

private:
    struct Stato;
    std::unique_ptr<Stato> d;
};

// Record `n`, the one a chosen line `riga` stands for, when it still gives
// that line character for character: n, with its bytes; 0 when it no longer
// does (the file changed since the list was built) or is past the end, -1
// when the file cannot be read.
qint64 recordDellaRiga(const QString &path, const storage::RecordLayout &layout,
                       const ChiaveRicerca &criterio, qint64 n, const QString &riga, QByteArray *record);

} // namespace shared
