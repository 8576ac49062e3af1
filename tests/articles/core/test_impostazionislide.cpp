/*
 * Tests the slide show's two settings, the interval in seconds and the background colour as a
 * decimal number. interpretaImpostazioni turns the two texts into milliseconds and a colour, with
 * 5000 and 0 as fallbacks; other functions give the preview and the text to store. The last test
 * saves through the settings file and reads back, checking the raw text on the way.
 */
#include "articles/core/ImpostazioniSlide.h"
#include "platform/core/Profile.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

using namespace articles;

TEST(ImpostazioniSlide, WhatTheShowTakes)
{
    const struct {
        const char *intervallo, *colore;
        int ms;
        quint32 sfondo;
    } casi[] = {
        {"", "", 5000, 0u},
        {"5", "16777215", 5000, 16777215u},
        {"300", "255", 300000, 255u},
        {"2,5", "", 2500, 0u},
        {"007", "12632064", 7000, 12632064u},
        {"999", "", 999000, 0u},
        {"0", "16711680", 5000, 16711680u}, // 0 waits like a blank
        {"1000", "255", 5000, 0u},     // out of range: both fall back
        {"-1", "255", 5000, 0u},
        {"abc", "16777215", 5000, 0u},
        {"20", "rosso", 5000, 0u},
        {"20", "16777216", 5000, 0u},
        {"  ", "  ", 5000, 0u},
    };
    for (const auto &c : casi) {
        const auto r = interpretaImpostazioni(QString::fromLatin1(c.intervallo),
                                              QString::fromLatin1(c.colore));
        EXPECT_EQ(r.intervalloMs, c.ms) << c.intervallo << " / " << c.colore;
        EXPECT_EQ(r.sfondo, c.sfondo) << c.intervallo << " / " << c.colore;
    }
}

TEST(ImpostazioniSlide, PreviewAndStoredInterval)
{
    // Preview and stored text use whole seconds, so "2,5" becomes 2 in both, although the show
    // itself waits 2500 ms for that text.
    const struct {
        const char *testo, *anteprima, *salvato;
    } casi[] = {
        {"007", "7 secondi", "7"}, {"0", "5 secondi", "5"}, {"", "5 secondi", "5"},
        {"2,5", "2 secondi", "2"}, {"999", "999 secondi", "999"}, {"30", "30 secondi", "30"},
    };
    for (const auto &c : casi) {
        EXPECT_EQ(anteprimaIntervallo(QString::fromLatin1(c.testo)), QString::fromUtf8(c.anteprima));
        EXPECT_EQ(intervalloDaSalvare(QString::fromLatin1(c.testo)), QString::fromLatin1(c.salvato));
    }
}

TEST(ImpostazioniSlide, ColourNumbers)
{
    quint32 c = 1;
    ASSERT_TRUE(coloreDaNumero(QStringLiteral("33023"), &c));
    EXPECT_EQ(c, 33023u);
    // A decimal part is rounded, not cut: 16777214,6 gives 16777215, still within the range.
    ASSERT_TRUE(coloreDaNumero(QStringLiteral("16777214,6"), &c));
    EXPECT_EQ(c, 16777215u);
    EXPECT_FALSE(coloreDaNumero(QStringLiteral("-1"), &c));
}

class ImpostazioniFile : public testenv::AppTest {};

TEST_F(ImpostazioniFile, StoredAsTheSectionSays)
{
    ASSERT_TRUE(salvaImpostazioni(QStringLiteral("7"), 12632064u));
    QFile f(platform::settingsPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Searched as raw text because a save and a load that agreed on a wrong section or key name
    // would still pass the round trip below.
    const QString testo = QString::fromLatin1(f.readAll());
    EXPECT_TRUE(testo.contains(QStringLiteral("[Impostazioni Slide-Show]"))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("Intervallo in secondi=7"))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("Colore sfondo=12632064"))) << testo.toStdString();
    const auto r = leggiImpostazioni();
    EXPECT_EQ(r.intervalloMs, 7000);
    EXPECT_EQ(r.sfondo, 12632064u);
}
