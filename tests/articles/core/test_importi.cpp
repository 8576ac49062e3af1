/*
 * Tests the amounts typed with a decimal comma: reading them, rounding them when a box is left,
 * splitting the VAT out of a price, valuing the stock and stepping it by one. Results are texts
 * with at most four decimals and no trailing zeros; completaDecimali then pads to two decimals for
 * display. Several tests hold a CommaLocale for their whole body, since their expected texts carry
 * the comma.
 */
#include "articles/core/Importi.h"
#include "support/CommaLocale.h"

#include <gtest/gtest.h>

using namespace articles;

TEST(Importi, ReadingTheBoxes)
{
    // value belongs to valoreDi, intera to parteIntera and aliquota to valoreAliquota, which
    // disagree on some texts: "1.5" is refused by the first, yet gives 1.5 and 1 in the others.
    struct Case {
        const char *text;
        bool ok;
        double value, intera;
        qint64 aliquota;
    };
    const Case cases[] = {
        {"12,5", true, 12.5, 12, 12},   {"5,", true, 5, 5, 5},         {",5", true, 0.5, 0, 0},
        {" 22 ", true, 22, 22, 22},     {"100,9", true, 100.9, 100, 100},
        {"10,5", true, 10.5, 10, 10},   {"04", true, 4, 4, 4},         {"22,9", true, 22.9, 22, 22},
        {"abc", false, 0, 0, 0},        {"1.5", false, 0, 1.5, 1},     {"", false, 0, 0, 0},
        {"5000000,99", true, 5000000.99, 5000000, 5000000},
    };
    for (const Case &k : cases) {
        // Starts at a value no row expects, so a refused text is seen to write 0 rather than leave
        // the variable alone.
        double v = -1;
        EXPECT_EQ(valoreDi(QString::fromUtf8(k.text), &v), k.ok) << k.text;
        EXPECT_DOUBLE_EQ(v, k.value) << k.text;
        EXPECT_DOUBLE_EQ(parteIntera(QString::fromUtf8(k.text)), k.intera) << k.text;
        EXPECT_EQ(valoreAliquota(QString::fromUtf8(k.text)), k.aliquota) << k.text;
    }
    // A rate is checked after its decimals are gone: "22,9" reads as 22 above, and 22 is admitted.
    for (qint64 a : {0, 2, 4, 10, 22})
        EXPECT_TRUE(aliquotaAmmessa(a));
    for (qint64 a : {1, 5, 20, 21, 100})
        EXPECT_FALSE(aliquotaAmmessa(a));
    // Blanks around the comma are ignored, but a digit beside it makes the text an amount.
    EXPECT_TRUE(virgolaSola(QStringLiteral(" , ")));
    EXPECT_FALSE(virgolaSola(QStringLiteral(",5")));
}

TEST(Importi, LeavingABoxRoundsAndPads)
{
    testenv::CommaLocale italian;
    struct Case {
        const char *in, *rounded, *padded;
    };
    const Case cases[] = {
        {"12", "12", "12,00"},           {"12,50", "12,5", "12,50"},
        {"22,0", "22", "22,00"},         {"12,3456789", "12,3457", "12,3457"},
        {"12,34565", "12,3456", "12,3456"}, // 123456.5 is stored just below the half
        {"0,00005", "0,0001", "0,0001"}, {"abc", "0", "0,00"},
        {"5,", "5", "5,00"},             {",5", "0,5", "0,50"},
        {"1,8033", "1,8033", "1,8033"},
    };
    for (const Case &k : cases) {
        // The padding works on the rounded text, not on what was typed: "22,0" becomes "22" and
        // then "22,00".
        const QString r = testoUscita(QString::fromUtf8(k.in));
        EXPECT_EQ(r, QString::fromUtf8(k.rounded)) << k.in;
        EXPECT_EQ(completaDecimali(r), QString::fromUtf8(k.padded)) << k.in;
    }
    // A blank stays blank, whereas testoUscita turns unreadable text into 0.
    EXPECT_EQ(completaDecimali(QString()), QString());
    EXPECT_EQ(completaDecimali(QStringLiteral("-5")), QStringLiteral("-5,00"));
    EXPECT_EQ(completaDecimali(QStringLiteral("7,5")), QStringLiteral("7,50"));
    // Given directly, a text ending in the comma is left as it is; "5," above gets its zeros
    // because testoUscita has already dropped the comma.
    EXPECT_EQ(completaDecimali(QStringLiteral("7,")), QStringLiteral("7,"));
}

TEST(Importi, VatSplit)
{
    testenv::CommaLocale italian;
    struct Case {
        double prezzo, aliquota;
        const char *p, *a, *imponibile, *imposta;
    };
    // The price includes the tax: 10 / 1,22 = 8,19672 gives 8,1967, and the remaining 1,8033 is
    // the tax. In each row the two parts add up to the price shown. A rate of 0 leaves the whole
    // price as taxable amount.
    const Case cases[] = {
        {10, 22, "10", "22", "8,1967", "1,8033"},
        {122, 22, "122", "22", "100", "22"},
        {12.2, 22, "12,2", "22", "10", "2,2"},
        {0.05, 22, "0,05", "22", "0,041", "0,009"},
        {100, 10, "100", "10", "90,9091", "9,0909"},
        {104, 4, "104", "4", "100", "4"},
        {51, 2, "51", "2", "50", "1"},
        {12.34567, 0, "12,3457", "0", "12,3457", "0"},
        {5000000.99, 22, "5000000,99", "22", "4098361,4672", "901639,5228"},
        {10, 22.00004, "10", "22", "8,1967", "1,8033"},
    };
    for (const Case &k : cases) {
        const Scorporo s = scorpora(k.prezzo, k.aliquota);
        EXPECT_EQ(s.prezzo, QString::fromUtf8(k.p)) << k.prezzo;
        EXPECT_EQ(s.aliquota, QString::fromUtf8(k.a)) << k.prezzo;
        EXPECT_EQ(s.imponibile, QString::fromUtf8(k.imponibile)) << k.prezzo << " " << k.aliquota;
        EXPECT_EQ(s.imposta, QString::fromUtf8(k.imposta)) << k.prezzo << " " << k.aliquota;
    }
}

TEST(Importi, StockValueAndSteps)
{
    testenv::CommaLocale italian;
    struct Valore {
        double costo, giacenza;
        const char *c, *g, *v;
    };
    // The value comes from the unrounded cost: 0,12345 x 2 = 0,2469, while 0,1235 x 2 would be
    // 0,247. The exact square of 9999999999 ends in 1, a digit beyond what a double can hold, so
    // the expected text ends in 0.
    const Valore valori[] = {
        {2.5, 3, "2,5", "3", "7,5"},      {1.3333, 3, "1,3333", "3", "3,9999"},
        {2.5, -2, "2,5", "-2", "-5"},     {2.5, 0, "2,5", "0", "0"},
        {0.12345, 2, "0,1235", "2", "0,2469"},
        {9999999999.0, 9999999999.0, "9999999999", "9999999999", "99999999980000000000"},
    };
    for (const Valore &k : valori) {
        const ValoreGiacenza r = valorizza(k.costo, k.giacenza);
        EXPECT_EQ(r.costo, QString::fromUtf8(k.c));
        EXPECT_EQ(r.giacenza, QString::fromUtf8(k.g));
        EXPECT_EQ(r.valore, QString::fromUtf8(k.v)) << k.costo << " x " << k.giacenza;
    }
    // The value of 20 digits does not fit the 12 characters of its field;
    // decimals beyond the field are cut when stored, the integer part never.
    EXPECT_FALSE(parteInteraEntra(QStringLiteral("99999999980000000000"), 12));
    EXPECT_FALSE(parteInteraEntra(QStringLiteral("1234567890123"), 12));
    EXPECT_TRUE(parteInteraEntra(QStringLiteral("123456789012"), 12));
    // 13 characters in all, but only the 8 before the comma have to fit.
    EXPECT_TRUE(parteInteraEntra(QStringLiteral("12345678,1234"), 12));
    EXPECT_TRUE(parteInteraEntra(QString(), 7));

    struct Passo {
        const char *g;
        int passo;
        const char *dopo;
    };
    // Blank, a lone comma and unreadable text count as 0. Decimals survive the step, and the last
    // row reaches 10 digits, the full width of the stock field.
    const Passo passi[] = {
        {"", 1, "1"},     {"", -1, "-1"},  {"0", -1, "-1"},      {"2,5", 1, "3,5"},
        {",", 1, "1"},    {"abc", 1, "1"}, {"2,3", -1, "1,3"},   {"-0,5", 1, "0,5"},
        {"999999999", 1, "1000000000"},
    };
    for (const Passo &k : passi)
        EXPECT_EQ(passoGiacenza(QString::fromUtf8(k.g), k.passo), QString::fromUtf8(k.dopo)) << k.g;
    // A result that would not fit the stock field changes nothing.
    EXPECT_FALSE(passoGiacenza(QStringLiteral("9999999999"), 1).has_value());
    // The minus sign takes a place too: -1000000000 has 11 characters for a field of 10.
    EXPECT_FALSE(passoGiacenza(QStringLiteral("-999999999"), -1).has_value());
}
