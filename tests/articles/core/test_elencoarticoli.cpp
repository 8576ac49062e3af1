#include "articles/ElenchiFixture.h"
#include "articles/core/ElencoArticoli.h"

#include "storage/RecordLayout.h"

#include <QDir>
#include <QFileInfo>
#include <cstring>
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
        const RigheElenco r = LetturaRighe(percorsoArchivio(), campiInventario(), k.tipo).righe();
        EXPECT_EQ(r.colonne[0], k.codici) << k.tipo.value_or(QStringLiteral("(tutti)")).toStdString();
        EXPECT_EQ(r.righe(), k.codici.size());
    }
}

TEST_F(ElencoArticoliTest, EachListShowsItsFieldsTrimmed)
{
    const RigheElenco inv = LetturaRighe(percorsoArchivio(), campiInventario(), QStringLiteral("vini")).righe();
    EXPECT_EQ(inv.colonne[1], (QStringList{"Barolo", "Chianti", "Lambrusco"}));
    EXPECT_EQ(inv.colonne[2], (QStringList{"10,5", "4,25", "3"}));
    EXPECT_EQ(inv.colonne[3], (QStringList{"2", "-3", "10"}));
    EXPECT_EQ(inv.colonne[4], (QStringList{"21", "-12,75", "30"}));
    const RigheElenco lis = LetturaRighe(percorsoArchivio(), campiListino(), QStringLiteral("vini")).righe();
    EXPECT_EQ(lis.colonne[2], (QStringList{"15,00", "8,00", "5,50"}));
    EXPECT_EQ(lis.colonne[4], (QStringList{"5", "", "10"}));
}

TEST_F(ElencoArticoliTest, OnlyWholeCardsAndAMissingFileIsCreatedEmpty)
{
    QFile f(percorsoArchivio());
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write(QByteArray(700, 'Z'));
    f.close();
    EXPECT_EQ(LetturaRighe(percorsoArchivio(), campiInventario(), std::nullopt).righe().righe(), 9);

    ASSERT_TRUE(QFile::remove(percorsoArchivio()));
    EXPECT_EQ(LetturaRighe(percorsoArchivio(), campiListino(), std::nullopt).righe().righe(), 0);
    EXPECT_TRUE(QFileInfo(percorsoArchivio()).isFile());
    EXPECT_EQ(QFileInfo(percorsoArchivio()).size(), 0);
}

// A reading started ahead creates a missing file at once, as the list's
// opening always has, and gives its rows (the same when asked again); a
// file that cannot be read says so each time.
TEST_F(ElencoArticoliTest, AReadingStartedAheadGivesTheRowsWhenAsked)
{
    {
        LetturaRighe lettura(percorsoArchivio(), campiInventario(), QStringLiteral("vini"));
        const RigheElenco prima = lettura.righe();
        EXPECT_TRUE(prima.letto);
        EXPECT_EQ(prima.colonne[0], (QStringList{"A01", "A02", "A03"}));
        const RigheElenco ancora = lettura.righe();
        EXPECT_TRUE(ancora.letto);
        EXPECT_EQ(ancora.colonne[0], prima.colonne[0]);
    }
    // Dropped before its rows are asked for: the reading ends with it.
    { LetturaRighe lasciata(percorsoArchivio(), campiListino(), std::nullopt); }

    ASSERT_TRUE(QFile::remove(percorsoArchivio()));
    {
        LetturaRighe lettura(percorsoArchivio(), campiListino(), std::nullopt);
        EXPECT_TRUE(QFileInfo(percorsoArchivio()).isFile());
        EXPECT_EQ(lettura.righe().righe(), 0);
        EXPECT_TRUE(lettura.righe().letto);
    }
    ASSERT_TRUE(QFile::remove(percorsoArchivio()));
    ASSERT_TRUE(QDir().mkdir(percorsoArchivio()));
    LetturaRighe cartella(percorsoArchivio(), campiInventario(), std::nullopt);
    for (int volta = 0; volta < 2; ++volta) {
        const RigheElenco r = cartella.righe();
        EXPECT_FALSE(r.letto) << volta;
        EXPECT_EQ(r.righe(), 0) << volta;
    }
}

// Field contents that trimming and packing the cells could get wrong, each
// put as raw bytes into the shown fields of one card (a file written by
// another program may hold any of them). Every cell must read as the field
// decoded on its own: its text without the blanks at its ends.
TEST_F(ElencoArticoliTest, CellsReadAsEachFieldDecodedAlone)
{
    const QByteArray accenti = QByteArray("Perch\xE8 caff\xE8 \x80 5 \xC0\xFF");
    const QByteArray contenuti[] = {
        "A01",
        "  A02",                       // blanks before
        " ",                           // one blank
        "",                            // all blanks
        "X",                           // one byte
        "       Y",                    // one byte after seven blanks
        "Vino  rosso   d'annata",      // blanks inside, kept
        "1234567",                     // seven, eight, nine bytes: word edges
        "12345678",
        "123456789",
        "ABCDEFGHIJKLMNOP",            // the code's whole width
        QByteArray(80, 'D'),           // the description's whole width
        QByteArray(79, 'E') + ' ',
        ' ' + QByteArray(79, 'F'),
        "Tab\t",                       // a tab, a non-breaking blank, a CR
        "\tTab",                       // at the ends are content, not blanks
        "Spazio\xA0",
        "Riga\r",
        accenti,
        "0",
        "-12,75",
    };
    const auto &layout = kLayoutArticolo;
    for (const CampiElenco &campi : {campiInventario(), campiListino()}) {
        QByteArray file;
        // Each content in every column, the columns' contents shifted so
        // that a row mixes short and long cells.
        const int n = int(std::size(contenuti));
        for (int r = 0; r < n; ++r) {
            QByteArray scheda(layout.length, ' ');
            scheda.replace(layout.field(campo::Tipologia).offset, 4, "Vini");
            for (int c = 0; c < kColonneElenco; ++c) {
                const storage::FieldDef f = layout.field(campi[size_t(c)]);
                const QByteArray v = contenuti[(r + c) % n].left(f.width);
                scheda.replace(f.offset, v.size(), v);
            }
            file += scheda;
        }
        QFile out(percorsoArchivio());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(out.write(file), file.size());
        out.close();
        for (const std::optional<QString> &tipo : {std::optional<QString>(), std::optional(QStringLiteral("vini"))}) {
            const RigheElenco e = LetturaRighe(percorsoArchivio(), campi, tipo).righe();
            ASSERT_TRUE(e.letto);
            ASSERT_EQ(e.righe(), n);
            for (int r = 0; r < n; ++r) {
                const QByteArrayView scheda(file.constData() + qsizetype(r) * layout.length, layout.length);
                for (int c = 0; c < kColonneElenco; ++c)
                    EXPECT_EQ(e.celle->cell(r, c), layout.decodeField(scheda, campi[size_t(c)]))
                        << "row " << r << " column " << c;
            }
        }
    }
    // The code page's letters: the description of the row before holds them.
    EXPECT_EQ(LetturaRighe(percorsoArchivio(), campiListino(), std::nullopt).righe().celle->cell(17, 1),
              QString::fromUtf8("Perchè caffè € 5 Àÿ"));
}

// The room reserved for the cells is a guess (the file may have grown
// since it was counted): more rows than reserved, or none reserved, lose
// nothing.
TEST(ElencoArticoli, CellsOutgrowTheirRoom)
{
    for (const qint64 riservate : {qint64(-1), qint64(0), qint64(1), qint64(3), qint64(5000)}) {
        CelleElenco celle;
        if (riservate >= 0)
            celle.riserva(riservate, 12);
        const int righe = 3000;
        for (int r = 0; r < righe; ++r) {
            char *fine = celle.posto(12);
            for (int c = 0; c < kColonneElenco; ++c) {
                // Cells of 0 to 2 bytes: "", "a", "bc" by turns.
                const QByteArray v = QByteArray("abc").mid((r + c) % 3 == 2 ? 1 : 0, (r + c) % 3);
                std::memcpy(fine, v.constData(), size_t(v.size()));
                fine += v.size();
                celle.chiudiCella(fine);
            }
        }
        ASSERT_EQ(celle.rows(), righe) << riservate;
        for (int r = 0; r < righe; ++r)
            for (int c = 0; c < kColonneElenco; ++c) {
                const int k = (r + c) % 3;
                EXPECT_EQ(celle.cell(r, c), k == 0 ? QString() : k == 1 ? QStringLiteral("a") : QStringLiteral("bc"))
                    << riservate << " " << r << " " << c;
            }
    }
}

// Row r written through a run's Tratto: valore(r, c) in each column.
template <class Valore>
void scriviRiga(CelleElenco::Tratto &t, int r, const Valore &valore)
{
    char *fine = t.posto();
    for (int c = 0; c < kColonneElenco; ++c) {
        const QByteArray v = valore(r, c);
        std::memcpy(fine, v.constData(), size_t(v.size()));
        fine += v.size();
        t.chiudiCella(fine);
    }
}

// Rows written by runs read at once, each in its own part of the room and
// some rows skipped (cards of another type), are joined in the runs' order
// as the same rows written one after another would be; a run past the room
// reserved gets none.
TEST(ElencoArticoli, RunsJoinAsOneAfterAnother)
{
    const qint64 byteRiga = 12;
    // The cell of row r, column c: "", "a" or "bc" by turns.
    const auto valore = [](int r, int c) { return QByteArray("abc").mid((r + c) % 3 == 2 ? 1 : 0, (r + c) % 3); };
    const auto scrivi = [&](CelleElenco::Tratto &dove, int r) { scriviRiga(dove, r, valore); };
    struct Caso {
        int righe;
        std::vector<int> confini; // each run's first row, then past the last
        int saltaOgni;            // every n-th row skipped (0: none)
    };
    const Caso casi[] = {{0, {0, 0}, 0},         {7, {0, 7}, 0},        {10, {0, 3, 3, 10}, 0},
                         {1000, {0, 250, 500, 750, 1000}, 0}, {1000, {0, 333, 666, 1000}, 4},
                         {9, {0, 4, 9}, 1}};
    for (const Caso &k : casi) {
        CelleElenco celle;
        celle.riserva(k.righe, byteRiga);
        std::vector<CelleElenco::Tratto> tratti;
        QList<int> attese;
        for (size_t i = 0; i + 1 < k.confini.size(); ++i) {
            std::optional<CelleElenco::Tratto> t = celle.tratto(k.confini[i], k.confini[i + 1], byteRiga);
            ASSERT_TRUE(t.has_value());
            for (int r = k.confini[i]; r < k.confini[i + 1]; ++r)
                if (k.saltaOgni == 0 || r % k.saltaOgni != 0) {
                    scrivi(*t, r);
                    attese << r;
                }
            tratti.push_back(*t);
        }
        celle.unisci(tratti);
        ASSERT_EQ(celle.rows(), attese.size()) << k.righe;
        for (int i = 0; i < attese.size(); ++i)
            for (int c = 0; c < kColonneElenco; ++c)
                EXPECT_EQ(celle.cell(i, c), QString::fromLatin1(valore(attese[i], c))) << k.righe << " " << i;
        EXPECT_FALSE(celle.tratto(0, k.righe + 1, byteRiga).has_value());
    }
}

// Runs read again on the calling thread are written in rooms of their own
// while a helper's copy of the run goes on in its part of the one room: the
// rows join where they lie, in the runs' order, and the part of a run left
// out is neither read nor touched by the join, so the helper writing on in
// it afterwards changes no cell.
TEST(ElencoArticoli, RunsInRoomsOfTheirOwnJoinWithoutTheRunLeftOut)
{
    const qint64 byteRiga = 12;
    const auto valore = [](int r, int c) { return QByteArray("abcd").mid((r + c) % 4, (r * 3 + c) % 4); };
    const auto scrivi = [&](CelleElenco::Tratto &t, int r) { scriviRiga(t, r, valore); };
    struct Caso {
        std::vector<int> confini; // each run's first row, then past the last
        std::vector<bool> altrove; // the run read again into a room of its own
    };
    const Caso casi[] = {{{0, 5, 10, 15, 20}, {false, true, false, false}},
                         {{0, 5, 10, 15, 20}, {true, false, false, true}},
                         {{0, 5, 10, 15, 20}, {false, true, true, true}},
                         {{0, 7}, {true}},
                         {{0, 0, 6, 6, 9}, {true, true, false, true}}};
    for (const Caso &k : casi) {
        const int righe = k.confini.back();
        CelleElenco celle;
        celle.riserva(righe, byteRiga);
        std::vector<CelleElenco::Tratto> tratti;
        std::vector<std::unique_ptr<CelleElenco>> stanze;
        struct Lasciato {
            CelleElenco::Tratto t;
            int da, a;
        };
        std::vector<Lasciato> lasciati;
        for (size_t i = 0; i + 1 < k.confini.size(); ++i) {
            const int da = k.confini[i], a = k.confini[i + 1];
            std::optional<CelleElenco::Tratto> t = celle.tratto(da, a, byteRiga);
            ASSERT_TRUE(t.has_value());
            // The helper's copy wrote its first row before it was held.
            if (da < a)
                scrivi(*t, da);
            if (k.altrove[i]) {
                lasciati.push_back({*t, da, a});
                auto stanza = std::make_unique<CelleElenco>();
                stanza->riserva(a - da, byteRiga);
                std::optional<CelleElenco::Tratto> propria = stanza->tratto(0, a - da, byteRiga);
                ASSERT_TRUE(propria.has_value());
                for (int r = da; r < a; ++r)
                    scrivi(*propria, r);
                tratti.push_back(*propria);
                stanze.push_back(std::move(stanza));
            } else {
                for (int r = da + 1; r < a; ++r)
                    scrivi(*t, r);
                tratti.push_back(*t);
            }
        }
        celle.unisci(tratti, std::move(stanze));
        // The held helpers go on to the end of their runs, with rows that
        // are not the run's.
        for (Lasciato &l : lasciati)
            for (int r = l.da + 1; r < l.a; ++r)
                scrivi(l.t, r + 1);
        ASSERT_EQ(celle.rows(), righe);
        for (int r = 0; r < righe; ++r)
            for (int c = 0; c < kColonneElenco; ++c)
                EXPECT_EQ(celle.cell(r, c), QString::fromLatin1(valore(r, c))) << righe << " " << r << " " << c;
    }
}

// A row is written in 16-byte moves that may run past each cell; they never
// run past the row's own run, whose neighbour may have written its first
// row already. Run 1 is written before run 0 here, on cards whose shown
// fields are all whole (the rows fill their room to its last byte), or
// whole and blank by turns.
TEST(ElencoArticoli, RowsWrittenInMovesStayInTheirRun)
{
    const auto &layout = kLayoutArticolo;
    const CampiElenco campi = campiInventario();
    std::array<storage::FieldDef, kColonneElenco> posti{};
    qint64 byteRiga = 0;
    for (int c = 0; c < kColonneElenco; ++c) {
        posti[size_t(c)] = layout.field(campi[size_t(c)]);
        byteRiga += posti[size_t(c)].width;
    }
    const int righe = 8;
    for (const bool aTurno : {false, true}) {
        // Cell (r, c): the field's whole width of one letter, or blanks on
        // every third row and column by turns.
        const auto valore = [&](int r, int c) {
            if (aTurno && (r + c) % 3 == 2)
                return QByteArray();
            return QByteArray(posti[size_t(c)].width, char('A' + (r * 7 + c) % 26));
        };
        std::vector<QByteArray> schede;
        for (int r = 0; r < righe; ++r) {
            QByteArray scheda(layout.length, ' ');
            for (int c = 0; c < kColonneElenco; ++c)
                scheda.replace(posti[size_t(c)].offset, valore(r, c).size(), valore(r, c));
            schede.push_back(scheda);
        }
        for (const bool leggibili : {true, false})
            for (const int confine : {1, 3, 4, 7}) {
                CelleElenco celle;
                celle.riserva(righe, byteRiga);
                std::optional<CelleElenco::Tratto> primo = celle.tratto(0, confine, byteRiga);
                std::optional<CelleElenco::Tratto> secondo = celle.tratto(confine, righe, byteRiga);
                ASSERT_TRUE(primo && secondo);
                for (int r = confine; r < righe; ++r)
                    secondo->scriviRiga(schede[size_t(r)].constData(), posti, byteRiga, leggibili);
                for (int r = 0; r < confine; ++r)
                    primo->scriviRiga(schede[size_t(r)].constData(), posti, byteRiga, leggibili);
                std::vector<CelleElenco::Tratto> tratti{*primo, *secondo};
                celle.unisci(tratti);
                ASSERT_EQ(celle.rows(), righe);
                for (int r = 0; r < righe; ++r)
                    for (int c = 0; c < kColonneElenco; ++c)
                        EXPECT_EQ(celle.cell(r, c), QString::fromLatin1(valore(r, c)))
                            << aTurno << " " << leggibili << " " << confine << " " << r << " " << c;
            }
    }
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

// A file of many megabytes lists its cards in file order, every card or
// those of one type.
TEST_F(ElencoArticoliTest, LargeFileListsEveryCardInFileOrder)
{
    const QByteArray carte = byteMagazzinoElenchi();
    const int carta = articles::kLayoutArticolo.length;
    const storage::FieldDef codice = articles::kLayoutArticolo.field(articles::campo::CodiceArticolo);
    const int quante = 12000; // 17 MB
    QByteArray tutto;
    tutto.reserve(qsizetype(quante) * carta);
    QStringList codici, vini;
    for (int n = 0; n < quante; ++n) {
        const int k = n % int(std::size(kCarteElenco));
        QByteArray r = carte.mid(qsizetype(k) * carta, carta);
        const QByteArray c = "C" + QByteArray::number((n * 7919) % quante);
        r.replace(codice.offset, codice.width, c.leftJustified(codice.width, ' '));
        tutto += r;
        codici << QString::fromLatin1(c);
        if (k < 3)
            vini << QString::fromLatin1(c);
    }
    QFile f(percorsoArchivio());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(tutto), tutto.size());
    f.close();
    const RigheElenco r = LetturaRighe(percorsoArchivio(), campiInventario(), std::nullopt).righe();
    ASSERT_TRUE(r.letto);
    EXPECT_EQ(r.colonne[0], codici);
    EXPECT_EQ(r.colonne[1].at(quante - 1), QString::fromUtf8(kCarteElenco[(quante - 1) % std::size(kCarteElenco)].descrizione));
    const RigheElenco t = LetturaRighe(percorsoArchivio(), campiInventario(), QStringLiteral("vini")).righe();
    EXPECT_EQ(t.colonne[0], vini);
}
