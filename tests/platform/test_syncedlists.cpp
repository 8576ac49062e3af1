// A table filled from cells made text only when asked for shows, gives and
// removes exactly what the same table filled with its texts does.
#include "platform/SyncedLists.h"

#include <QCoreApplication>
#include <QListView>
#include <QScrollBar>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Cells of a table of texts, counting how many were made.
class Celle : public platform::CellSource {
public:
    explicit Celle(std::vector<QStringList> colonne) : m_colonne(std::move(colonne)) {}
    int rows() const override { return int(m_colonne.at(0).size()); }
    QString cell(int row, int column) const override
    {
        ++fatte;
        return m_colonne.at(size_t(column)).at(row);
    }
    mutable int fatte = 0;

private:
    std::vector<QStringList> m_colonne;
};

void stessiDati(const platform::ColumnsModel &a, const platform::ColumnsModel &b, const char *dove)
{
    ASSERT_EQ(a.rowCount(), b.rowCount()) << dove;
    ASSERT_EQ(a.columnCount(), b.columnCount()) << dove;
    for (int r = 0; r < a.rowCount(); ++r)
        for (int c = 0; c < a.columnCount(); ++c)
            for (int ruolo : {int(Qt::DisplayRole), int(Qt::ToolTipRole), int(Qt::AccessibleTextRole),
                              int(Qt::EditRole)})
                EXPECT_EQ(a.data(a.index(r, c), ruolo), b.data(b.index(r, c), ruolo))
                    << dove << " row " << r << " column " << c << " role " << ruolo;
    for (int c = 0; c < a.columnCount(); ++c)
        EXPECT_EQ(a.column(c), b.column(c)) << dove << " column " << c;
}

TEST(ColumnsModel, CellsMadeOnDemandGiveWhatTheirTextsGive)
{
    const std::vector<QStringList> testi = {
        {"A01", "A02", "", "Città"}, {"Barolo", "", "Chianti", "Lambrusco"}, {"10,5", "4,25", "3", "-1"}};
    struct Caso {
        const char *nome;
        std::vector<int> rimosse; // rows removed one after the other
    };
    const Caso casi[] = {
        {"as filled", {}},
        {"first row removed", {0}},
        {"last, then middle rows removed", {3, 1}},
        {"every row removed", {0, 0, 0, 0}},
        {"a row past the end", {4}},
    };
    for (const Caso &k : casi) {
        platform::ColumnsModel conTesti, conCelle;
        conTesti.setColumns(testi);
        auto celle = std::make_shared<Celle>(testi);
        conCelle.setCells(celle, int(testi.size()));
        for (int r : k.rimosse) {
            conTesti.removeRow(r);
            conCelle.removeRow(r);
        }
        stessiDati(conCelle, conTesti, k.nome);
    }
}

TEST(ColumnsModel, OnlyTheCellsAskedForBecomeText)
{
    std::vector<QStringList> testi(3);
    for (int r = 0; r < 1000; ++r)
        for (QStringList &c : testi)
            c.append(QString::number(r));
    platform::ColumnsModel m;
    auto celle = std::make_shared<Celle>(testi);
    m.setCells(celle, 3);
    EXPECT_EQ(m.rowCount(), 1000);
    EXPECT_EQ(celle->fatte, 0);
    EXPECT_EQ(m.data(m.index(500, 1), Qt::DisplayRole).toString(), QStringLiteral("500"));
    EXPECT_EQ(celle->fatte, 1);
    EXPECT_EQ(m.column(2), testi[2]);
    EXPECT_EQ(celle->fatte, 1001);
    EXPECT_EQ(m.column(2), testi[2]); // made once
    EXPECT_EQ(celle->fatte, 1001);
    // Texts set afterwards replace the cells.
    m.setColumns({{"x"}, {"y"}});
    EXPECT_EQ(m.rowCount(), 1);
    EXPECT_EQ(m.data(m.index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("y"));
    EXPECT_EQ(m.data(m.index(0, 2), Qt::DisplayRole).toString(), QString());
}

} // namespace

namespace {

// A large table: the lists place their rows a batch at a time once shown.
// A row chosen before they have placed them all still comes into view in
// every list, at the same top row.
// The model gives an index only inside its table, top level, whatever it
// was filled with and after a row is taken out.
TEST(ColumnsModel, IndexesOnlyInsideTheTable)
{
    platform::ColumnsModel m;
    const auto dentro = [&](int r, int c) { return m.index(r, c).isValid(); };
    const auto verifica = [&](int righe, int colonne, const char *dove) {
        for (int r = -1; r <= righe; ++r)
            for (int c = -1; c <= colonne; ++c) {
                const bool atteso = r >= 0 && r < righe && c >= 0 && c < colonne;
                EXPECT_EQ(dentro(r, c), atteso) << dove << " " << r << "," << c;
                if (atteso) {
                    EXPECT_EQ(m.index(r, c).row(), r);
                    EXPECT_EQ(m.index(r, c).column(), c);
                    EXPECT_FALSE(m.index(0, 0, m.index(r, c)).isValid()) << dove;
                }
            }
    };
    verifica(0, 0, "empty");
    m.setColumns({{"a", "b", "c"}, {"d"}});
    verifica(3, 2, "texts");
    m.setCells(std::make_shared<Celle>(std::vector<QStringList>{{"a", "b"}, {"c", "d"}, {"e", "f"}}), 3);
    verifica(2, 3, "cells");
    m.removeRow(0);
    verifica(1, 3, "a row taken out");
}

TEST(SyncedLists, FarRowComesIntoViewBeforeEveryRowIsPlaced)
{
    const int righe = 10007;
    std::vector<QStringList> testi(3);
    for (int r = 0; r < righe; ++r)
        for (int c = 0; c < 3; ++c)
            testi[size_t(c)] << QStringLiteral("%1/%2").arg(r).arg(c);
    for (const int scelta : {righe - 1, righe / 2, 3}) {
        QWidget finestra;
        finestra.resize(300, 200);
        platform::SyncedLists liste(&finestra, {{"a", "A", 100}, {"b", "B", 100}, {"c", "C", 100}});
        liste.setGeometry(0, 0, 300, 200);
        finestra.show();
        liste.setColumns(testi);
        QCoreApplication::processEvents(); // the first batch, not every one
        liste.setCurrentRow(scelta);
        EXPECT_EQ(liste.currentRow(), scelta);
        const int cima = liste.list(0)->verticalScrollBar()->value();
        for (int c = 0; c < 3; ++c) {
            EXPECT_TRUE(liste.list(c)->viewport()->rect().contains(
                liste.list(c)->visualRect(liste.model()->index(scelta, c))))
                << scelta << ' ' << c;
            EXPECT_EQ(liste.list(c)->verticalScrollBar()->value(), cima) << scelta << ' ' << c;
        }
        EXPECT_LE(cima, scelta);
        EXPECT_GT(cima + 30, scelta);
    }
}

} // namespace
