#pragma once
// The spreadsheet export's plain part: the 20 column headers and the cell
// texts of one stored invoice, in the columns A to T.
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>

namespace queries {

inline constexpr int kColonneEsportate = 20;

// Row 1, columns A to T.
const QStringList &intestazioniEsportazione();

// The cell texts of a record, A to T, in one text: cella(c) is column c's.
// A text starting with the apostrophe mark goes in as a text cell, without
// the mark; the others as they come.
struct RigaEsportata {
    QString testo;
    std::array<int, kColonneEsportate + 1> bordi{};
    QStringView cella(int c) const
    {
        return QStringView(testo).sliced(bordi[size_t(c)], bordi[size_t(c) + 1] - bordi[size_t(c)]);
    }
};
RigaEsportata rigaEsportata(QByteArrayView record);
// The same as separate texts.
QStringList celleFattura(QByteArrayView record);

// How a cell goes into the sheet.
struct Cella {
    enum Tipo { Testo, Numero } tipo = Testo;
    QString testo; // without the apostrophe mark
    double numero = 0;
};
// Column A (index 0) is a number only when it is a plain whole number: "0",
// or up to 15 digits without a leading zero. Any other text (a mark, "1/2024",
// "007", "1E3", "=A1") stays text, so nothing becomes a formula or a date.
// Every other column is text, its mark removed.
Cella cellaDa(int colonna, QStringView testo);

} // namespace queries
