#pragma once
// The plain part of the search windows: the lines' fields, the criterion
// caption, the count text and the one sort order of every search list
// (written in OrdineRighe.cpp; the line writer is ScritturaRiga.h's). The
// scan and the key match are storage's (storage/RecordScan.h). No widgets here.
#include "platform/core/PlainWidth.h"
#include "shared/core/ScritturaRiga.h"
#include "storage/RecordScan.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

namespace shared {

// What the whole of `totali` records will give, when the first `lette` gave
// `finora`: the same rate, and an eighth more for lines a little longer later
// on (`finora` for lette <= 0 or totali <= lette).
qint64 previsti(qint64 finora, qint64 lette, qint64 totali);

// The text of a line that `costruisci` builds in the code page's bytes.
QString testoRiga(const std::function<void(QByteArray &)> &costruisci);

// The criterion caption: the word and the key, the key's first 18 characters
// and "..." when it is longer.
QString didascaliaCriterio(const QString &parola, const QString &testoCasella);
// What a window says when a data file cannot be read: "Impossibile leggere il
// file di archivio." and what to check.
QString testoLetturaFallita();
// "n  RECORD TROVATI".
QString testoConteggio(qsizetype n);

// Sorts the lines of a list in the program's one order: Italian collation,
// without regard to case, numbers as text; keys computed once per line.
void ordinaRighe(QStringList &righe);
// The lines of a search list, kept as the code page's bytes in one block,
// and their list order: a line becomes text only when asked for, so a list
// of 50,000 lines holds no text for the lines never shown. A search keeps
// the record each line stands for beside it. The lines of a scan's other
// runs follow in those runs' own blocks, where they were written: joining
// them would copy every line once more, and a list's memory would have to
// hold the whole list in its first block besides the runs'.
class RigheRicerca {
public:
    qsizetype size() const { return qsizetype(m_fini.size()) + m_righeUnite; }
    bool isEmpty() const { return size() == 0; }
    // Line i in the list's order (the file's until ordina), as text.
    QString riga(qsizetype i) const;
    // Every line as text, in the list's order.
    QStringList testi() const;
    // Building: the bytes of a line are appended to testo(), then chiudiRiga().
    QByteArray &testo() { return m_byte; }
    void chiudiRiga();
    // The same, the line ending at `fine` in testo(): for the lines that a
    // ScritturaRiga writing on testo() has written so far (ScritturaRiga::scritti).
    void chiudiRiga(qsizetype fine) { m_fini.push_back(quint32(fine)); }
    // The same for the line of record `record` of the file searched.
    void chiudiRigaDel(qint64 record)
    {
        chiudiRiga();
        m_record.push_back(quint32(record));
    }
    // The record line i of the list stands for (in the list's order); 0 for
    // a line of no record.
    qint64 record(qsizetype i) const;
    // The lines of the first `lette` records of `totali` are in: makes room
    // for the rest at the same rate, so that a long list is not copied
    // again each time it doubles.
    void prevedi(qint64 lette, qint64 totali);
    // Puts the lines in the list's order (ordinaRighe's).
    void ordina();
    // The same for one run of a scan in runs, keeping what the merge of the
    // runs (unisciOrdinate) reads of each line: its first ranks.
    void ordinaPerUnire();
    // The lines of the other runs of one scan (`altre`, in file order after
    // these), each run put in order by ordinaPerUnire, as these: joined after
    // these and put in the list's order by merging the runs' orders, the
    // order ordina gives the joined lines, on several processors at once.
    // Runs with a line whose place only the collation can tell are joined
    // and sorted whole. `altre` is left empty: the runs are kept whole with
    // these lines, their lines where they lie (accodaCorse).
    void unisciOrdinate(std::vector<RigheRicerca> &altre);
    // The lines of the other runs of one scan (`altre`, in file order after
    // these), none put in order: joined after these, in file order, each
    // run kept whole in the list, its lines not copied. `altre` is left
    // empty.
    void accodaCorse(std::vector<RigheRicerca> &altre);
    // Empties the list and gives the memory of the other runs its scan
    // used, emptied: the next scan built in this list's memory writes its
    // other runs there, so that the helper threads' blocks too serve search
    // after search instead of being taken anew, scattered, each time.
    std::vector<RigheRicerca> prendiCorse();
    // Empties the list and keeps its memory, for the next list built in it:
    // a window's lists, one after another, are written in the same blocks,
    // grown only for a longer list, instead of each in new ones.
    void svuota();
    // Line i in the order it was added, as bytes.
    QByteArrayView inFileOrder(qsizetype i) const;
    // The bytes of every line in the order added, a block of lines at a
    // time: this list's own, then each joined run's.
    template <class Visita>
    void perBlocchi(Visita &&visita) const
    {
        const auto blocco = [&](const RigheRicerca &r) {
            if (!r.m_fini.empty())
                visita(QByteArrayView(r.m_byte.constData(), qsizetype(r.m_fini.back())));
        };
        blocco(*this);
        for (const RigheRicerca &r : m_unite)
            blocco(r);
    }
    // Line i in the list's order, as bytes (a list of bytes only).
    QByteArrayView inListOrder(qsizetype i) const { return inFileOrder(m_ordine.empty() ? i : m_ordine[size_t(i)]); }
    // A new list order: its line k is line nuovo[k] of the present one (a
    // list of bytes only).
    void riordina(const std::vector<int> &nuovo);

    // The lines that could be the list's widest shown in a font, measured
    // as they are made: from now on the lines are measured through
    // `avanzamenti` (the font's advances, platform/WidestRow.h's
    // codePageAdvances; nullptr: not measured), the widest so far forgotten.
    void misuraCon(const platform::CodePageAdvances *avanzamenti);
    // Measures the lines from line `da` (in the order added) to the last.
    void misura(qsizetype da);
    // The widest lines, numbered in the order added, when every line was
    // measured through `avanzamenti` and had an advance for each character;
    // nullptr otherwise. Joined runs (unisciOrdinate, accodaCorse)
    // keep their widest lines.
    const platform::WidestRows *piuLarghe(const platform::CodePageAdvances *avanzamenti) const;

private:
    QByteArray m_byte;
    std::vector<quint32> m_fini;  // where each line ends in m_byte
    std::vector<int> m_ordine;    // the list's order; empty for the file's
    std::vector<quint32> m_record; // each line's record, in the order added; empty for none
    // Put in order by ordinaPerUnire with no line whose place only the
    // collation can tell: its order merges, each line's first 8 ranks (a
    // word, as prefisso writes them) in m_ranghi, in the list's order.
    bool m_unibile = false;
    std::vector<quint64> m_ranghi;
    // The runs joined after these lines, whole (accodaCorse), and where each
    // one's lines begin among the list's; their lines, counted.
    std::vector<RigheRicerca> m_unite;
    std::vector<qsizetype> m_inizi;
    qsizetype m_righeUnite = 0;
    std::vector<RigheRicerca> m_corse; // the joined runs once emptied (prendiCorse)
    const platform::CodePageAdvances *m_avanzamenti = nullptr; // the lines measured through it
    platform::WidestRows m_larghe;                             // the widest lines so far
    // The lines that hold line i (in the order added): these or a joined
    // run's, and its place there.
    std::pair<const RigheRicerca *, qsizetype> dove(qsizetype i) const;
    // The widest lines of `altra`, whose first line is line `prima` here.
    void uniscoLarghe(const RigheRicerca &altra, qsizetype prima);
    friend class UnioneCorse;
};

// Whether a line begins with `inizio` without regard to case.
bool iniziaCon(const QString &riga, const QString &inizio);
// The first line, from the top, that begins with `inizio` without regard to
// case; -1 for none or for an empty text.
int primaRigaCheIniziaCon(const QStringList &righe, const QString &inizio);
int primaRigaCheIniziaCon(const RigheRicerca &righe, const QString &inizio);

} // namespace shared
