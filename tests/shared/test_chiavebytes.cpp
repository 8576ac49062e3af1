/*
 * Runs each search key against each ANSI field through both the byte matcher and the decoded
 * matcher, so a disagreement names its pair, then checks how the record number is read from a
 * result line.
 */
#include "platform/Ansi.h"
#include "shared/Ricerca.h"

#include <gtest/gtest.h>

using namespace shared;

// The byte comparison gives the decoded comparison's answer on every case.
TEST(ChiaveBytes, AgreesWithTheDecodedMatch)
{
    const char *chiavi[] = {"ab", "AB", "à", "città", "ß", "SS", "a b", "€", "x", "ÿ", "µ", "1"};
    const char *campi[] = {"ABC     ", "abc", "  ab", "a", "Città di", "CITTÀ", "ßa", "SSa", "a b c",
                           "ab\tc", "€ 5", "ÿÿ", "Ÿ", "µm", "", "1,5", "ÀB"};
    for (const char *k : chiavi) {
        const QString u = chiaveDiRicerca(QString::fromUtf8(k));
        const ChiaveBytes b(u);
        for (const char *f : campi) {
            QByteArray bytes = platform::toAnsi(QString::fromUtf8(f));
            // With ten spaces added even the empty field is longer than the longest key, so this
            // loop never meets a field shorter than its key; the unpadded "ab" against "abc" below
            // covers that.
            bytes.append(QByteArray(10, ' '));
            EXPECT_EQ(b.corrisponde(bytes), chiaveCorrisponde(bytes, u)) << k << " / " << f;
        }
    }
    EXPECT_TRUE(ChiaveBytes(chiaveDiRicerca(QStringLiteral("città"))).corrisponde(
        platform::toAnsi(QStringLiteral("CITTÀ    "))));
    EXPECT_FALSE(ChiaveBytes(chiaveDiRicerca(QStringLiteral("abc"))).corrisponde(QByteArray("ab")));
}

TEST(ChiaveBytes, RecordNumberOfALine)
{
    EXPECT_EQ(numeroInRiga(QStringLiteral("A12  Vite  Prezzo: 1,50  (Rec. 7)")), 7);
    // When the marker occurs twice the last one counts, so this gives 12, not 3.
    EXPECT_EQ(numeroInRiga(QStringLiteral("x  (Rec. 3)  (Rec. 12)")), 12);
    // The marker must close the line: text after it gives 0, the same answer as for a number that
    // can't be read.
    EXPECT_EQ(numeroInRiga(QStringLiteral("x  (Rec. 3) altro")), 0);
    EXPECT_EQ(numeroInRiga(QStringLiteral("x  (Rec. a)")), 0);
    EXPECT_EQ(numeroInRiga(QStringLiteral("x (Rec. 0)")), 0);
}
