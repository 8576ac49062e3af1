/*
 * Tests how a quantity is taken off an article's stock: as arithmetic on text, as a change to one
 * card's bytes, and as a write to the archive. decurta turns the stock, cost and value of a card
 * into new ones or a refusal, and conGiacenza lays the three into bytes 208 to 239, where
 * giacenzaDi reads them back. scriviGiacenza takes the card's number, its bytes as last read and
 * the new figures, and refuses when the card on file no longer matches those bytes.
 */
#include "articles/ArticoliFixture.h"
#include "articles/core/Giacenza.h"
#include "support/WriteFaults.h"

#include <gtest/gtest.h>

using namespace articles;
using namespace articoli_test;
namespace c = articles::campo;

TEST(Giacenza, DecreaseTable)
{
    using E = EsitoDecurtazione;
    // The last three columns count for Fatto alone; a refusal is checked through its outcome and
    // its message.
    struct Caso {
        const char *giacenza, *quantita, *costo, *valore;
        E esito;
        const char *nuovaGiacenza, *nuovoCosto, *nuovoValore;
    };
    // Stock comes back without padding, cost and value with two to four decimals: 7,5 x 3,3333 =
    // 24,99975 gives 24,9998. With a blank cost there is nothing to multiply, so the old value
    // 9,99 stays. In the row with cost 0,33334 the product is 1,00002, hence 1,00; the rounded
    // cost would give 0,9999.
    const Caso casi[] = {
        {"10", "3", "2,5", "25,00", E::Fatto, "7", "2,50", "17,50"},
        {"10", "2,5", "3,3333", "33,33", E::Fatto, "7,5", "3,3333", "24,9998"},
        {"4", "4", "12", "48,00", E::Fatto, "0", "12,00", "0,00"},
        {"10", "3", "", "9,99", E::Fatto, "7", "", "9,99"},
        {"3,5", "3,2", "1", "3,50", E::Fatto, "0,3", "1,00", "0,30"},
        // A decrease of 0 still rewrites cost and value in their own form.
        {"10", "0", "2,123456", "1", E::Fatto, "10", "2,1235", "21,2346"},
        // The value comes from the cost as read, before its rounding.
        {"3", "0", "0,33334", "", E::Fatto, "3", "0,3333", "1,00"},
        {"1234567,9999", "1", "", "", E::Fatto, "1234566,9999", "", ""},
        {"2,5", "2,8", "1", "", E::Superiore, "", "", ""},
        {"3", "3,5", "1", "", E::Superiore, "", "", ""},
        {"10", "2.5", "1", "", E::QuantitaNonValida, "", "", ""},
        {"10", "tre", "1", "", E::QuantitaNonValida, "", "", ""},
        {"", "1", "1", "", E::GiacenzaNonValida, "", "", ""},
        {"dieci", "1", "1", "", E::GiacenzaNonValida, "", "", ""},
        {"10", "1", "2 euro", "", E::CostoNonValido, "", "", ""},
        // Integer parts wider than stock (10), cost (10) or value (12).
        {"9999999999", "0", "99999", "", E::NonEntra, "", "", ""},
        {"99999999999", "1", "", "", E::NonEntra, "", "", ""},
        {"10", "0", "12345678901", "", E::NonEntra, "", "", ""},
    };
    for (const Caso &k : casi) {
        // Giacenza is filled in the order stock, cost, value, while the table has the quantity
        // between stock and cost.
        const Decurtazione d =
            decurta({QString::fromUtf8(k.giacenza), QString::fromUtf8(k.costo), QString::fromUtf8(k.valore)},
                    QString::fromUtf8(k.quantita));
        EXPECT_EQ(d.esito, k.esito) << k.giacenza << " - " << k.quantita;
        if (k.esito == E::Fatto) {
            EXPECT_EQ(d.nuova, (Giacenza{QString::fromUtf8(k.nuovaGiacenza), QString::fromUtf8(k.nuovoCosto),
                                         QString::fromUtf8(k.nuovoValore)}))
                << k.giacenza << " - " << k.quantita << " -> " << d.nuova.giacenza.toStdString() << " "
                << d.nuova.costo.toStdString() << " " << d.nuova.valore.toStdString();
        } else {
            EXPECT_FALSE(messaggioDecurtazione(k.esito).isEmpty());
        }
    }
    EXPECT_EQ(messaggioDecurtazione(E::Superiore),
              QStringLiteral("Attenzione: la quantità da decurtare non può essere superiore al valore "
                             "della giacenza."));
}

TEST(Giacenza, OnlyTheStockFieldsChange)
{
    // Every byte non-blank, so that a change anywhere else shows.
    QByteArray card(kRecordArticoloLength, 'x');
    // The stock text has 12 characters for a field of 10, so this one call also shows the cut.
    const QByteArray out = conGiacenza(card, {QStringLiteral("1234566,9999"), QStringLiteral("2,50"),
                                              QStringLiteral("17,50")});
    ASSERT_EQ(out.size(), card.size());
    EXPECT_EQ(out.left(208), card.left(208));
    EXPECT_EQ(out.mid(240), card.mid(240));
    // Cost comes first in the card, at 208, then stock at 218 and value at 228, unlike the order
    // of the struct.
    EXPECT_EQ(out.mid(208, 10), QByteArray("2,50      "));
    EXPECT_EQ(out.mid(218, 10), QByteArray("1234566,99")); // extra decimals cut
    EXPECT_EQ(out.mid(228, 12), QByteArray("17,50       "));
    EXPECT_EQ(giacenzaDi(out), (Giacenza{QStringLiteral("1234566,99"), QStringLiteral("2,50"),
                                         QStringLiteral("17,50")}));
}

// Three cards on file, so that card 2 has a neighbour on both sides that a misplaced write would
// damage.
class ScritturaGiacenza : public testenv::AppTest {
protected:
    void SetUp() override
    {
        for (const char *cod : {"A1", "A2", "A3"})
            aggiungi(scheda({{c::CodiceArticolo, QString::fromLatin1(cod)}, {c::Giacenza, "10"},
                             {c::CostoUnitario, "2,5"}, {c::Valore, "25,00"}, {c::Note, "n"}}));
        prima = bytesOf(percorsoArchivio());
        // Cards are numbered from 1, so card 2 begins one record length into the file.
        letta = prima.mid(kRecordArticoloLength, kRecordArticoloLength);
    }
    // What a decrease of 3 makes of the stored 10 at 2,5: 7 pieces worth 17,50.
    const Giacenza nuova{QStringLiteral("7"), QStringLiteral("2,50"), QStringLiteral("17,50")};
    QByteArray prima, letta;
};

TEST_F(ScritturaGiacenza, WritesCardTwoOnly)
{
    ASSERT_EQ(scriviGiacenza(2, letta, nuova), EsitoScrittura::Fatto);
    const QByteArray dopo = bytesOf(percorsoArchivio());
    ASSERT_EQ(dopo.size(), prima.size());
    // Bounds of the three stock fields of card 2 in the file: 1488 + 208 = 1696 up to, not
    // including, 1728.
    const qsizetype a = kRecordArticoloLength + 208, b = kRecordArticoloLength + 240;
    EXPECT_EQ(dopo.left(a), prima.left(a));
    EXPECT_EQ(dopo.mid(b), prima.mid(b));
    EXPECT_EQ(dopo.mid(a, 32), QByteArray("2,50      7         17,50       "));
}

TEST_F(ScritturaGiacenza, RefusalsLeaveTheFileAsItWas)
{
    const QString path = percorsoArchivio();
    // The card changed since it was read, or is gone.
    QByteArray altra = letta;
    // One differing byte, outside the stock fields, is enough for the write to be refused.
    altra[0] = 'Z';
    EXPECT_EQ(scriviGiacenza(2, altra, nuova), EsitoScrittura::Cambiata);
    // Card 4 of three does not exist; that too counts as changed, not as a write error.
    EXPECT_EQ(scriviGiacenza(4, letta, nuova), EsitoScrittura::Cambiata);
    EXPECT_EQ(bytesOf(path), prima);
    // Every failure of the write.
    const auto faults = testenv::faultsOf([&] {
        // The result is kept before the file is put back. Without the restore, card 2 would no
        // longer equal letta and a further run would end in Cambiata.
        const bool ok = scriviGiacenza(2, letta, nuova) == EsitoScrittura::Fatto;
        testenv::put(path, prima);
        return ok;
    });
    for (const testenv::WriteFault &f : faults) {
        {
            // The inner block ends the fault's life before the file is read back and restored
            // below.
            testenv::ArmedFault armed(f);
            EXPECT_EQ(scriviGiacenza(2, letta, nuova), EsitoScrittura::Errore) << f;
        }
        EXPECT_EQ(bytesOf(path), prima) << f;
        testenv::put(path, prima);
    }
    // A file ending with part of a card is not written into.
    testenv::put(path, prima + QByteArray(700, ' '));
    // Card 2 is whole and still equals letta, so the 700 bytes after card 3 are the sole reason
    // for the refusal.
    EXPECT_EQ(scriviGiacenza(2, letta, nuova), EsitoScrittura::Errore);
    EXPECT_EQ(bytesOf(path), prima + QByteArray(700, ' '));
}
