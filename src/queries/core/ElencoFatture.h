#pragma once
// The data part of the invoice search over a year archive: a mode's list
// (read, lines, sort, numeric re-order) and the record a chosen line stands
// for. Each mode is a search criterion that lists every invoice whose key is
// not blank, scanned, sorted and recalled by the shared search routines.
#include "queries/core/RigheFatture.h"
#include "shared/core/ArchivioRicerca.h"

#include <QString>
#include <QStringList>

namespace queries {

// The search criterion of a mode: its key field, every invoice whose key is
// not blank, the mode's line.
shared::ChiaveRicerca criterioModo(Modo modo);

struct ElencoFatture {
    bool letto = true; // false: the archive could not be opened or read, no line
    bool ordinato = true; // false: the numeric re-ordering stopped at a number too large
    shared::RigheRicerca righe;
};
// Every whole record whose key is not blank gives its line; the lines are
// sorted without regard to case, and the number list put in numeric order
// (ordinaNumeriDaFile: the sort as text only when the numeric order needs it).
// A missing archive is created empty. The lines are kept as the code page's
// bytes, each made text only when asked for, written in the memory of
// `spazio` (the window's last list) when it has room; with `avanzamenti`
// (the advances of the list's font) the list keeps its widest lines, measured
// as the lines are made (shared::righeRicerca).
ElencoFatture elencoFatture(const QString &path, Modo modo, shared::RigheRicerca spazio = shared::RigheRicerca(),
                            const platform::CodePageAdvances *avanzamenti = nullptr);

// elencoFatture started now and given later (shared::LetturaRicerca): the
// archive's runs are read on the scans' helper threads while the calling
// thread builds the window; elenco() gives the list, once, waiting for no
// helper. Dropped before, it waits for the reading to end.
class LetturaFatture {
public:
    LetturaFatture(const QString &path, Modo modo, shared::RigheRicerca spazio = shared::RigheRicerca(),
                   const platform::CodePageAdvances *avanzamenti = nullptr);
    ElencoFatture elenco();

private:
    Modo m_modo;
    shared::LetturaRicerca m_lettura;
};

// Creates a missing archive empty (every opening of an archive does).
void preparaArchivio(const QString &path);

// Record `n`, the one a chosen line stands for, when its line in the mode is
// still `riga`, character for character: n; 0 when it no longer is (or is
// past the end), -1 when the archive cannot be read. Creates a missing
// archive empty.
qint64 fatturaDellaRiga(const QString &path, Modo modo, qint64 n, const QString &riga);

} // namespace queries
