// A long list that scrolls sideways reaches the end of its widest row, as
// the style sizes each row, laying out only the few rows that could be the
// widest; a row it paints wider than that widens its reach.
#include "platform/Controls.h"
#include "platform/LongList.h"
#include "platform/WidestRow.h"
#include "platform/core/Ansi.h"

#include <QAbstractListModel>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QStringListModel>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "support/LimiteBlocco.h"
#include "support/RigheLunghe.h"

namespace {

// Rows kept as the code page's bytes, as a search list keeps them: in
// another order than the list's (backwards). `finte` gives other bytes for
// some rows than the texts they show.
class RigheInByte : public QAbstractListModel, public platform::CodePageRows {
public:
    explicit RigheInByte(const QStringList &righe, const QMap<int, QString> &finte = {}) : m_righe(righe)
    {
        for (qsizetype i = righe.size() - 1; i >= 0; --i)
            m_byte << platform::toAnsi(finte.value(int(i), righe.at(i)));
    }
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_righe.size()); }
    QVariant data(const QModelIndex &i, int role) const override
    {
        return role == Qt::DisplayRole && i.isValid() ? QVariant(m_righe.at(i.row())) : QVariant();
    }
    qsizetype storedRows() const override { return m_byte.size(); }
    QByteArrayView storedRow(qsizetype i) const override { return m_byte.at(i); }

private:
    QStringList m_righe;
    QByteArrayList m_byte;
};

// Rows of names and numbers as the search lists show them, the longest in
// the middle, the last one short.
QStringList righeDiNomi(int quante, quint32 seme)
{
    static const char *nomi[] = {"Rossi", "Bianchi", "D'Angelo", "Àlvaro", "Wälti", "Tomaso", "Yvonne",
                                 "AVAV", "Lia", "Favaretto", "Kwame", "Ulrich", "Žan", "Œdipe"};
    QRandomGenerator r(seme);
    QStringList righe;
    for (int i = 0; i < quante; ++i) {
        QString t;
        for (int p = 0, parole = 1 + int(r.bounded(5)); p < parole; ++p)
            t += QString::fromUtf8(nomi[r.bounded(int(std::size(nomi)))]) + QLatin1Char(' ');
        t += QStringLiteral("-   Fatt. n. %1 del 05/03/2024   -   Tot. %2,%3 €  [ %4 ]")
                 .arg(r.bounded(1000))
                 .arg(r.bounded(100000))
                 .arg(r.bounded(100), 2, 10, QLatin1Char('0'))
                 .arg(i + 1);
        righe << t;
    }
    righe[quante / 2] = QStringLiteral("Società Cooperativa Agricola «Val di Sieve» a r.l.\tTo Wa Ty AV   -   ") +
                        righe[quante / 2];
    righe.last() = QStringLiteral("Lia");
    return righe;
}

struct Lista {
    QWidget finestra;
    platform::LongList *lista = nullptr;
    Lista(QAbstractItemModel *modello, const QFont &font)
    {
        finestra.resize(320, 200);
        lista = new platform::LongList(&finestra);
        lista->setFont(font);
        lista->setModel(modello);
        lista->setGeometry(0, 0, 320, 200);
        finestra.show();
        finestra.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&finestra));
        QCoreApplication::processEvents();
    }
};

TEST(LongList, ScrollsSidewaysToTheEndOfItsWidestRow)
{
    struct Caso {
        const char *nome;
        int righe;
        QFont font;
        bool inByte;
    };
    const Caso casi[] = {
        {"texts, the program's face", 300, platform::verdana(8.25), false},
        {"bytes, the program's face", 3000, platform::verdana(8.25), true},
        {"bytes, a large bold face", 300, platform::verdana(12, true), true},
        {"bytes, another face", 300, platform::arial(9.75), true},
    };
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.nome);
        const QStringList righe = righeDiNomi(k.righe, 58);
        QStringListModel testi(righe);
        RigheInByte byte(righe);
        Lista l(k.inByte ? static_cast<QAbstractItemModel *>(&byte) : &testi, k.font);
        const auto [riga, larghezza] = testenv::rigaPiuLarga(l.lista);
        ASSERT_EQ(riga, k.righe / 2);
        ASSERT_TRUE(l.lista->horizontalScrollBar()->isVisible());
        EXPECT_EQ(l.lista->horizontalScrollBar()->maximum(), larghezza - l.lista->viewport()->width());
        EXPECT_EQ(l.lista->horizontalScrollBar()->singleStep(), l.lista->fontMetrics().averageCharWidth());
    }
}

TEST(LongList, ARowPaintedWiderThanItsReachWidensIt)
{
    QStringList righe;
    for (int i = 0; i < 40; ++i)
        righe << QStringLiteral("Riga %1 con un testo lungo quanto basta per scorrere").arg(i);
    righe[3] = QString(70, QLatin1Char('W'));
    // Row 3 looks narrow in its bytes.
    RigheInByte byte(righe, {{3, QString(70, QLatin1Char('i'))}});
    Lista l(&byte, platform::verdana(8.25));
    const int larghezza = testenv::rigaPiuLarga(l.lista).second;
    QScrollBar *barra = l.lista->horizontalScrollBar();
    EXPECT_TRUE(QTest::qWaitFor([&] { return barra->maximum() == larghezza - l.lista->viewport()->width(); },
                                testenv::kLimiteBlocco));
    ASSERT_TRUE(testenv::scorriFinoInFondo(barra));
    l.lista->clearFocus();
    QCoreApplication::processEvents();
    const testenv::FineRiga fine = testenv::fineRiga(l.lista, 3, 60);
    EXPECT_EQ(fine.mostrata, fine.intera);
}

// The widest of many rows from their plain widths: exact, laying out only
// the rows that could pass the widest laid out; where more rows than the
// limit could, the plain width of the widest of them, which no row passes.
TEST(WidestRow, LaysOutOnlyTheRowsThatCouldBeTheWidest)
{
    struct Caso {
        const char *nome;
        int righe;
        int distinte; // how many different plain widths the rows take
    };
    const Caso casi[] = {{"varied rows", 50000, 50000}, {"rows alike", 5000, 3}, {"one row", 1, 1}, {"no rows", 0, 1}};
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.nome);
        QRandomGenerator r(7);
        std::vector<qint64> plain;
        std::vector<int> kerning;
        for (int i = 0; i < k.righe; ++i) {
            plain.push_back(64 * (300 + qint64(r.bounded(k.distinte))) + r.bounded(64));
            kerning.push_back(int(r.bounded(4)));
        }
        const int margini = 6;
        const auto comeSteso = [&](int row) { return int((plain[size_t(row)] + 63) / 64) + margini - kerning[size_t(row)]; };
        int stese = 0, vero = 0, portata = 0;
        for (int i = 0; i < k.righe; ++i) {
            vero = std::max(vero, comeSteso(i));
            portata = std::max(portata, int((plain[size_t(i)] + 63) / 64) + margini);
        }
        platform::WidestRows candidate;
        for (size_t i = 0; i < plain.size(); ++i)
            candidate.add(plain[i], qsizetype(i));
        const int trovata = platform::widestRow(
            candidate,
            [&](qsizetype row) {
                ++stese;
                return comeSteso(int(row));
            },
            margini);
        EXPECT_LE(stese, platform::WidestRows::kMostLaidOut);
        EXPECT_GE(trovata, vero);
        EXPECT_LE(trovata, portata);
        if (k.distinte == k.righe) {
            EXPECT_EQ(trovata, vero);
        }
    }
}

} // namespace
