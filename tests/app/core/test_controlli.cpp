/*
 * Pins down the checks on Italian VAT numbers, payment card numbers and tax codes, plus the filter
 * that replaces forbidden characters with stars. The larger tests walk a local table of inputs and
 * expected results, passing the input as the failure message so that a broken row names itself.
 * Smaller tests call the underlying helpers directly, such as the office lookup and the
 * check-letter calculation. No state is shared between tests, so they can run in any order.
 */
#include "app/core/Controlli.h"

#include <gtest/gtest.h>

namespace {

struct CasoPartitaIva {
    const char *numero;
    EsitoPartitaIva esito;
    // Stays empty unless the result is Esatta, even when only the office is unknown.
    const char *ufficio;
};

// The office comes from the eighth to tenth digits: 00159560366 holds 036, Modena. The rows also
// fix the order of the checks: 01234567890 has both a wrong last digit and an office, 789, outside
// the table, and must report CifraErrata. Blanks around a number are dropped, while one inside it
// counts as a character and makes it fail.
TEST(PartitaIva, RealNumbersAndFaults)
{
    const CasoPartitaIva casi[] = {
        {"00905811006", EsitoPartitaIva::Esatta, "Roma 2"},
        {"00159560366", EsitoPartitaIva::Esatta, "Modena"},
        {"00488410010", EsitoPartitaIva::Esatta, "Torino"},
        {"01654010345", EsitoPartitaIva::Esatta, "Parma"},
        {"00891030272", EsitoPartitaIva::Esatta, "Venezia"},
        {"00743110157", EsitoPartitaIva::Esatta, "Milano 1"},
        {"03970540963", EsitoPartitaIva::Esatta, "Monza (Milano 2)"},
        {"07643520567", EsitoPartitaIva::Esatta, "Viterbo"},
        {"80003170661", EsitoPartitaIva::Esatta, "L'Aquila"},
        {" 00159560366 ", EsitoPartitaIva::Esatta, "Modena"},
        // A wrong check digit, then a right one with an office outside the table.
        {"00159560367", EsitoPartitaIva::CifraErrata, ""},
        {"01234567890", EsitoPartitaIva::CifraErrata, ""},
        {"00000000000", EsitoPartitaIva::UfficioSconosciuto, ""},
        {"12345678903", EsitoPartitaIva::UfficioSconosciuto, ""},
        {"", EsitoPartitaIva::Vuota, ""},
        {"     ", EsitoPartitaIva::Vuota, ""},
        {"0015956036", EsitoPartitaIva::NonUndiciCifre, ""},
        // Eleven characters that are not all digits never pass.
        {"A0159560366", EsitoPartitaIva::NonUndiciCifre, ""},
        {"00159 60366", EsitoPartitaIva::NonUndiciCifre, ""},
        {"0015956036-", EsitoPartitaIva::NonUndiciCifre, ""},
        // More than eleven, whoever calls: a valid number with digits after it.
        {"001595603660", EsitoPartitaIva::NonUndiciCifre, ""},
        {"00159560366 1", EsitoPartitaIva::NonUndiciCifre, ""},
    };
    for (const auto &c : casi) {
        // Declared inside the loop so that an office found for one row cannot carry over into a
        // row that expects none.
        QString ufficio;
        EXPECT_EQ(esitoPartitaIva(QString::fromUtf8(c.numero), &ufficio), c.esito) << c.numero;
        EXPECT_EQ(ufficio, QString::fromUtf8(c.ufficio)) << c.numero;
    }
}

TEST(PartitaIva, OfficeTable)
{
    EXPECT_EQ(ufficioPartitaIva("001"), "Torino");
    EXPECT_EQ(ufficioPartitaIva("040"), QString::fromUtf8("Forlì"));
    EXPECT_EQ(ufficioPartitaIva("102"), "Napoli 2");
    EXPECT_EQ(ufficioPartitaIva("120"), "Bologna 2");
    EXPECT_EQ(ufficioPartitaIva("121"), "Napoli 2");
    EXPECT_EQ(ufficioPartitaIva("000"), "");
    EXPECT_EQ(ufficioPartitaIva("103"), "");
    EXPECT_EQ(ufficioPartitaIva("119"), "");
    // Tries all codes from 000 to 999, zero-padded to three digits (7 becomes "007"), so an entry
    // added or lost anywhere changes the count. The expected 104 equals 001 to 102 plus 120 and
    // 121, in line with the gaps checked above.
    int trovati = 0;
    for (int i = 0; i < 1000; ++i)
        if (!ufficioPartitaIva(QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'))).isEmpty())
            ++trovati;
    EXPECT_EQ(trovati, 104);
}

struct CasoCarta {
    const char *numero;
    // Independent of tipo: 4111111111111112 fails the sum and is still a Visa.
    bool luhn;
    const char *tipo;
};

// The type depends on length as well as on the opening digits: 5610 gives Australian BankCard with
// 16 digits but is unknown with 15 or 14. The sum runs from the right, so a leading blank leaves
// 79927398713 at 70, a multiple of 10. A blank before the last digit shifts the others between
// doubled and plain places, giving 59, which fails. An empty text sums to 0 and passes, so a
// caller can't take a true result as proof that a number was entered.
TEST(CartaDiCredito, NumbersAndTypes)
{
    const CasoCarta casi[] = {
        {"4111111111111111", true, "Visa"},
        {"4012888888881881", true, "Visa"},
        {"4111111111111112", false, "Visa"},
        {"5555555555554444", true, "Master Card"},
        {"5105105105105100", true, "Master Card"},
        {"378282246310005", true, "American Express"},
        {"371449635398431", true, "American Express"},
        {"36227206271667", true, "Diners Club"},
        {"38520000023237", true, "Carte Blanche"},
        {"30569309025904", true, "American Diners Club"},
        {"306000000000001", true, "JCB"},
        {"31000000000003", true, "JCB"},
        {"35000000000009", true, "JCB"},
        {"39000000000005", true, "JCB"},
        {"3530111333300000", true, "JCB"},
        {"180001234567899", true, "JCB"},
        {"213100000000001", true, "JCB"},
        {"201400000000009", true, "EnRoute"},
        {"214925980592653", true, "EnRoute"},
        {"6011111111111117", true, "Discover"},
        {"5610591081018250", true, "Australian BankCard"},
        {"561059108101822", true, "sconosciuto"},
        {"56105910810183", true, "sconosciuto"},
        {"56000000000003", true, "sconosciuto"},
        {"6012000000000003", true, "sconosciuto"},
        {"4222222222222", true, "sconosciuto"}, // 13 digits
        {"0", true, "sconosciuto"},
        {"", true, "sconosciuto"},
        // Other characters count 0 in their place and make the type unknown.
        {"4111-1111111111", false, "sconosciuto"},
        {"79927398713", true, "sconosciuto"},
        {" 79927398713", true, "sconosciuto"},
        {"+79927398713", true, "sconosciuto"},
        {"7992739871 3", false, "sconosciuto"},
    };
    for (const auto &c : casi) {
        EXPECT_EQ(ControlloLuhn(QString::fromLatin1(c.numero)), c.luhn) << c.numero;
        EXPECT_EQ(TipoCarta(QString::fromLatin1(c.numero)), QString::fromLatin1(c.tipo)) << c.numero;
    }
}

struct CasoCF {
    const char *codice;
    bool corretto;
};

// Covers whole codes first, then the letters that Unicode upper-casing would turn into ASCII ones.
TEST(CodiceFiscale, CheckLetter)
{
    const CasoCF casi[] = {
        {"RSSMRA80A01H501U", true},
        {"MRTMTT25D09F205Z", true},
        {"BNCLRA85T45F205L", true},
        {"VRDGPP13R10B293P", true},
        {"DLSLSN76P50L219G", true},
        {"RSSMRA80A01H5L1F", true}, // letters in place of digits (same-code cases)
        {"rssmra80a01h501u", true}, // checked upper-cased
        {"RSSMRA80A01H501V", false},
        {"BNCLRA85T45F205X", false},
        {"RSSMRA80A01H501", false},
        {"", false},
        // Anything but letters and digits in the first 15, or a 16th that is
        // not a letter, is wrong whatever the sum says.
        {"RSSMRA80A01H50*U", false},
        {"RSSMRA80A01H501*", false},
        {"RSSMRA80A01H5011", false},
        {"RSSMRA80A01H50\"U", false},
        {"RSSMRA80A01H50ÀU", false},
        // Only ASCII letters are upper-cased: dotless i and long s are refused.
        {"RSSMRA80A01H50ıU", false},
        {"ſSSMRA80A01H501U", false},
        {"RSSMRA80A01H501ı", false},
    };
    for (const auto &c : casi)
        EXPECT_EQ(codiceFiscaleCorretto(QString::fromUtf8(c.codice)), c.corretto) << c.codice;

    // A code whose check letter is S or I: written with "ſ" or "ı" it is refused.
    for (const char *fine : {"S", "I"}) {
        // Searches for a usable prefix instead of hard-coding one: 13 fixed characters plus n in
        // two digits make the 15 that the check letter is computed from. It stops at the first n
        // whose letter is the one wanted.
        QString prefisso;
        for (int n = 0; n < 100 && prefisso.isEmpty(); ++n) {
            const QString p = QStringLiteral("RSSMRA80A01H5%1").arg(n, 2, 10, QLatin1Char('0'));
            if (carattereControlloCF(p) == QLatin1Char(fine[0]))
                prefisso = p;
        }
        // Without a prefix, the refusal below would pass for the wrong reason, so the test stops
        // here.
        ASSERT_FALSE(prefisso.isEmpty()) << fine;
        // The plain lower-case letter must pass with the same prefix, which shows that the next
        // refusal is due to the special character alone.
        EXPECT_TRUE(codiceFiscaleCorretto(prefisso + QString::fromLatin1(fine).toLower()));
        // Unicode upper-cases "ſ" to S and "ı" to I, so a check that used full Unicode
        // upper-casing would wrongly accept these codes.
        EXPECT_FALSE(codiceFiscaleCorretto(prefisso + QChar(fine[0] == 'S' ? u'ſ' : u'ı')));
    }
    EXPECT_EQ(carattereControlloCF("RSSMRA80A01H501"), QLatin1Char('U'));
    EXPECT_EQ(carattereControlloCF("MRTMTT25D09F205"), QLatin1Char('Z'));
}

TEST(CodiceFiscale, ForbiddenCharactersBecomeStars)
{
    // The 38 characters include accented letters that take two bytes in UTF-8, yet each gives one
    // star, so the text keeps its length. The apostrophe is in the set; the double quote is not.
    EXPECT_EQ(FiltraCaratteri(QString::fromUtf8("/<>?!\\|*:'=^%&$,;.#°§àìùèéòç-()+£[]@_ ")),
              QString(38, QLatin1Char('*')));
    EXPECT_EQ(FiltraCaratteri(QString::fromUtf8("RSS MRA-80.à")), QString::fromUtf8("RSS*MRA*80**"));
    // Outside the set: letters, digits, quotes, braces, tilde, upper-case accents.
    EXPECT_EQ(FiltraCaratteri(QString::fromUtf8("AZaz09\"{}~ÀÈ")), QString::fromUtf8("AZaz09\"{}~ÀÈ"));
}

} // namespace
