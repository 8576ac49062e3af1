#include "articles/core/ImpostazioniSlide.h"
#include "platform/Profile.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

using namespace articles;

TEST(ImpostazioniSlide, WhatTheShowTakes)
{
    const struct {
        const char *intervallo, *colore;
        int ms;
        QRgb sfondo;
    } casi[] = {
        {"", "", 5000, qRgb(0, 0, 0)},
        {"5", "16777215", 5000, qRgb(255, 255, 255)},
        {"300", "255", 300000, qRgb(255, 0, 0)},
        {"2,5", "", 2500, qRgb(0, 0, 0)},
        {"007", "12632064", 7000, qRgb(0, 0xC0, 0xC0)},
        {"999", "", 999000, qRgb(0, 0, 0)},
        {"0", "16711680", 5000, qRgb(0, 0, 255)}, // 0 waits like a blank
        {"1000", "255", 5000, qRgb(0, 0, 0)},     // out of range: both fall back
        {"-1", "255", 5000, qRgb(0, 0, 0)},
        {"abc", "16777215", 5000, qRgb(0, 0, 0)},
        {"20", "rosso", 5000, qRgb(0, 0, 0)},
        {"20", "16777216", 5000, qRgb(0, 0, 0)},
        {"  ", "  ", 5000, qRgb(0, 0, 0)},
    };
    for (const auto &c : casi) {
        const auto r = interpretaImpostazioni(QString::fromLatin1(c.intervallo),
                                              QString::fromLatin1(c.colore));
        EXPECT_EQ(r.intervalloMs, c.ms) << c.intervallo << " / " << c.colore;
        EXPECT_EQ(r.sfondo.rgb(), c.sfondo) << c.intervallo << " / " << c.colore;
    }
}

TEST(ImpostazioniSlide, PreviewAndStoredInterval)
{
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
    EXPECT_EQ(numeroColore(QColor(0, 0xC0, 0xC0)), 12632064);
    EXPECT_EQ(numeroColore(Qt::white), 16777215);
    QColor c;
    ASSERT_TRUE(coloreDaNumero(QStringLiteral("33023"), &c));
    EXPECT_EQ(c, QColor(255, 0x80, 0));
}

class ImpostazioniFile : public testenv::AppTest {};

TEST_F(ImpostazioniFile, StoredAsTheSectionSays)
{
    ASSERT_TRUE(salvaImpostazioni(QStringLiteral("7"), QColor(0, 0xC0, 0xC0)));
    QFile f(platform::settingsPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString testo = QString::fromLatin1(f.readAll());
    EXPECT_TRUE(testo.contains(QStringLiteral("[Impostazioni Slide-Show]"))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("Intervallo in secondi=7"))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("Colore sfondo=12632064"))) << testo.toStdString();
    const auto r = leggiImpostazioni();
    EXPECT_EQ(r.intervalloMs, 7000);
    EXPECT_EQ(r.sfondo, QColor(0, 0xC0, 0xC0));
}
