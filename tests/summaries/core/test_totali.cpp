/*
 * Checks the period totals computed from a year archive: which invoices a period takes in, how
 * their amount texts become sums, and how the result reports a failure. The tests that read an
 * archive start from the seven known invoices that the fixture writes, often overwrite that file
 * with their own records, then call calcolaRiepilogo with a period and compare its texts, its
 * invoice count and its outcome. Sums are compared as printed texts with a decimal comma, so
 * rounding and formatting are covered as well. The last tests need no archive and try the text and
 * label helpers directly.
 */
#include "summaries/core/TotaliPeriodo.h"

#include "platform/core/Numbers.h"

#include "summaries/core/ArchivioProva.h"
#include "support/CommaLocale.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFileInfo>
#include <clocale>
#include <random>

using namespace summaries;

namespace {

// The inherited SetUp writes the seven invoices anew before each test, so a test may overwrite or
// lock the archive without disturbing the others.
class TotaliTest : public prova::ArchivioTest {
protected:
    // Copies the texts into a list in label order, so that one comparison covers all the labels
    // and a failure prints both lists.
    static QStringList testi(const Riepilogo &r) { return QStringList(r.testi.begin(), r.testi.end()); }
};

// The texts must come in the order of the label enumeration, since the lists are compared position
// by position.
QStringList riga(std::initializer_list<const char *> t)
{
    QStringList l;
    for (const char *s : t)
        l << QString::fromLatin1(s);
    return l;
}

// What a period without invoices gives: every label reads "0,00", none is left empty.
const QStringList kZero = QStringList(NumEtichette, QStringLiteral("0,00"));

TEST_F(TotaliTest, EveryPeriodGivesItsLabelsAndCount)
{
    struct Caso {
        const char *nome;
        Periodo periodo;
        QStringList attese; // impone 22..00, imposta 22..00, tot 22..00, netto, iva, lordo, RA, pagato
        qint64 emesse;
    };
    // Worked from the fixture's invoices: the year's first taxable amount is 100,00 + 50,50 +
    // 1000,00 + 999,00 = 2149,50, and with its VAT of 472,89 the row total is 2622,39. The gross
    // total is net plus VAT, 2664,09 + 496,29 = 3160,38. Month 13 and quarter 0 select nothing,
    // even though one invoice carries the code 13, and still count as a complete result.
    const Caso casi[] = {
        // The month code 13 counts in the year only.
        {"anno", Periodo::anno(),
         riga({"2149,50", "160,00", "35,00", "300,00", "19,59", "472,89", "16,00", "1,40", "6,00", "0,00",
               "2622,39", "176,00", "36,40", "306,00", "19,59", "2664,09", "496,29", "3160,38", "37,50",
               "1892,48"}),
         7},
        {"1° trimestre", Periodo::trimestre(1),
         riga({"150,50", "200,00", "0,00", "0,00", "12,34", "33,11", "20,00", "0,00", "0,00", "0,00",
               "183,61", "220,00", "0,00", "0,00", "12,34", "362,84", "53,11", "415,95", "32,50", "383,45"}),
         2},
        // April's withholding and paid amount are blank: skipped.
        {"2° trimestre", Periodo::trimestre(2),
         riga({"1000,00", "0,00", "10,00", "300,00", "7,25", "220,00", "0,00", "0,40", "6,00", "0,00",
               "1220,00", "0,00", "10,40", "306,00", "7,25", "1317,25", "226,40", "1543,65", "0,00",
               "313,25"}),
         2},
        {"3° trimestre", Periodo::trimestre(3),
         riga({"0,00", "-40,00", "0,00", "0,00", "0,00", "0,00", "-4,00", "0,00", "0,00", "0,00", "0,00",
               "-44,00", "0,00", "0,00", "0,00", "-40,00", "-4,00", "-44,00", "0,00", "-44,00"}),
         1},
        {"4° trimestre", Periodo::trimestre(4),
         riga({"0,00", "0,00", "25,00", "0,00", "0,00", "0,00", "0,00", "1,00", "0,00", "0,00", "0,00",
               "0,00", "26,00", "0,00", "0,00", "25,00", "1,00", "26,00", "5,00", "21,00"}),
         1},
        {"marzo", Periodo::mese(3),
         riga({"50,50", "200,00", "0,00", "0,00", "12,34", "11,11", "20,00", "0,00", "0,00", "0,00", "61,61",
               "220,00", "0,00", "0,00", "12,34", "262,84", "31,11", "293,95", "12,50", "281,45"}),
         1},
        {"aprile", Periodo::mese(4),
         riga({"1000,00", "0,00", "10,00", "0,00", "0,00", "220,00", "0,00", "0,40", "0,00", "0,00",
               "1220,00", "0,00", "10,40", "0,00", "0,00", "1010,00", "220,40", "1230,40", "0,00", "0,00"}),
         1},
        {"mese 13", Periodo::mese(13), kZero, 0},
        {"nessun trimestre", Periodo::trimestre(0), kZero, 0},
    };
    for (const Caso &c : casi) {
        const Riepilogo r = calcolaRiepilogo(archivio, c.periodo);
        EXPECT_EQ(r.esito, Esito::Completo) << c.nome;
        EXPECT_EQ(testi(r), c.attese) << c.nome;
        // An invoice counts by its month alone: April's has a blank withholding and paid amount
        // and is still one of the second quarter's two.
        EXPECT_EQ(r.emesse, c.emesse) << c.nome;
    }
}

TEST_F(TotaliTest, OnlyWholeRecordsAreRead)
{
    // Its leading bytes serve as an incomplete record, first alone in the file and then behind
    // seven whole ones.
    const QByteArray intero = prova::record(prova::kAnno[0]);
    struct Caso {
        const char *nome;
        std::vector<prova::Fattura> fatture;
        QByteArray coda;
        qint64 emesse;
    };
    const Caso casi[] = {
        {"vuoto", {}, {}, 0},
        {"corto", {}, intero.left(3707), 0},
        {"coda", prova::kAnno, intero.left(100), 7},
    };
    for (const Caso &c : casi) {
        ASSERT_TRUE(prova::scrivi(archivio, c.fatture, c.coda));
        const Riepilogo r = calcolaRiepilogo(archivio, Periodo::anno());
        EXPECT_EQ(r.esito, Esito::Completo) << c.nome;
        EXPECT_EQ(r.emesse, c.emesse) << c.nome;
        // With the stray tail the gross total must equal that of the untouched archive, so the 100
        // extra bytes add neither an invoice nor an amount.
        if (c.emesse == 0)
            EXPECT_EQ(testi(r), kZero) << c.nome;
        else
            EXPECT_EQ(r.testi[TotLordo], QStringLiteral("3160,38")) << c.nome;
    }
}

// Amounts of every shape the program or a hand may have stored (short and
// long, signs, no decimals, many, blanks, a stray character now and then):
// each label is the sum of its field texts read one by one as the amount
// reader reads them, in record order, or 0,00 from a text that is none.
TEST_F(TotaliTest, EachSumIsItsFieldsReadAsTexts)
{
    using namespace invoices::campo;
    // The labels that sum a stored field directly; row totals, net, VAT and gross are derived from
    // other labels and stay out. The labels ending in 20 hold the amounts of the 22 % fields.
    const std::pair<Etichetta, int> sommate[] = {
        {Impone20, Imponibile22}, {Impone10, Imponibile10}, {Impone04, Imponibile04},
        {Impone02, Imponibile02}, {Impone00, ImponibileEsente}, {Imposta20, Iva22},
        {Imposta10, Iva10},       {Imposta04, Iva04},       {Imposta02, Iva02},
        {TotRA, ImportoRitenuta}, {TotPagato, TotalePagato}};
    const char *const forme[] = {"1200,00", "7",      "-0,01",  "12345678901,55", ",5",    "+3",
                                 "0,125",   "",       "99999999,99", "-1234567,8", "1,",  "0000012,50",
                                 "3,333333", "123456789012345678", "42,10"};
    const char *const guasti[] = {"12.50", "1 000", "abc", "1,2,3", "-"};
    // The fixed seed makes every run draw the same texts, so a failure can be reproduced.
    std::mt19937 rng(77);
    for (int giro = 0; giro < 4; ++giro) {
        SCOPED_TRACE(giro);
        QByteArray tutto;
        // The expected sums are built in record order because floating-point addition depends on
        // the order: with amounts from 0,01 to 123456789012345678 another order could change the
        // last printed digits.
        std::array<double, std::size(sommate)> attese{};
        std::array<bool, std::size(sommate)> fallite{};
        // The first round is an archive of megabytes, read in runs at once
        // (storage::scanParts): its sums must still be added in file order.
        const int schede = giro == 0 ? 3000 : 300;
        for (int n = 0; n < schede; ++n) {
            invoices::ValoriFattura v = invoices::valoriVuoti();
            // Months cycle through 01 to 12 (n = 0 gives "01", n = 11 "12", n = 12 "01" again),
            // all of them inside the year being summed.
            v[Mese - 1] = QStringLiteral("%1").arg(n % 12 + 1, 2, 10, QLatin1Char('0'));
            for (size_t k = 0; k < std::size(sommate); ++k) {
                // From the second round on, now and then a text that is no amount.
                const bool guasto = giro > 0 && rng() % 400 == 0;
                const QString t = QString::fromLatin1(guasto ? guasti[rng() % std::size(guasti)]
                                                             : forme[rng() % std::size(forme)]);
                // Field constants count from 1 and the values from 0, hence the minus one.
                v[sommate[k].second - 1] = t;
                const QString letto = t.trimmed();
                double x = 0;
                // A blank adds nothing and does not spoil the sum; once a field has failed, later
                // amounts cannot bring its sum back.
                if (letto.isEmpty() || fallite[k])
                    continue;
                // The view points into the temporary byte array, which lives until the end of this
                // whole expression; keeping the view in a variable would leave it dangling.
                if (platform::parseAmount(QLatin1StringView(letto.toLatin1()), &x))
                    attese[k] += x;
                else
                    fallite[k] = true;
            }
            tutto += invoices::componiRecord(v);
        }
        QFile f(archivio);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(tutto), tutto.size());
        f.close();
        const Riepilogo r = calcolaRiepilogo(archivio, Periodo::anno());
        // Records with unreadable amounts still count as invoices.
        EXPECT_EQ(r.emesse, schede);
        bool tutte = true;
        for (size_t k = 0; k < std::size(sommate); ++k) {
            EXPECT_EQ(r.testi[sommate[k].first], fallite[k] ? QStringLiteral("0,00") : testoImporto(attese[k]))
                << nomeEtichetta(sommate[k].first).toStdString();
            tutte = tutte && !fallite[k];
        }
        // One failed sum is enough to change the outcome of the whole result, while the other sums
        // keep their values.
        EXPECT_EQ(r.esito, tutte ? Esito::Completo : Esito::ImportiNonValidi);
    }
}

TEST_F(TotaliTest, AnUnreadableAmountZeroesItsTotalOnlyInItsPeriod)
{
    // Letters in the 10 % VAT of a March invoice, a dot decimal in its
    // withholding: both unreadable.
    auto fatture = prova::kAnno;
    // Index 1 is the March invoice; the change is made on a copy because the shared year is
    // constant.
    fatture[1].iva10 = "venti";
    fatture[1].ra = "12.50";
    ASSERT_TRUE(prova::scrivi(archivio, fatture));

    const Riepilogo q1 = calcolaRiepilogo(archivio, Periodo::trimestre(1));
    EXPECT_EQ(q1.esito, Esito::ImportiNonValidi);
    // The whole total falls to zero, not just the bad amount: the withholding below loses
    // January's readable 20,00 too. Derived labels then use that zero: the 10 % row is 200,00 +
    // 0,00 and the VAT total 22,00 + 11,11 = 33,11.
    EXPECT_EQ(q1.testi[Imposta10], QStringLiteral("0,00"));
    EXPECT_EQ(q1.testi[Tot10], QStringLiteral("200,00"));
    EXPECT_EQ(q1.testi[TotRA], QStringLiteral("0,00"));
    EXPECT_EQ(q1.testi[TotIva], QStringLiteral("33,11"));
    EXPECT_EQ(q1.testi[Impone20], QStringLiteral("150,50"));
    EXPECT_EQ(q1.emesse, 2);

    // The same damaged file, read for a quarter that leaves March out, gives a complete result.
    const Riepilogo q2 = calcolaRiepilogo(archivio, Periodo::trimestre(2));
    EXPECT_EQ(q2.esito, Esito::Completo);
    EXPECT_EQ(q2.testi[TotLordo], QStringLiteral("1543,65"));

    // The exempt row follows its taxable amount even when that fails.
    fatture[1].esente = "12,34x";
    ASSERT_TRUE(prova::scrivi(archivio, fatture));
    const Riepilogo e = calcolaRiepilogo(archivio, Periodo::trimestre(1));
    EXPECT_EQ(e.testi[Impone00], QStringLiteral("0,00"));
    EXPECT_EQ(e.testi[Tot00], QStringLiteral("0,00"));
    EXPECT_EQ(e.testi[Imposta00], QStringLiteral("0,00"));
}

TEST_F(TotaliTest, AnArchiveThatCannotBeReadIsNeverAnEmptyYear)
{
    const QString mancante = folder.file(QStringLiteral("2031.iva"));
    EXPECT_EQ(calcolaRiepilogo(mancante, Periodo::anno()).esito, Esito::ArchivioIlleggibile);
    EXPECT_FALSE(archivioLeggibile(mancante));
    EXPECT_FALSE(QFileInfo::exists(mancante)); // nothing created

    // A directory bearing an archive's name exists but cannot be read as one, so a check for
    // existence alone would not catch it.
    const QString cartella = folder.file(QStringLiteral("2030.iva"));
    ASSERT_TRUE(QDir().mkdir(cartella));
    EXPECT_EQ(calcolaRiepilogo(cartella, Periodo::anno()).esito, Esito::ArchivioIlleggibile);
}

TEST_F(TotaliTest, AFileWithoutReadRightsIsNeverAnEmptyYear)
{
    QFile::setPermissions(archivio, QFileDevice::WriteOwner);
    // Some accounts, such as root, ignore the permission bits; there the file still opens and the
    // test would prove nothing.
    QFile probe(archivio);
    if (probe.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "running with rights that read any file";
    const Riepilogo r = calcolaRiepilogo(archivio, Periodo::anno());
    EXPECT_EQ(r.esito, Esito::ArchivioIlleggibile);
    // The text is empty rather than "0,00", so an unreadable archive cannot pass for a year
    // without invoices.
    EXPECT_EQ(r.testi[TotLordo], QString());
}

TEST_F(TotaliTest, TheTextsDoNotDependOnTheSystemLocale)
{
    QStringList conVirgola;
    {
        // The inner block ends this object's life before the locale is read and changed below.
        testenv::CommaLocale italiano;
        conVirgola = testi(calcolaRiepilogo(archivio, Periodo::anno()));
    }
    // Copied into a string because the returned pointer may be invalidated by the next setlocale
    // call, and the value is needed to restore the locale.
    const std::string prima = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "C");
    const QStringList conPunto = testi(calcolaRiepilogo(archivio, Periodo::anno()));
    std::setlocale(LC_NUMERIC, prima.c_str());
    EXPECT_EQ(conPunto, conVirgola);
    EXPECT_EQ(conPunto[TotLordo], QStringLiteral("3160,38"));
}

TEST(TotaliPassi, DisplayRowAndLabelTotals)
{
    // Halves of a cent round upwards, not away from zero: 0.125 gives "0,13" but -0.125 gives
    // "-0,12". Both are exact in binary, so the tie is a real one.
    struct Importo { double somma; const char *testo; };
    for (const Importo &c : {Importo{0, "0,00"}, {12.5, "12,50"}, {150.25, "150,25"}, {-7.5, "-7,50"},
                             {12, "12,00"}, {0.125, "0,13"}, {-0.125, "-0,12"}, {1000, "1000,00"}})
        EXPECT_EQ(testoImporto(c.somma), QString::fromLatin1(c.testo)) << c.somma;

    // A blank or unreadable taxable amount gives "00,00" whatever the tax is, a text distinct from
    // the "0,00" of a true zero.
    struct Riga { const char *imponibile, *imposta, *totale; };
    for (const Riga &c : {Riga{"100,00", "10,00", "110,00"}, {"", "22,00", "00,00"}, {"abc", "1,00", "00,00"},
                          {"1000,00", "0,00", "1000,00"}, {"12.50", "1,00", "00,00"}})
        EXPECT_EQ(totaleRiga(QString::fromLatin1(c.imponibile), QString::fromLatin1(c.imposta)),
                  QString::fromLatin1(c.totale))
            << c.imponibile;

    // A label that does not read as an amount counts 0.
    EXPECT_EQ(totaleEtichette({QStringLiteral("1,25"), QString(), QStringLiteral("x"), QStringLiteral("2")}),
              QStringLiteral("3,25"));
}

} // namespace

TEST(TotaliPassi, EachLabelHasItsControlName)
{
    // In enumeration order, since the loop casts each index to a label. A label added without a
    // name here leaves a null entry, which reads as an empty text and fails the comparison.
    const char *const attesi[NumEtichette] = {
        "lblImpone20",  "lblImpone10",  "lblImpone04",  "lblImpone02",  "lblImpone00",
        "lblImposta20", "lblImposta10", "lblImposta04", "lblImposta02", "lblImposta00",
        "lblTot20",     "lblTot10",     "lblTot04",     "lblTot02",     "lblTot00",
        "lblTotNetto",  "lblTotIva",    "lblTotLordo",  "lblTotRA",     "lblTotPagato",
    };
    for (int e = 0; e < NumEtichette; ++e)
        EXPECT_EQ(nomeEtichetta(Etichetta(e)), QString::fromLatin1(attesi[e])) << e;
    // Row indexes start at 0, so 4 is the fifth and exempt row, whose three labels end in 00.
    const EtichetteAliquota esenti = etichetteAliquota(4);
    EXPECT_EQ(esenti.imponibile, Impone00);
    EXPECT_EQ(esenti.imposta, Imposta00);
    EXPECT_EQ(esenti.totale, Tot00);
}
