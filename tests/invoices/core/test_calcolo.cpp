// The invoice calculation on texts: the rounding rule, the whole action on a
// table of invoices, the routines on totals already in place, the refusals.
#include "invoices/core/Calcolo.h"
#include "platform/core/Numbers.h"

#include <array>
#include <clocale>
#include "support/CommaLocale.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

using namespace invoices;

namespace {

// The literals hold accents and «» in UTF-8. Qt treats a null and an empty string as equal, so
// u8("") also matches a total that was never written.
QString u8(const char *s) { return QString::fromUtf8(s); }

TEST(Arrotonda, HalvesGoUpAndTheDoubleDecides)
{
    struct Case { double value; int decimals; double expected; };
    // A half goes towards plus infinity, so 0.125 gives 0.13 but -0.125 gives -0.12. Whether a
    // value is a half depends on the binary number, not on the decimals typed: times 100, 1.005
    // comes out as 100.49999999999999 and goes down to 1, while 2.675 comes out as exactly 267.5
    // and goes up to 2.68.
    const Case cases[] = {
        {0.125, 2, 0.13},      {-0.125, 2, -0.12},     {-0.126, 2, -0.13},
        {1.23455, 4, 1.2346},  {3.14159265, 4, 3.1416}, {-3.14159265, 4, -3.1416},
        {0.00005, 4, 0.0001},  {1.005, 2, 1},           {0.285, 2, 0.28},
        {12.345, 2, 12.35},    {2.675, 2, 2.68},        {0.345, 2, 0.35},
        {0.1 + 0.2, 2, 0.3},   {2.5, 0, 3},             {-2.5, 0, -2},
        {0.5, 2, 0.5},         {12.25, 2, 12.25},       {1000, 2, 1000},
        {0.0001, 4, 0.0001},   {5000000, 4, 5000000},
    };
    // Compared exactly, without a tolerance: the result must be the very double of the literal, so
    // 0.1 + 0.2 has to lose its last stray bit and become 0.3.
    for (const Case &c : cases)
        EXPECT_EQ(arrotonda(c.value, c.decimals), c.expected)
            << c.value << " to " << c.decimals << " decimals";
    // The argument is a value: the caller's variable keeps the unrounded number.
    double x = 1.23456;
    const double r = arrotonda(x, 4);
    EXPECT_EQ(x, 1.23456);
    EXPECT_EQ(r, 1.2346);
}

// The invoice as the tests write it: the lines that are not empty.
struct L {
    int i;
    const char *quanto, *unit, *sconto, *iva;
};

Fattura fattura(std::initializer_list<L> righe, const char *perc = "")
{
    // Lines not listed stay blank, and so do the amounts and totals: whatever the tests find there
    // was written by the calculation. Line numbers start at 1 and are not checked here, so they
    // must stay within kRighe.
    Fattura f;
    for (const L &l : righe) {
        f.righe[l.i].quanto = u8(l.quanto);
        f.righe[l.i].unit = u8(l.unit);
        f.righe[l.i].sconto = u8(l.sconto);
        f.righe[l.i].iva = u8(l.iva);
    }
    f.percRA = u8(perc);
    return f;
}

// Expected totals, in the order of the enum: net, VAT, invoice total, R.A.,
// paid, VAT at 22/10/4/2, taxable at 22/10/4/2, exempt taxable, exempt VAT.
using Totali = std::array<const char *, NumTotali>;

// One whole run: the invoice as typed and every text expected after it.
struct Caso {
    const char *nome;
    Fattura f;
    std::vector<std::pair<int, const char *>> tot; // line amounts; every other line blank
    // A blank and a "0,00" mean different things here. A rate that no line uses has a blank
    // taxable total, but its VAT reads "0,00"; for the exempt lines it is the other way round,
    // with the taxable total at "0,00" and the VAT blank.
    Totali totali;
    // A blank percentage comes back as "0"; one that was typed stays as it is, even "20,125",
    // which is calculated as 20,13.
    const char *percDopo;
};

// The worked examples and edge cases of the calculation, whole "Calcola" runs.
TEST(Calcola, TableOfInvoices)
{
    // Line amounts keep four decimals and the totals are shown with two: 3 x 12,345 less 10 % is
    // 33,3315, and with 1,00 more the net is 34,33. The paid amount starts from the unrounded
    // withholding, so the two shown figures need not add up to the invoice total: 30 % of 1,15 is
    // 0,345, shown as 0,35, and 1,15 - 0,345 = 0,805 is shown as 0,81. Likewise 122,18 - 10,015
    // gives 112,17, not 112,16.
    const std::vector<Caso> casi = {
        {"line amounts: discount, whole amount, exempt lines",
         fattura({{1, "3", "12,345", "10", ""}, {2, "2", "0,5", "", ""}}),
         {{1, "33,3315"}, {2, "1,00"}},
         {"34,33", "0,00", "34,33", "0,00", "34,33", "0,00", "0,00", "0,00", "0,00", "", "", "", "",
          "34,33", "0,00"},
         "0"},
        {"one line at 22 % with 20 % withholding",
         fattura({{1, "3", "100", "", "22"}}, "20"),
         {{1, "300,00"}},
         {"300,00", "66,00", "366,00", "60,00", "306,00", "66,00", "0,00", "0,00", "0,00", "300,00",
          "", "", "", "0,00", ""},
         "20"},
        {"three lines at 10 %: VAT line by line",
         fattura({{1, "1", "120", "", "10"}, {2, "1", "33,3333", "", "10"}, {3, "1", "12,3457", "", "10"}},
                 "0"),
         {{1, "120,00"}, {2, "33,3333"}, {3, "12,3457"}},
         {"165,68", "16,57", "182,25", "0,00", "182,25", "0,00", "16,57", "0,00", "0,00", "", "165,68",
          "", "", "0,00", ""},
         "0"},
        {"three times 33,3333 at 10 %: 9,9999 of VAT, not 10",
         fattura({{1, "", "33,3333", "", "10"}, {2, "", "33,3333", "", "10"}, {3, "", "33,3333", "", "10"}}),
         {{1, "33,3333"}, {2, "33,3333"}, {3, "33,3333"}},
         {"100,00", "10,00", "110,00", "0,00", "110,00", "0,00", "10,00", "0,00", "0,00", "", "100,00",
          "", "", "0,00", ""},
         "0"},
        {"line edge cases: blank and 0 discount, 100 %, decimals, negative price, default quantity",
         fattura({{1, "2", "0,5", "", ""},
                  {2, "2", "0,5", "0", ""},
                  {3, "1", "37,035", "100", ""},
                  {4, "2,5", "3", "", ""},
                  {5, "0,3333", "3", "", ""},
                  {6, "1,23456", "2", "", ""},
                  {7, "3", "-12,345", "10", ""},
                  {8, "", "", "5", "10"},
                  {9, "", "4", "", "0"},
                  {20, "   ", "", "", ""}},
                 "20"),
         {{1, "1,00"}, {2, "1,00"}, {3, "0,00"}, {4, "7,50"}, {5, "0,9999"}, {6, "2,4692"},
          {7, "-33,3315"}, {9, "4,00"}},
         {"-16,36", "0,00", "-16,36", "-3,27", "-13,09", "0,00", "0,00", "0,00", "0,00", "", "", "", "",
          "-16,36", "0,00"},
         "20"},
        {"22 %: two lines and a 10 % line apart",
         fattura({{1, "1", "100", "", "22"}, {2, "1", "50,5", "", "22"}, {3, "1", "200", "", "10"}}, "0"),
         {{1, "100,00"}, {2, "50,50"}, {3, "200,00"}},
         {"350,50", "53,11", "403,61", "0,00", "403,61", "33,11", "20,00", "0,00", "0,00", "150,50",
          "200,00", "", "", "0,00", ""},
         "0"},
        {"22 %: a line of 12,5",
         fattura({{4, "1", "12,5", "", "22"}}),
         {{4, "12,50"}},
         {"12,50", "2,75", "15,25", "0,00", "15,25", "2,75", "0,00", "0,00", "0,00", "12,50", "", "", "",
          "0,00", ""},
         "0"},
        {"22 %: 100 and -100 cancel, 30 more",
         fattura({{1, "1", "100", "", "22"}, {2, "1", "-100", "", "22"}, {3, "1", "30", "", "22"}}),
         {{1, "100,00"}, {2, "-100,00"}, {3, "30,00"}},
         {"30,00", "6,60", "36,60", "0,00", "36,60", "6,60", "0,00", "0,00", "0,00", "30,00", "", "", "",
          "0,00", ""},
         "0"},
        {"4 %: 100, -100 and 50; rate with blanks around",
         fattura({{1, "1", "100", "", " 4"}, {2, "1", "-100", "", "4 "}, {3, "1", "50", "", "4"}}),
         {{1, "100,00"}, {2, "-100,00"}, {3, "50,00"}},
         {"50,00", "2,00", "52,00", "0,00", "52,00", "0,00", "0,00", "2,00", "0,00", "", "", "50,00", "",
          "0,00", ""},
         "0"},
        {"exempt: no rate, rate 0 and a rate of spaces",
         fattura({{1, "1", "100", "", ""}, {2, "1", "25,5", "", "0"}, {3, "1", "1", "", "   "}}, "20"),
         {{1, "100,00"}, {2, "25,50"}, {3, "1,00"}},
         {"126,50", "0,00", "126,50", "25,30", "101,20", "0,00", "0,00", "0,00", "0,00", "", "", "", "",
          "126,50", "0,00"},
         "20"},
        {"a single line at 10 % of amount 0; only line 20 priced",
         fattura({{20, "1", "0", "", "10"}}, "20"),
         {{20, "0,00"}},
         {"0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "", "0,00", "", "",
          "0,00", ""},
         "20"},
        {"two lines of 0,003 at 22 %",
         fattura({{1, "1", "0,003", "", "22"}, {2, "1", "0,003", "", "22"}}),
         {{1, "0,003"}, {2, "0,003"}},
         {"0,01", "0,00", "0,01", "0,00", "0,01", "0,00", "0,00", "0,00", "0,00", "0,01", "", "", "",
          "0,00", ""},
         "0"},
        {"half-cent withholding: net 1,15 at 30 %",
         fattura({{1, "1", "1,15", "", "0"}}, "30"),
         {{1, "1,15"}},
         {"1,15", "0,00", "1,15", "0,35", "0,81", "0,00", "0,00", "0,00", "0,00", "", "", "", "", "1,15",
          "0,00"},
         "30"},
        {"half-cent withholding: net 0,5, VAT 0,11 at 23 %",
         fattura({{1, "1", "0,5", "", "22"}}, "23"),
         {{1, "0,50"}},
         {"0,50", "0,11", "0,61", "0,12", "0,50", "0,11", "0,00", "0,00", "0,00", "0,50", "", "", "",
          "0,00", ""},
         "23"},
        {"withholding percentage 20,125 counts as 20,13",
         fattura({{1, "1", "1000", "", "22"}}, "20,125"),
         {{1, "1000,00"}},
         {"1000,00", "220,00", "1220,00", "201,30", "1018,70", "220,00", "0,00", "0,00", "0,00",
          "1000,00", "", "", "", "0,00", ""},
         "20,125"},
        {"withholding percentage 100,5",
         fattura({{1, "1", "100", "", "22"}}, "100,5"),
         {{1, "100,00"}},
         {"100,00", "22,00", "122,00", "100,50", "21,50", "22,00", "0,00", "0,00", "0,00", "100,00", "",
          "", "", "0,00", ""},
         "100,5"},
        {"negative net: -0,5 at 25 %",
         fattura({{1, "1", "-0,5", "", ""}}, "25"),
         {{1, "-0,50"}},
         {"-0,50", "0,00", "-0,50", "-0,12", "-0,37", "0,00", "0,00", "0,00", "0,00", "", "", "", "",
          "-0,50", "0,00"},
         "25"},
        {"net 100,15, VAT 22,03, 10 %: paid from the unrounded withholding",
         fattura({{1, "1", "100,15", "", "22"}}, "10"),
         {{1, "100,15"}},
         {"100,15", "22,03", "122,18", "10,02", "112,17", "22,03", "0,00", "0,00", "0,00", "100,15", "",
          "", "", "0,00", ""},
         "10"},
        {"display: 10,125 at 22 % and 20,125 at 10 %",
         fattura({{1, "1", "10,125", "", "22"}, {2, "1", "20,125", "", "10"}}),
         {{1, "10,125"}, {2, "20,125"}},
         {"30,25", "4,24", "34,49", "0,00", "34,49", "2,23", "2,01", "0,00", "0,00", "10,13", "20,13", "",
          "", "0,00", ""},
         "0"},
        {"display: line amounts 40, 7,1, 12,3456 and 3,125",
         fattura({{1, "1", "40", "", ""}, {2, "1", "7,1", "", ""}, {3, "1", "12,3456", "", ""},
                  {4, "1", "3,125", "", ""}}),
         {{1, "40,00"}, {2, "7,10"}, {3, "12,3456"}, {4, "3,125"}},
         {"62,57", "0,00", "62,57", "0,00", "62,57", "0,00", "0,00", "0,00", "0,00", "", "", "", "",
          "62,57", "0,00"},
         "0"},
        {"every rate, a discount, an empty quantity, a withholding",
         fattura({{1, "2", "100", "", "22"},
                  {2, "1", "50", "10", "10"},
                  {3, "", "30", "", "4"},
                  {4, "3", "10", "", "2"},
                  {5, "1", "15", "", "0"},
                  {6, "1", "5", "", ""}},
                 "20"),
         {{1, "200,00"}, {2, "45,00"}, {3, "30,00"}, {4, "30,00"}, {5, "15,00"}, {6, "5,00"}},
         {"325,00", "50,30", "375,30", "65,00", "310,30", "44,00", "4,50", "1,20", "0,60", "200,00",
          "45,00", "30,00", "30,00", "20,00", "0,00"},
         "20"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // The results come back in r.dopo, a separate invoice, so c.f still holds the texts as
        // typed for the comparisons below.
        const Risultato r = calcola(c.f);
        // Fatal, because the texts of a refused invoice would only bury the cause under more
        // failures. It ends the whole test, so later cases do not run.
        ASSERT_EQ(r.esito, Esito::Completo) << r.testo.toStdString();
        EXPECT_TRUE(r.testo.isEmpty());
        EXPECT_EQ(r.pagina, 0);
        EXPECT_EQ(r.casella, CasellaCalcolo::Nessuna);
        // Goes over all the lines, not just the listed ones: atteso stays blank for a line missing
        // from c.tot, which proves that no amount was written there.
        for (int i = 1; i <= kRighe; ++i) {
            QString atteso;
            for (const auto &[riga, testo] : c.tot)
                if (riga == i)
                    atteso = u8(testo);
            EXPECT_EQ(r.dopo.righe[i].tot, atteso) << "line " << i;
            // Only a priced line without quantity gets one: "1".
            const Riga &prima = c.f.righe[i];
            const QString quanto =
                vuoto(prima.quanto) && !vuoto(prima.unit) ? QStringLiteral("1") : prima.quanto;
            EXPECT_EQ(r.dopo.righe[i].quanto, quanto) << "line " << i;
            // The rate is read without its surrounding spaces but not rewritten: " 4" is still "
            // 4" afterwards.
            EXPECT_EQ(r.dopo.righe[i].iva, prima.iva);
        }
        for (int t = 0; t < NumTotali; ++t)
            EXPECT_EQ(r.dopo.totali[t], u8(c.totali[t])) << nomeTotale(Totale(t)).toStdString();
        EXPECT_EQ(r.dopo.percRA, u8(c.percDopo));
    }
}

// The routines on totals already in place, as the earlier steps leave them.
TEST(Calcola, SumsPerRateKeepFourDecimals)
{
    // Calls the summing step alone, so the line amounts are set by hand and the totals appear
    // before their rounding to two decimals.
    Fattura f;
    const char *tot[] = {"120", "33,3333", "12,3457"};
    for (int i = 1; i <= 3; ++i) {
        f.righe[i].tot = u8(tot[i - 1]);
        f.righe[i].iva = QStringLiteral("10");
    }
    f.righe[4].tot = QStringLiteral("-12,3457");
    f.righe[4].iva = QStringLiteral("4");
    // Two equal small lines show that VAT is rounded to four decimals line by line: 22 % of 0,003
    // is 0,00066, so 0,0007 twice makes 0,0014. Taken on the sum of 0,006 it would be 0,0013.
    f.righe[5].tot = QStringLiteral("0,003");
    f.righe[5].iva = QStringLiteral("22");
    f.righe[6].tot = QStringLiteral("0,003");
    f.righe[6].iva = QStringLiteral("22");
    f.righe[7].tot = QStringLiteral("  ");
    f.righe[7].iva = QStringLiteral("2");
    // One call per rate, each writing only that rate's two totals. Rate 0 is included although no
    // line with an amount is exempt, to show that its totals then stay blank.
    for (int r : {22, 10, 4, 2, 0})
        sommaAliquota(f, r);
    EXPECT_EQ(f.totali[Tot10B], QStringLiteral("165,679"));
    // 12 + 3,3333 + 1,2346 = 16,5679.
    EXPECT_EQ(f.totali[Tot10], QStringLiteral("16,5679"));
    EXPECT_EQ(f.totali[Tot04B], QStringLiteral("-12,3457"));
    EXPECT_EQ(f.totali[Tot04], QStringLiteral("-0,4938"));
    EXPECT_EQ(f.totali[Tot20B], QStringLiteral("0,006"));
    EXPECT_EQ(f.totali[Tot20], QStringLiteral("0,0014"));
    // A line at 2 % with a blank amount is passed over: no label written.
    EXPECT_EQ(f.totali[Tot02B], QString());
    EXPECT_EQ(f.totali[Tot02], QString());
    EXPECT_EQ(f.totali[TotEsente], QString());
    EXPECT_EQ(f.totali[TotEsenteB], QString());
}

TEST(Calcola, VatAndInvoiceTotalsFromLabels)
{
    struct Caso {
        const char *nome;
        // Texts put in place before the calls: the VAT per rate, the exempt amount, the net total
        // and the withholding percentage.
        const char *t20, *t10, *t04, *t02, *esente, *netto, *perc;
        // The four results, still without padding: "2" and not "2,00", since formattaImporti does
        // not run here.
        const char *iva, *fattura, *ra, *pagato;
        // The per-rate texts afterwards, because calcolaTotaleIva writes its rounded values back
        // over them.
        const char *v20, *v10, *vEsente;
    };
    // Each rate is rounded to cents before adding: 1,004 twice gives 1 + 1 = 2, where the plain
    // sum 2,008 would give 2,01. In the first case the withholding is 20 % of 10,03 = 2,006, shown
    // as 2,01, and the paid amount is 12,24 - 2,006 = 10,234, shown as 10,23.
    const Caso casi[] = {
        {"only 22 %", "2,2066", "", "", "", "", "10,03", "20", "2,21", "12,24", "2,01", "10,23", "2,21",
         "0", "0"},
        {"per-rate rounding before the sum", "1,004", "1,004", "", "", "", "10", "0", "2", "12", "0", "12",
         "1", "1", "0"},
        {"decimal halves", "1,005", "2,675", "", "", "12,3456", "20", "0", "3,68", "23,68", "0", "23,68",
         "1", "2,68", "12,35"},
        {"exempt only", "", "", "", "", "100", "100", "20", "0", "100", "20", "80", "0", "0", "100"},
        {"blank percentage", "", "", "", "", "5", "5", "  ", "0", "5", "0", "5", "0", "0", "5"},
        {"net zero", "0", "", "", "", "", "0", "30", "0", "0", "0", "0", "0", "0", "0"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        Fattura f;
        f.totali[Tot20] = u8(c.t20);
        f.totali[Tot10] = u8(c.t10);
        f.totali[Tot04] = u8(c.t04);
        f.totali[Tot02] = u8(c.t02);
        // Unlike Tot20 and the other rates' totals without B, which hold VAT, TotEsente holds the
        // exempt amount itself. It is rounded with them but must not enter the VAT: 100 here still
        // gives a VAT of 0.
        f.totali[TotEsente] = u8(c.esente);
        f.totali[TotImponibile] = u8(c.netto);
        f.percRA = u8(c.perc);
        // The order matters: calcolaTotaliFattura reads the TotIva written by this call, and would
        // count a blank one as zero.
        calcolaTotaleIva(f);
        calcolaTotaliFattura(f);
        EXPECT_EQ(f.totali[TotIva], u8(c.iva));
        EXPECT_EQ(f.totali[TotFattura], u8(c.fattura));
        EXPECT_EQ(f.totali[TotRA], u8(c.ra));
        EXPECT_EQ(f.totali[TotPagato], u8(c.pagato));
        EXPECT_EQ(f.totali[Tot20], u8(c.v20));
        EXPECT_EQ(f.totali[Tot10], u8(c.v10));
        EXPECT_EQ(f.totali[TotEsente], u8(c.vEsente));
        // Blank in every case on entry: a rate without lines is filled with "0".
        EXPECT_EQ(f.totali[Tot04], QStringLiteral("0"));
        EXPECT_EQ(f.totali[Tot20B], QString()); // taxable labels are not touched
    }
    // Both totals blank on entry count as zero.
    Fattura vuota;
    // The zeros are also written back into the blank texts, the percentage included.
    calcolaTotaliFattura(vuota);
    EXPECT_EQ(vuota.totali[TotImponibile], QStringLiteral("0"));
    EXPECT_EQ(vuota.totali[TotIva], QStringLiteral("0"));
    EXPECT_EQ(vuota.percRA, QStringLiteral("0"));
}

TEST(Calcola, TwoDecimalCompletion)
{
    // Completion only pads: "12,5" gains a zero, while "3,125" and "0,0625" keep their further
    // decimals and are not rounded.
    const char *const casi[][2] = {{"1250", "1250,00"}, {"12,5", "12,50"}, {"12,25", "12,25"},
                                   {"3,125", "3,125"},  {"0", "0,00"},      {"-3", "-3,00"},
                                   {"-7,5", "-7,50"},   {"0,0625", "0,0625"}};
    for (const auto &c : casi)
        EXPECT_EQ(completaDecimali(u8(c[0])), u8(c[1])) << c[0];
    // The same value is treated in two ways by formattaImporti: a total is rounded to two
    // decimals, so 10,125 becomes 10,13, but a line amount is only padded, so 3,125 stays.
    // Negative halves go up here as well: -0,125 gives -0,12.
    Fattura f;
    f.totali[Tot04B] = QStringLiteral("10,125");
    f.totali[Tot02B] = QStringLiteral("-0,125");
    f.totali[Tot10B] = QStringLiteral("1,5");
    f.righe[3].tot = QStringLiteral("3,125");
    formattaImporti(f);
    EXPECT_EQ(f.totali[Tot04B], QStringLiteral("10,13"));
    EXPECT_EQ(f.totali[Tot02B], QStringLiteral("-0,12"));
    EXPECT_EQ(f.totali[Tot10B], QStringLiteral("1,50"));
    EXPECT_EQ(f.righe[3].tot, QStringLiteral("3,125"));
    EXPECT_EQ(f.totali[TotFattura], QString()); // blank stays blank
    EXPECT_EQ(f.righe[1].tot, QString());
}

// A previous calculation's results, so that the refusals show what they keep.
Fattura giaCalcolata(Fattura f)
{
    // Every total and every line amount gets a value, blank lines included, so that a text emptied
    // by mistake shows up just like one left standing.
    for (int t = 0; t < NumTotali; ++t)
        f.totali[t] = QStringLiteral("9,99");
    // These two differ from the rest because several refusals empty the other totals and keep
    // them; own values also show that they are not swapped.
    f.totali[TotRA] = QStringLiteral("5,00");
    f.totali[TotPagato] = QStringLiteral("10,00");
    for (int i = 1; i <= kRighe; ++i)
        f.righe[i].tot = QStringLiteral("7,00");
    return f;
}

TEST(Calcola, QuantityWithoutPriceNamesTheLine)
{
    // The ordinals the message uses, the word for line i at i - 1.
    const char *const parole[] = {"primo",        "secondo",     "terzo",           "quarto",
                                  "quinto",       "sesto",       "settimo",         "ottavo",
                                  "nono",         "decimo",      "undicesimo",      "dodicesimo",
                                  "tredicesimo",  "quattordicesimo", "quindicesimo", "sedicesimo",
                                  "diciassettesimo", "diciottesimo", "diciannovesimo", "ventesimo"};
    for (int i = 1; i <= kRighe; ++i) {
        SCOPED_TRACE(i);
        // Line i has a quantity (0 counts) and no price; line 1 (or 2) a price
        // without quantity, which gets no default quantity.
        const int altra = i == 1 ? 2 : 1;
        // The other line is complete apart from its quantity, so the only thing that can stop the
        // run is line i. The check comes before default quantities are filled in, which is why
        // that quantity must still be blank below.
        Fattura prima = giaCalcolata(fattura({{i, "0", "", "5", "22"}, {altra, "", "10", "", ""}}));
        const Risultato r = calcola(prima);
        ASSERT_EQ(r.esito, Esito::RigaSenzaPrezzo);
        EXPECT_EQ(r.icona, platform::Icon::Information);
        EXPECT_EQ(r.titolo, u8("Attenzione: dati incompleti"));
        EXPECT_EQ(r.testo, u8("Specificare il prezzo unitario del %1 articolo in fattura, altrimenti "
                              "eliminare l'indicazione della quantità.")
                               .arg(u8(parole[i - 1])));
        EXPECT_EQ(r.riga, i);
        EXPECT_EQ(r.casella, CasellaCalcolo::Unit);
        EXPECT_EQ(r.pagina, (i - 1) / 5 + 1);
        for (int k = 1; k <= kRighe; ++k) {
            // Only the amount of the line at fault is emptied. The others keep their old "7,00",
            // since no line has been calculated yet.
            EXPECT_EQ(r.dopo.righe[k].tot, k == i ? QString() : QStringLiteral("7,00"));
            EXPECT_EQ(r.dopo.righe[k].quanto, prima.righe[k].quanto);
        }
        // The old totals are emptied, all but the withholding and the paid amount, which stay from
        // the previous calculation.
        for (int t = 0; t < NumTotali; ++t)
            EXPECT_EQ(r.dopo.totali[t], t == TotRA     ? QStringLiteral("5,00")
                                        : t == TotPagato ? QStringLiteral("10,00")
                                                         : QString());
    }
    // Two such lines: only the first is reported, the other keeps its texts.
    const Risultato r = calcola(giaCalcolata(fattura({{3, "2", "", "", ""}, {12, "4", "", "", ""}})));
    EXPECT_EQ(r.riga, 3);
    EXPECT_EQ(r.pagina, 1);
    EXPECT_EQ(r.dopo.righe[12].tot, QStringLiteral("7,00"));
    // A quantity of spaces only is no quantity.
    EXPECT_EQ(calcola(fattura({{1, "   ", "", "", ""}})).esito, Esito::NessunPrezzo);
}

TEST(Calcola, NoPriceAtAll)
{
    // A discount and a rate do not make a line count as priced, nor does a price made of a space.
    const Fattura prima = giaCalcolata(fattura({{2, "", "", "5", "10"}, {6, "", " ", "", ""}}));
    const Risultato r = calcola(prima);
    ASSERT_EQ(r.esito, Esito::NessunPrezzo);
    EXPECT_EQ(r.icona, platform::Icon::Information);
    EXPECT_EQ(r.titolo, u8("Impossibile calcolare il totale"));
    EXPECT_EQ(r.testo, u8("Non è stato specificato nessun prezzo."));
    EXPECT_EQ(r.pagina, 0);
    EXPECT_EQ(r.casella, CasellaCalcolo::Nessuna);
    // No line is at fault here, so every old amount stays, while the totals are emptied as in the
    // refusal above.
    for (int i = 1; i <= kRighe; ++i)
        EXPECT_EQ(r.dopo.righe[i].tot, QStringLiteral("7,00"));
    EXPECT_EQ(r.dopo.totali[TotFattura], QString());
    EXPECT_EQ(r.dopo.totali[Tot20B], QString());
    EXPECT_EQ(r.dopo.totali[TotRA], QStringLiteral("5,00"));
    EXPECT_EQ(r.dopo.totali[TotPagato], QStringLiteral("10,00"));
}

TEST(Calcola, InvalidVatRate)
{
    struct Caso { const char *iva; bool accettata; };
    // The rate must match as text once spaces are removed: "04" and "22,0" are refused although
    // their values are in the table. Only spaces are dropped, so a tab before the 4 is refused,
    // and a rate of spaces alone counts as exempt.
    const Caso casi[] = {{"04", false},  {"22,0", false}, {"4,0", false}, {"5", false},
                         {"\t4", false}, {"abc", false},  {" 4", true},   {"4 ", true},
                         {"   ", true},  {"", true},       {"0", true},    {"2", true},
                         {"10", true},   {"22", true}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.iva);
        const Risultato r = calcola(fattura({{1, "1", "10", "", c.iva}}));
        EXPECT_EQ(r.esito, c.accettata ? Esito::Completo : Esito::AliquotaNonValida);
    }

    // Line 7 refused while line 12 holds another bad rate: line amounts and
    // net total written, line 7's rate emptied, the rest as before.
    Fattura prima = giaCalcolata(
        fattura({{1, "", "10,5", "", "22"}, {7, "2", "3", "", "04"}, {12, "1", "1", "", "5"}}));
    // This refusal comes midway: the line amounts and the net are already calculated when the
    // rates are checked, so unlike the earlier refusals it leaves new figures behind.
    Risultato r = calcola(prima);
    ASSERT_EQ(r.esito, Esito::AliquotaNonValida);
    EXPECT_EQ(r.icona, platform::Icon::Exclamation);
    EXPECT_EQ(r.titolo, u8("Attenzione!"));
    EXPECT_EQ(r.testo, u8("Percentuale IVA non valida."));
    EXPECT_EQ(r.riga, 7);
    EXPECT_EQ(r.casella, CasellaCalcolo::Iva);
    EXPECT_EQ(r.pagina, 2);
    EXPECT_EQ(r.dopo.righe[7].iva, QString());
    EXPECT_EQ(r.dopo.righe[12].iva, QStringLiteral("5"));
    EXPECT_EQ(r.dopo.righe[1].quanto, QStringLiteral("1"));
    // Not yet "10,50": padding is the last step of a complete run and is not reached.
    EXPECT_EQ(r.dopo.righe[1].tot, QStringLiteral("10,5"));
    EXPECT_EQ(r.dopo.righe[7].tot, QStringLiteral("6"));
    // The old "7,00" is gone, because calculating the lines also blanks the amount of a line
    // without price.
    EXPECT_EQ(r.dopo.righe[2].tot, QString());
    EXPECT_EQ(r.dopo.totali[TotImponibile], QStringLiteral("17,5"));
    EXPECT_EQ(r.dopo.totali[TotIva], QString());
    EXPECT_EQ(r.dopo.totali[TotFattura], QString());
    EXPECT_EQ(r.dopo.totali[TotRA], QStringLiteral("5,00"));
    EXPECT_EQ(r.dopo.totali[TotPagato], QStringLiteral("10,00"));

    // A bad rate on a line with nothing else stops the action too (page 4).
    r = calcola(fattura({{1, "1", "10", "", "22"}, {20, "", "", "", "abc"}}));
    EXPECT_EQ(r.esito, Esito::AliquotaNonValida);
    EXPECT_EQ(r.pagina, 4);
}

// Texts that do not read as numbers are refused before anything is written.
TEST(Calcola, UnreadableTextsAreRefusedAndChangeNothing)
{
    struct Caso {
        const char *nome;
        Fattura f;
        // 0 when the box at fault is the withholding percentage, which belongs to no line; the
        // page is then 0 too.
        int riga;
        CasellaCalcolo casella;
        int pagina;
        // A part of the message that must appear, with the refused text quoted as typed.
        const char *frammento;
    };
    const Caso casi[] = {
        {"quantity with a point", fattura({{3, "1.5", "10", "", "22"}}), 3, CasellaCalcolo::Quanto, 1,
         "Nella riga 3 la quantità «1.5» non è un numero valido."},
        {"price with two commas", fattura({{9, "1", "1,2,3", "", "22"}}), 9, CasellaCalcolo::Unit, 2,
         "Nella riga 9 il prezzo unitario «1,2,3» non è un numero valido."},
        {"discount with a minus inside", fattura({{1, "1", "5", "", ""}, {16, "", "", "1-2", ""}}), 16,
         CasellaCalcolo::Sconto, 4, "Nella riga 16 lo sconto «1-2» non è un numero valido."},
        {"quantity of a tab", fattura({{2, "\t", "5", "", ""}}), 2, CasellaCalcolo::Quanto, 1, "Nella riga 2"},
        {"withholding percentage with a per cent sign", fattura({{1, "1", "5", "", ""}}, "20%"), 0,
         CasellaCalcolo::PercRA, 0, "La percentuale di ritenuta d'acconto «20%» non è un numero valido."},
        {"withholding percentage with a point", fattura({{1, "1", "5", "", ""}}, "1.5"), 0,
         CasellaCalcolo::PercRA, 0, "«1.5»"},
        {"a bad text before a missing price", fattura({{1, "4", "", "", ""}, {2, "1", "5.5", "", ""}}), 2,
         CasellaCalcolo::Unit, 1, "«5.5»"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        const Fattura prima = giaCalcolata(c.f);
        const Risultato r = calcola(prima);
        ASSERT_EQ(r.esito, Esito::ValoreNonValido);
        EXPECT_EQ(r.icona, platform::Icon::Exclamation);
        EXPECT_EQ(r.titolo, u8("Valore non valido"));
        EXPECT_TRUE(r.testo.contains(u8(c.frammento))) << r.testo.toStdString();
        // The hint about the decimal comma is part of the message for every box.
        EXPECT_TRUE(r.testo.contains(u8("la virgola (e NON il punto)")));
        EXPECT_EQ(r.riga, c.riga);
        EXPECT_EQ(r.casella, c.casella);
        EXPECT_EQ(r.pagina, c.pagina);
        for (int i = 1; i <= kRighe; ++i) {
            EXPECT_EQ(r.dopo.righe[i].quanto, prima.righe[i].quanto);
            EXPECT_EQ(r.dopo.righe[i].tot, prima.righe[i].tot);
            EXPECT_EQ(r.dopo.righe[i].iva, prima.righe[i].iva);
        }
        // Here even the totals stay, where the other refusals empty most of them.
        EXPECT_EQ(r.dopo.totali, prima.totali);
        EXPECT_EQ(r.dopo.percRA, prima.percRA);
    }
}

TEST(Calcola, AmountsTooLongForTheirFieldAreRefused)
{
    // 5000000 x 5000000 gives 25000000000000,00: 17 characters for 14.
    Fattura prima = giaCalcolata(fattura({{1, "1", "2", "", "22"}, {7, "5000000", "5000000", "", "22"}}));
    Risultato r = calcola(prima);
    ASSERT_EQ(r.esito, Esito::ImportoTroppoLungo);
    EXPECT_EQ(r.icona, platform::Icon::Exclamation);
    EXPECT_EQ(r.titolo, u8("Importo troppo grande"));
    EXPECT_EQ(r.testo, u8("L'importo della riga 7 (25000000000000,00) supera i 14 caratteri che la "
                          "fattura può registrare.\n\nRidurre la quantità o il prezzo unitario della "
                          "riga."));
    EXPECT_EQ(r.riga, 7);
    EXPECT_EQ(r.casella, CasellaCalcolo::Unit);
    EXPECT_EQ(r.pagina, 2);
    // Nothing computed is kept, and the invoice cannot be saved until fixed.
    EXPECT_EQ(r.dopo.righe[7].tot, QStringLiteral("7,00"));
    // The old totals go, except the withholding and the paid amount, as when a price is missing.
    EXPECT_EQ(r.dopo.totali[TotFattura], QString());
    EXPECT_EQ(r.dopo.totali[TotRA], QStringLiteral("5,00"));

    // The largest amount that fits: 14 characters.
    r = calcola(fattura({{1, "1", "99999999999", "", ""}}));
    // Eleven digits, the comma and two decimals make exactly 14 characters. The line has no rate,
    // so no VAT is added and the net has the same text.
    ASSERT_EQ(r.esito, Esito::Completo) << r.testo.toStdString();
    EXPECT_EQ(r.dopo.righe[1].tot, QStringLiteral("99999999999,00"));
    EXPECT_EQ(r.dopo.totali[TotImponibile], QStringLiteral("99999999999,00"));

    // A withholding percentage far beyond 100 (from the settings file) gives
    // a withholding whose text would not fit its 20 characters.
    r = calcola(fattura({{1, "10000", "1000000", "", ""}}, "99999999999999"));
    // The line itself passes, since 10000 x 1000000 gives 10000000000,00 with its 14 characters.
    // Only the withholding, about 10 to the power of 22, is too long, so the percentage box is
    // named and no page.
    ASSERT_EQ(r.esito, Esito::ImportoTroppoLungo);
    EXPECT_TRUE(r.testo.startsWith(u8("L'importo «R.A.» ("))) << r.testo.toStdString();
    EXPECT_EQ(r.casella, CasellaCalcolo::PercRA);
    EXPECT_EQ(r.pagina, 0);
}

// The amount texts do not depend on the process locale: an Italian desktop
// sets LC_NUMERIC to a comma, which the C library would otherwise follow.
TEST(Calcola, ResultsDoNotDependOnTheProcessLocale)
{
    testenv::CommaLocale locale;
    // The skip leaves the test at once; without a comma locale the checks would pass and prove
    // nothing.
    if (!locale.active())
        GTEST_SKIP() << "no locale with a decimal comma on this machine";
    // All results are collected while the comma locale is in force and checked only after
    // restore(), so that a failed check does not leave the test with the locale still changed.
    // Reading and writing a number are also tried on their own, to tell which of the two is at
    // fault.
    const Risultato r = calcola(fattura({{1, "3", "12,345", "10", "22"}}, "20"));
    double v = 0;
    const bool letto = platform::parseAmount(QStringLiteral("12,5"), &v);
    const QString testo = platform::formatNumber(33.3315);
    locale.restore();
    ASSERT_EQ(r.esito, Esito::Completo);
    EXPECT_EQ(r.dopo.righe[1].tot, QStringLiteral("33,3315"));
    // 33,3315 shows as 33,33 and its VAT of 7,3329 as 7,33, together 40,66.
    EXPECT_EQ(r.dopo.totali[TotFattura], QStringLiteral("40,66"));
    EXPECT_TRUE(letto);
    EXPECT_EQ(v, 12.5);
    EXPECT_EQ(testo, QStringLiteral("33,3315"));
}

} // namespace
