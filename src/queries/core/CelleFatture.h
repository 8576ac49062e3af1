#pragma once
// The spreadsheet export's plain part: the 20 column headers, and the cells
// of stored invoices in the columns A to T.
#include "shared/core/Ricerca.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

namespace queries {

inline constexpr int kColonneEsportate = 20;

// Row 1, columns A to T.
const QStringList &intestazioniEsportazione();

// The cells A to T of stored invoices, a row for each, kept as the code
// page's bytes in one block (a byte to a character) and made text only when
// asked for. A cell starting with the apostrophe mark goes in as a text cell,
// without the mark; the others as they come.
class RigheEsportate {
public:
    qsizetype size() const { return m_celle.size() / kColonneEsportate; }
    bool isEmpty() const { return m_celle.isEmpty(); }
    QByteArrayView cella(qsizetype riga, int colonna) const
    {
        return m_celle.inFileOrder(riga * kColonneEsportate + colonna);
    }
    // Appends the row of a stored invoice.
    void aggiungi(QByteArrayView record);
    // The rows of the other runs of one scan (`altre`, in file order after
    // these) after these, each run's rows kept where they were written.
    void accodaCorse(std::vector<RigheEsportate> &altre)
    {
        std::vector<shared::RigheRicerca> celle;
        celle.reserve(altre.size());
        for (RigheEsportate &r : altre)
            celle.push_back(std::move(r.m_celle));
        altre.clear();
        m_celle.accodaCorse(celle);
    }
    // The first `lette` rows of `totali` are in: room for the rest at the
    // same rate.
    void prevedi(qint64 lette, qint64 totali)
    {
        m_celle.prevedi(lette * kColonneEsportate, totali * kColonneEsportate);
    }

private:
    shared::RigheRicerca m_celle; // a line for each cell, row after row
};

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
