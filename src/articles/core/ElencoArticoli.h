#pragma once
// The data of the inventory and price-list windows: the rows read from the
// article file (every card, or the cards of one type), and the inventory's
// total value. Plain functions on texts; no window here.
#include "platform/core/CellSource.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>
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
    int rows() const override { return int(m_fini.size() / kColonneElenco); }
    QString cell(int row, int column) const override;
    // Building: room for `righe` rows of cells at most `byteRiga` bytes long
    // together (a list grows without moving what it holds); then a row's
    // cells, left to right, each ended by chiudiCella.
    void riserva(qint64 righe, qint64 byteRiga);
    QByteArray &testo() { return m_byte; }
    void chiudiCella() { m_fini.push_back(quint32(m_byte.size())); }

private:
    QByteArray m_byte;
    std::vector<quint32> m_fini; // where each cell ends, row by row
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
RigheElenco caricaRighe(const QString &percorso, const CampiElenco &campi,
                        const std::optional<QString> &tipologia);

// " Ci sono  n  articoli in magazzino ".
QString testoConteggio(int righe);

// The total value of the value texts: their sum as plain number text, read
// back, rounded half up to two decimals, then with at least two decimals
// ("0,125" gives "0,13", none gives "0,00"). False (text untouched) at the
// first text that is not a number, an empty one included.
bool totaleValori(const QStringList &valori, QString *testo);

} // namespace articles
