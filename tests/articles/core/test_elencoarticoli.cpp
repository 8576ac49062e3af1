#include "articles/ElenchiFixture.h"
#include "articles/core/ElencoArticoli.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace articles;
using namespace articoli_test;

namespace {

class ElencoArticoliTest : public testenv::AppTest {
protected:
    void SetUp() override { scriviMagazzinoElenchi(); }
};

TEST_F(ElencoArticoliTest, RowsOfEveryCardOrOfOneType)
{
    struct Caso {
        std::optional<QString> tipo;
        QStringList codici;
    };
    const Caso casi[] = {
        {std::nullopt, {"A01", "A02", "A03", "A04", "A05", "A06", "A07", "A08", "A09"}},
        // Case and blanks at the ends do not count; inner blanks, accents and
        // the rest of the text do.
        {QStringLiteral("vini"), {"A01", "A02", "A03"}},
        {QStringLiteral(" VINI "), {"A01", "A02", "A03"}},
        {QStringLiteral("Vini rossi"), {"A04"}},
        {QStringLiteral("Vini  rossi"), {}},
        {QStringLiteral("Vìni"), {"A07"}},
        {QStringLiteral("Vin"), {}},
        // The empty type: the cards without one.
        {QString(), {"A05"}},
        {QStringLiteral("Nessuno"), {}},
    };
    for (const Caso &k : casi) {
        const RigheElenco r = caricaRighe(percorsoArchivio(), campiInventario(), k.tipo);
        EXPECT_EQ(r.colonne[0], k.codici) << k.tipo.value_or(QStringLiteral("(tutti)")).toStdString();
        EXPECT_EQ(r.righe(), k.codici.size());
    }
}

TEST_F(ElencoArticoliTest, EachListShowsItsFieldsTrimmed)
{
    const RigheElenco inv = caricaRighe(percorsoArchivio(), campiInventario(), QStringLiteral("vini"));
    EXPECT_EQ(inv.colonne[1], (QStringList{"Barolo", "Chianti", "Lambrusco"}));
    EXPECT_EQ(inv.colonne[2], (QStringList{"10,5", "4,25", "3"}));
    EXPECT_EQ(inv.colonne[3], (QStringList{"2", "-3", "10"}));
    EXPECT_EQ(inv.colonne[4], (QStringList{"21", "-12,75", "30"}));
    const RigheElenco lis = caricaRighe(percorsoArchivio(), campiListino(), QStringLiteral("vini"));
    EXPECT_EQ(lis.colonne[2], (QStringList{"15,00", "8,00", "5,50"}));
    EXPECT_EQ(lis.colonne[4], (QStringList{"5", "", "10"}));
}

TEST_F(ElencoArticoliTest, OnlyWholeCardsAndAMissingFileIsCreatedEmpty)
{
    QFile f(percorsoArchivio());
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write(QByteArray(700, 'Z'));
    f.close();
    EXPECT_EQ(caricaRighe(percorsoArchivio(), campiInventario(), std::nullopt).righe(), 9);

    ASSERT_TRUE(QFile::remove(percorsoArchivio()));
    EXPECT_EQ(caricaRighe(percorsoArchivio(), campiListino(), std::nullopt).righe(), 0);
    EXPECT_TRUE(QFileInfo(percorsoArchivio()).isFile());
    EXPECT_EQ(QFileInfo(percorsoArchivio()).size(), 0);
}

TEST(ElencoArticoli, CountText)
{
    EXPECT_EQ(testoConteggio(3), QStringLiteral(" Ci sono  3  articoli in magazzino "));
    EXPECT_EQ(testoConteggio(0), QStringLiteral(" Ci sono  0  articoli in magazzino "));
}

TEST(ElencoArticoli, TotalValue)
{
    struct Caso {
        QStringList valori;
        bool ok;
        const char *testo;
    };
    const Caso casi[] = {
        {{}, true, "0,00"},
        {{"12,5", "7,25"}, true, "19,75"},
        {{"10"}, true, "10,00"},
        {{"5"}, true, "5,00"},
        {{"0,125"}, true, "0,13"},
        {{"1,5", "2,25"}, true, "3,75"},
        {{"1,1", "2,2"}, true, "3,30"},
        // Rounded half up as the invoices are, in doubles: 1,005 is a hair
        // below its decimal value.
        {{"0,5", "0,505"}, true, "1,00"},
        {{"21", "-12,75", "30"}, true, "38,25"},
        {{"-1,5"}, true, "-1,50"},
        {{"1", ""}, false, "prima"},
        {{"1", "12,x"}, false, "prima"},
        {{"1.5"}, false, "prima"},
    };
    for (const Caso &k : casi) {
        QString t = QStringLiteral("prima");
        EXPECT_EQ(totaleValori(k.valori, &t), k.ok) << k.valori.join('|').toStdString();
        EXPECT_EQ(t, QString::fromUtf8(k.testo)) << k.valori.join('|').toStdString();
    }
}

} // namespace
