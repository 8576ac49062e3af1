/*
 * Checks EAN-13 bar codes from their digits to the bars laid out on a label. The check digit and
 * the verdict on a typed code are compared with tables of cases. The module string is compared
 * with one built from the digit patterns below, so it does not rest on the code under test. The
 * last test measures labels in millimetres. The tests share constant tables only and can run in
 * any order.
 */
#include "articles/core/Ean13.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace articles;

TEST(Ean13, CheckDigits)
{
    // Weights run 1, 3, 1, 3 from the left: 123456789012 gives 26 + 3 * 22 = 92, and 8 more reach
    // 100. A sum already a multiple of ten gives 0, not 10.
    const struct {
        const char *testo;
        int cifra;
    } casi[] = {
        {"123456789012", 8}, {"400000000000", 6}, {"800123456789", 7}, {"000000000000", 0},
        {"978030640615", 7}, {"590123412345", 7}, {"12345678901", 4},  // 11 digits: pos 12 counts 0
        {"1234567890128", 8}, // a complete code: only the first 12 count
        {"12a456789012", 1},  // a letter counts 0
        {"", 0},
    };
    for (const auto &c : casi)
        EXPECT_EQ(cifraDiControllo(QString::fromLatin1(c.testo)), c.cifra) << c.testo;
}

TEST(Ean13, Verification)
{
    // A letter among the first twelve characters is NonCifre, but one in the thirteenth place is
    // Errato: it is judged as a check digit that does not match.
    const struct {
        const char *testo;
        EsitoEan13 esito;
    } casi[] = {
        {"1234567890128", EsitoEan13::Valido},  {"4000000000006", EsitoEan13::Valido},
        {"1234567890127", EsitoEan13::Errato},  {"123456789012", EsitoEan13::Corto},
        {"12345678901a8", EsitoEan13::NonCifre}, {"1234567890 28", EsitoEan13::NonCifre},
        {"123456789012x", EsitoEan13::Errato},
    };
    for (const auto &c : casi)
        EXPECT_EQ(verificaEan13(QString::fromLatin1(c.testo)), c.esito) << c.testo;
}

namespace {

// The standard's number set A; set C is its complement and set B is C read
// backwards.
const char *const kA[10] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                            "0110001", "0101111", "0111011", "0110111", "0001011"};
const char *const kParity[10] = {"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                                 "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};

QString setA(int d) { return QString::fromLatin1(kA[d]); }
QString setC(int d)
{
    QString s = setA(d);
    for (QChar &c : s)
        c = c == u'0' ? u'1' : u'0';
    return s;
}
// For 0: A is 0001101, C 1110010, B 0100111.
QString setB(int d)
{
    QString c = setC(d);
    std::reverse(c.begin(), c.end());
    return c;
}

} // namespace

TEST(Ean13, ModulesOfEveryParitySet)
{
    // One code for each first digit: every parity pattern is used.
    for (int primo = 0; primo <= 9; ++primo) {
        QString codice = QString::number(primo) + QStringLiteral("12345678901");
        // The right check digit is needed here, since a code that fails verification yields no
        // modules.
        codice += QString::number(cifraDiControllo(codice));
        const QString moduli = moduliEan13(codice);
        ASSERT_EQ(moduli.size(), 95) << codice.toStdString();
        EXPECT_EQ(moduli.left(3), QStringLiteral("101"));
        EXPECT_EQ(moduli.mid(45, 5), QStringLiteral("01010"));
        EXPECT_EQ(moduli.right(3), QStringLiteral("101"));
        // The first digit has no modules of its own; it shows only in the A/B choice for digits 2
        // to 7. With first digit 1 (AABABB), digit 4 is in set B and starts at 3 + 2 * 7 = 17.
        for (int p = 2; p <= 7; ++p) {
            const int d = codice.at(p - 1).unicode() - '0';
            const bool a = kParity[primo][p - 2] == 'A';
            EXPECT_EQ(moduli.mid(3 + (p - 2) * 7, 7), a ? setA(d) : setB(d))
                << codice.toStdString() << " digit " << p;
        }
        // The right half starts at 50, after 3 + 42 + 5 modules, and uses set C whatever the first
        // digit.
        for (int p = 8; p <= 13; ++p) {
            const int d = codice.at(p - 1).unicode() - '0';
            EXPECT_EQ(moduli.mid(50 + (p - 8) * 7, 7), setC(d)) << codice.toStdString() << " digit " << p;
        }
    }
    EXPECT_EQ(paritaEan13(4), QStringLiteral("ABAABB"));
    EXPECT_TRUE(moduliEan13(QStringLiteral("1234567890127")).isEmpty());
}

TEST(Ean13, LabelSizes)
{
    const struct {
        double w, h, totW, totH, punti;
    } casi[] = {{20, 10, 24.62, 21.41, 5.104}, {80, 50, 84.62, 61.41, 20.415}};
    for (const auto &c : casi) {
        MisureEtichetta m{c.w, c.h};
        EXPECT_NEAR(m.larghezzaTotale(), c.totW, 1e-9);
        EXPECT_NEAR(m.altezzaTotale(), c.totH, 1e-9);
        EXPECT_NEAR(m.x0(), 2.31, 1e-9);
        // Looser tolerance, as the expected sizes are rounded to three decimals.
        EXPECT_NEAR(m.puntiCifre(), c.punti, 0.01);
        EXPECT_NEAR(m.cimaCifre(), c.h + 3.63, 1e-9);
        // The digits' left edge: 3.155 + 44.5 m - T / 2.
        EXPECT_NEAR(m.sinistraCifre(10), 3.155 + 44.5 * double(m.modulo()) - 5, 1e-6);
        // The modules lie side by side from x0; the guards reach 1.65 mm lower.
        const QRectF primo = rettangoloModulo(m, 1), ultimo = rettangoloModulo(m, 95);
        EXPECT_NEAR(primo.left(), 2.31, 1e-9);
        EXPECT_NEAR(ultimo.right(), 2.31 + 95 * double(m.modulo()), 1e-6);
        EXPECT_NEAR(primo.height(), c.h - 0.33 + 1.65, 1e-9);
        // Modules count from 1: 5 lies in a digit, 48 in the centre guard.
        EXPECT_NEAR(rettangoloModulo(m, 5).height(), c.h - 0.33, 1e-9);
        EXPECT_NEAR(rettangoloModulo(m, 48).height(), c.h - 0.33 + 1.65, 1e-9);
    }
}
