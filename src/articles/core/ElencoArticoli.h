#pragma once
// The data of the inventory and price-list windows: the rows read from the
// article file (every card, or the cards of one type), and the inventory's
// total value. Plain functions on texts; no window here.
#include "platform/core/CellSource.h"
#include "storage/Fields.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace articles {

inline constexpr int kColonneElenco = 5;

// The fields a list shows, left to right (RecordArticolo field numbers).
using CampiElenco = std::array<int, kColonneElenco>;
// Code, description, unit cost, stock, value.
CampiElenco campiInventario();
// Code, description, retail price, stock, discount.
CampiElenco campiListino();

// The rows' cells: each field as stored without the blanks at its ends,
// kept as the file's bytes in one block, made text when asked for.
class CelleElenco : public platform::CellSource {
public:
    int rows() const override { return int(m_celle / kColonneElenco); }
    QString cell(int row, int column) const override;
    // Building: room for `righe` rows of cells at most `byteRiga` bytes long
    // together; then each row by posto(byteRiga), its cells' bytes written
    // one after the other from there, each cell ended by chiudiCella with
    // the end of its bytes. The room grows when the rows are more than
    // reserved, so `righe` is a guess, never a limit.
    void riserva(qint64 righe, qint64 byteRiga);
    char *posto(qint64 byteRiga)
    {
        if (m_celle + kColonneElenco > m_postiFini || m_usati + byteRiga > m_byte.size())
            cresci(byteRiga);
        return m_byte.data() + m_usati;
    }
    void chiudiCella(const char *fine)
    {
        m_usati = fine - m_byte.constData();
        m_fini[m_celle++] = quint32(m_usati);
    }
    // Building in runs read at once, on cells still empty: after riserva,
    // each run of rows `da` to `a` (from 0, `a` past its last) writes its
    // own rows through a Tratto made for it, as posto and chiudiCella do
    // above, and may skip rows; then unisci() joins the runs' rows, in the
    // runs' order, their bytes left where they were written. A run's room
    // does not grow: tratto() gives none for rows past the room reserved.
    class Tratto {
    public:
        char *posto() const { return m_byte + m_usati; }
        void chiudiCella(const char *fine)
        {
            m_usati = fine - m_byte;
            m_fini[m_celle++] = quint32(m_usati);
        }
        // A card's `campi` as one row of cells, each field's bytes without
        // the blanks at its ends; `byteRiga` is the fields' widths together.
        // `leggibili`: every field ends 15 bytes or more before the card.
        void scriviRiga(const char *scheda, std::span<const storage::FieldDef> campi, qint64 byteRiga,
                        bool leggibili);

    private:
        friend class CelleElenco;
        char *m_byte = nullptr;
        quint32 *m_fini = nullptr; // the run's first row's
        qint64 m_da = 0;           // the run's first row
        qint64 m_inizio = 0;       // where its bytes begin
        qint64 m_fine = 0;         // where its room ends
        qint64 m_usati = 0;
        size_t m_celle = 0;
    };
    std::optional<Tratto> tratto(qint64 da, qint64 a, qint64 byteRiga);
    // Joins the runs' rows: those of runs written in this room and those of
    // runs written in rooms of their own (`altrove`, kept with these cells
    // from then on), read where they lie, nothing moved or copied. Only the
    // parts of this room that `tratti` cover are read from then on: a run
    // left out may still be written in its part. The cells are then only
    // read (no posto).
    void unisci(std::vector<Tratto> &tratti, std::vector<std::unique_ptr<CelleElenco>> altrove = {});

private:
    void cresci(qint64 byteRiga);
    QByteArray m_byte; // its size is the room; the cells lie in the first m_usati bytes
    qint64 m_usati = 0;
    // Where each cell ends, row by row: m_celle of them, room for m_postiFini.
    std::unique_ptr<quint32[]> m_fini;
    size_t m_celle = 0;
    size_t m_postiFini = 0;
    // After unisci, the runs' cells where each run wrote them: from cell
    // `cella` on, each cell's end at fini[k] in `byte`, the first's start
    // at `inizio`.
    struct Pezzo {
        size_t cella;
        const char *byte;
        const quint32 *fini;
        quint32 inizio;
    };
    std::vector<Pezzo> m_pezzi;
    std::vector<std::unique_ptr<CelleElenco>> m_altrove; // the rooms pieces lie in, this one's aside
};

struct RigheElenco {
    // The cells of the rows, shared with the lists that show them.
    std::shared_ptr<const CelleElenco> celle = std::make_shared<CelleElenco>();
    // One column as texts, top to bottom: colonne[c].
    struct Colonne {
        const RigheElenco *elenco;
        QStringList operator[](size_t c) const;
    };
    Colonne colonne{this};
    // False when the file could not be read (then there are no rows).
    bool letto = true;
    int righe() const { return celle->rows(); }

    RigheElenco() = default;
    RigheElenco(const RigheElenco &o) : celle(o.celle), letto(o.letto) {}
    RigheElenco &operator=(const RigheElenco &o)
    {
        celle = o.celle;
        letto = o.letto;
        return *this;
    }
};

// The rows of the article file at `percorso`, in file order: every card, or
// with `tipologia` only the cards whose type equals it without regard to case
// and to blanks at either end (an empty type: the cards without one). Only
// whole cards are read; a missing file is created empty; a file that cannot
// be read gives no rows and `letto` false.
//
// Started now and given later: the file is counted (created when missing)
// at construction and its runs start on the scans' helper threads, while
// the calling thread goes on (building the window that shows them); righe()
// reads what is left on the calling thread, and again there what a helper
// holds unread (storage::PartsScan, raced: it waits for no helper), and
// gives the rows (the same rows when asked again); a helper still reading
// then writes in memory it keeps. Dropped before, it waits for the reading
// to end.
class LetturaRighe {
public:
    LetturaRighe(const QString &percorso, const CampiElenco &campi, const std::optional<QString> &tipologia);
    ~LetturaRighe();
    LetturaRighe(const LetturaRighe &) = delete;
    LetturaRighe &operator=(const LetturaRighe &) = delete;
    RigheElenco righe();

private:
    struct Stato;
    std::unique_ptr<Stato> d;
};

// " Ci sono  n  articoli in magazzino ".
QString testoConteggio(int righe);

// The total value of the value texts: their sum as plain number text, read
// back, rounded half up to two decimals, then with at least two decimals
// ("0,125" gives "0,13", none gives "0,00"). False (text untouched) at the
// first text that is not a number, an empty one included.
bool totaleValori(const QStringList &valori, QString *testo);

} // namespace articles
