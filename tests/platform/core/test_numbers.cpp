/*
 * Runs the amount readers and the number formatter over tables of chosen texts and over texts
 * drawn from fixed seeds. parseAmount is read from a QString and from Latin-1 bytes, and its
 * doubles are compared with those of std::from_chars. parseAmountField is then compared with
 * parseAmount on the trimmed text, by way of campoComeTesto and comeIlTesto. Outputs often start
 * at -99, which shows whether a refused or blank text left them untouched.
 */
#include "platform/core/AmountField.h"
#include "platform/core/Numbers.h"
#include "storage/Fields.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <random>
#include <string>
#include <vector>

using namespace platform;

// leadingValue reads the number a text begins with and drops the rest. Blanks are skipped even
// between digits, so "1 2 3" is 123; only the point is a decimal separator, so "12,5" stops at 12;
// an "E" with no digits after it is left out, so "2E" is 2. With no number at the start the result
// is 0.
TEST(Numbers, LeadingValue)
{
    struct Case { const char *text; double value; };
    const Case cases[] = {
        {"", 0},        {"abc", 0},     {"12", 12},        {" 7", 7},       {"12,5", 12},
        {"1 2 3", 123}, {"3.75", 3.75}, {"-4x", -4},       {"+9", 9},       {"1e3", 1000},
        {"2E", 2},      {".5", 0.5},    {"  0042 ", 42},   {"9999", 9999},  {"-", 0},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(leadingValue(QString::fromUtf8(c.text)), c.value) << c.text;
}

// Unlike leadingValue, parseAmount takes the whole text or nothing: one optional sign in front,
// digits with at most one comma and at least one digit on either side of it, blanks at the ends
// only. A point, an exponent or a blank between digits makes it fail.
TEST(Numbers, ParseAmount)
{
    struct Case { const char *text; bool ok; double value; };
    const Case cases[] = {
        {"12,5", true, 12.5}, {" 3 ", true, 3},     {"-1,25", true, -1.25}, {",5", true, 0.5},
        {"7,", true, 7},      {"1.5", false, 0},    {"1,2,3", false, 0},    {"1-2", false, 0},
        {"20%", false, 0},    {"", false, 0},       {"-", false, 0},        {",", false, 0},
        {"1e3", false, 0},    {"1 000", false, 0},  {"1000,00", true, 1000}, {"\t-4,40  ", true, -4.4},
        {"1.000,00", false, 0},
    };
    for (const Case &c : cases) {
        // The same rule on a QString and on a record field's bytes.
        for (bool bytes : {false, true}) {
            // No row expects -99, so a refused text that still wrote its output would show up
            // below.
            double v = -99;
            const bool ok = bytes ? parseAmount(QLatin1StringView(c.text), &v)
                                  : parseAmount(QString::fromUtf8(c.text), &v);
            EXPECT_EQ(ok, c.ok) << c.text << (bytes ? " (bytes)" : "");
            if (c.ok)
                EXPECT_DOUBLE_EQ(v, c.value) << c.text;
            else
                EXPECT_EQ(v, -99) << c.text;
        }
    }
    // A byte of another alphabet (0xE0 is "a grave") is never a digit, and
    // the no-break space is a blank in both forms.
    double v = 0;
    EXPECT_FALSE(parseAmount(QLatin1StringView("1\xE0"), &v));
    // The literal is split because a hex escape takes every hex digit that follows: written
    // together, the first 5 would become part of the escape.
    EXPECT_TRUE(parseAmount(QLatin1StringView("\xA0" "5,5"), &v));
    EXPECT_TRUE(parseAmount(QString(QChar(0xA0)) + QStringLiteral("5,5"), &v));
}

// The amount reader gives the very double of the decimal text, bit for bit,
// on texts of every length: few digits, as many as a double holds exactly,
// more than that, leading and trailing zeros, many decimals, signs.
TEST(Numbers, ParseAmountIsTheNearestDouble)
{
    // A fixed seed with plain remainders, rather than a library distribution, draws the same texts
    // on each run, so a failing text can be met again.
    std::mt19937 rng(2026);
    // Some of these lie exactly halfway between two doubles, where the tie goes to the even one:
    // 9007199254740993 is 2^53 + 1 and reads as 9007199254740992, and 4503599627370497,5 reads as
    // 4503599627370498.
    std::vector<std::string> texts = {"0",        "-0",         "0,1",           "0,3",
                                      "2,675",    "1,005",      "999999999999999", "9999999999999999",
                                      "0,000000000000000000001", "0,00000000000000000000001",
                                      "123456789012345,6", "12345678901234,56", "+0,30", "00000000000000000012,5",
                                      "4503599627370497,5", "9007199254740993"};
    for (int k = 0; k < 20000; ++k) {
        std::string t;
        const int sign = int(rng() % 3);
        if (sign)
            t += sign == 1 ? '-' : '+';
        const int intDigits = int(rng() % 19);
        const int decDigits = int(rng() % 26);
        const bool zeros = rng() % 4 == 0;
        for (int d = 0; d < intDigits; ++d)
            t += char('0' + (zeros && d < 3 ? 0 : int(rng() % 10)));
        // With no decimals the comma is still added one time in five, which gives texts such as
        // "12,".
        if (decDigits > 0 || rng() % 5 == 0) {
            t += ',';
            for (int d = 0; d < decDigits; ++d)
                t += char('0' + int(rng() % 10));
        }
        // A text without digits, such as "-" or ",", is no amount and would fail the ASSERT_TRUE
        // below, so it is left out.
        if (intDigits + decDigits > 0)
            texts.push_back(t);
    }
    for (const std::string &t : texts) {
        std::string dotted = t;
        for (char &c : dotted)
            if (c == ',')
                c = '.';
        const char *first = dotted.data();
        const bool negative = *first == '-';
        // std::from_chars accepts no leading plus, so both signs are skipped here and the minus is
        // put back by negating, which also turns "-0" into negative zero.
        if (*first == '-' || *first == '+')
            ++first;
        double expected = 0;
        std::from_chars(first, dotted.data() + dotted.size(), expected);
        if (negative)
            expected = -expected;
        for (bool bytes : {false, true}) {
            double v = 0;
            const bool ok = bytes ? parseAmount(QLatin1StringView(t.c_str()), &v)
                                  : parseAmount(QString::fromStdString(t), &v);
            ASSERT_TRUE(ok) << t;
            // Comparing bits tells -0.0 from 0.0, which == holds equal, and allows no rounding
            // difference at all.
            EXPECT_EQ(std::bit_cast<quint64>(v), std::bit_cast<quint64>(expected)) << t << (bytes ? " (bytes)" : "");
        }
    }
}

// A stored amount field gives what its text without the blanks at its ends
// gives to the amount reader, bit for bit: blank, read, or not an amount.
namespace {
// The reference that parseAmountField is measured against: trim, call an empty rest Blank without
// touching *v, and let parseAmount decide the others. The view carries its length, so a zero byte
// inside a field does not cut it short.
AmountField campoComeTesto(QByteArrayView campo, double *v)
{
    const QByteArrayView testo = storage::trimBlanks(campo);
    if (testo.isEmpty())
        return AmountField::Blank;
    return parseAmount(QLatin1StringView(testo.data(), testo.size()), v) ? AmountField::Read : AmountField::Invalid;
}

void comeIlTesto(const std::string &campo)
{
    // Both outputs start from the same value, so the bitwise comparison also holds for blank and
    // invalid fields, provided that both readers leave their output alone.
    double atteso = -99, letto = -99;
    const AmountField a = campoComeTesto(QByteArrayView(campo.data(), qsizetype(campo.size())), &atteso);
    const AmountField l = parseAmountField(QByteArrayView(campo.data(), qsizetype(campo.size())), &letto);
    ASSERT_EQ(int(l), int(a)) << '[' << campo << ']';
    EXPECT_EQ(std::bit_cast<quint64>(letto), std::bit_cast<quint64>(atteso)) << '[' << campo << ']';
}
} // namespace

TEST(Numbers, ParseAmountFieldTable)
{
    const struct {
        const char *campo;
        AmountField esito;
        double valore;
    } casi[] = {
        {"1200,00             ", AmountField::Read, 1200},
        {"                    ", AmountField::Blank, -99},
        {"", AmountField::Blank, -99},
        {"   ", AmountField::Blank, -99},
        {"-4,40               ", AmountField::Read, -4.4},
        {"+7,                 ", AmountField::Read, 7},
        {"-0,00               ", AmountField::Read, -0.0},
        {",5                  ", AmountField::Read, 0.5},
        {"1234567,            ", AmountField::Read, 1234567},
        {"12345678            ", AmountField::Read, 12345678},
        {"99999999,99         ", AmountField::Read, 99999999.99},
        {"  12,50             ", AmountField::Read, 12.5},
        {"12,50  x            ", AmountField::Invalid, -99},
        {"12 50               ", AmountField::Invalid, -99},
        {"1,2,3               ", AmountField::Invalid, -99},
        {",,                  ", AmountField::Invalid, -99},
        {"-                   ", AmountField::Invalid, -99},
        {",                   ", AmountField::Invalid, -99},
        {"--1                 ", AmountField::Invalid, -99},
        {"1.5                 ", AmountField::Invalid, -99},
        {"1:5                 ", AmountField::Invalid, -99},
        {"1/5                 ", AmountField::Invalid, -99},
        {"\t5,5               ", AmountField::Read, 5.5},
        {"5,5\t               ", AmountField::Read, 5.5},
        {"\xA0" "5,5               ", AmountField::Read, 5.5},
        {"5\xE0                  ", AmountField::Invalid, -99},
        {"\t                   ", AmountField::Invalid, -99},
        {"3                   \t", AmountField::Read, 3},
        {"3                  x", AmountField::Invalid, -99},
        {"7,25", AmountField::Read, 7.25},
        {"7,25    ", AmountField::Read, 7.25},
        {"1234,567", AmountField::Read, 1234.567},
        {"0000001,", AmountField::Read, 1},
    };
    for (const auto &c : casi) {
        const std::string campo(c.campo);
        double v = -99;
        EXPECT_EQ(int(parseAmountField(QByteArrayView(campo.data(), qsizetype(campo.size())), &v)), int(c.esito))
            << '[' << campo << ']';
        // The == here cannot see the sign of "-0,00"; the comparison of bits in comeIlTesto does.
        EXPECT_EQ(v, c.valore) << '[' << campo << ']';
        comeIlTesto(campo);
    }
}

// Random fields of every width: short and long amounts, signs, commas,
// blanks before, inside and after, a stray byte anywhere.
TEST(Numbers, ParseAmountFieldIsTheTextsReading)
{
    std::mt19937 rng(1728);
    // '/' and ':' are the characters just before '0' and just after '9', where a digit check off
    // by one would show.
    const char strani[] = {' ', '\t', ',', '-', '+', '.', ':', '/', '\xA0', '\xE0', '\0', 'a', '0', '9'};
    for (int k = 0; k < 60000; ++k) {
        const int larghezza = int(rng() % 24);
        std::string t;
        if (rng() % 3 == 0)
            t.append(rng() % 3, ' ');
        if (rng() % 4 == 0)
            t += rng() % 2 ? '-' : '+';
        const int cifre = int(rng() % 17);
        // The comma goes before digit number virgola, and -1 means none. When virgola equals cifre
        // the loop never reaches it, so it is added afterwards: three digits and virgola 3 give
        // "123,".
        const int virgola = rng() % 3 ? int(rng() % (cifre + 1)) : -1;
        for (int d = 0; d < cifre; ++d) {
            if (d == virgola)
                t += ',';
            t += char('0' + int(rng() % 10));
        }
        if (virgola == cifre)
            t += ',';
        if (rng() % 6 == 0)
            t.insert(rng() % (t.size() + 1), 1, strani[rng() % std::size(strani)]);
        // Blanks only fill up to larghezza; a longer text is kept whole, not cut.
        std::string campo = t.size() < size_t(larghezza) ? t + std::string(size_t(larghezza) - t.size(), ' ') : t;
        // The check for an empty field must come first, since the remainder by a size of zero is
        // undefined.
        if (!campo.empty() && rng() % 10 == 0)
            campo[rng() % campo.size()] = strani[rng() % std::size(strani)];
        comeIlTesto(campo);
    }
}

// Numbers are written with a decimal comma, without an exponent and with up to 15 significant
// digits. That is why 0.1 + 0.2, which is slightly more than 0.3, gives "0,3", and 1.0 / 3 gives
// fifteen threes. Negative zero loses its sign.
TEST(Numbers, FormatNumber)
{
    struct Case { double value; const char *text; };
    const Case cases[] = {
        {0, "0"},           {12.3456, "12,3456"}, {5000000, "5000000"}, {0.0001, "0,0001"},
        {-3.5, "-3,5"},     {1.0 / 3, "0,333333333333333"},             {1e20, "100000000000000000000"},
        {2.675, "2,675"},   {0.1 + 0.2, "0,3"},   {-0.0, "0"},          {25000000000000.0, "25000000000000"},
        {1e-7, "0,0000001"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(formatNumber(c.value), QString::fromUtf8(c.text)) << c.value;
    // A positive number gets a blank where a negative one has its minus, so both texts are equally
    // long.
    EXPECT_EQ(numberWithSign(7), QStringLiteral(" 7"));
    EXPECT_EQ(numberWithSign(-7), QStringLiteral("-7"));
}
