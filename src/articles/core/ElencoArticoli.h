#pragma once
// The data of the inventory and price-list windows: the rows read from the
// article file (every card, or the cards of one type), and the inventory's
// total value. Plain functions on texts; no window here.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace articles {

inline constexpr int kColonneElenco = 5;

// The fields a list shows, left to right (RecordArticolo field numbers).
using CampiElenco = std::array<int, kColonneElenco>;
// Code, description, unit cost, stock, value.
CampiElenco campiInventario();
// Code, description, retail price, stock, discount.
CampiElenco campiListino();

struct RigheElenco {
    // Each field as stored without the blanks at its ends, one list per column.
    std::array<QStringList, kColonneElenco> colonne;
    // False when the file could not be read (then there are no rows).
    bool letto = true;
    int righe() const { return int(colonne[0].size()); }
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
