// Number texts far outside the amounts' range, and texts read under a process
// locale whose decimal separator is a comma.
#include "platform/core/Numbers.h"

#include <clocale>
#include "support/CommaLocale.h"

#include <gtest/gtest.h>
#include <string>

using namespace platform;

TEST(NumbersRange, OutOfRangeTexts)
{
    EXPECT_EQ(leadingValue(QStringLiteral("1e400")), 0.0);
    EXPECT_EQ(leadingValue(QStringLiteral("-1e-400")), 0.0);
    EXPECT_EQ(leadingValue(QStringLiteral("0.") + QString(400, QLatin1Char('0')) + QStringLiteral("1")), 0.0);
    double v = -1;
    // A 1 and 400 zeros is past the largest double, about 1.8e308: the text is refused and v keeps
    // its -1. A value too small for a double is instead accepted as 0, as the next text shows.
    EXPECT_FALSE(parseAmount(QStringLiteral("1") + QString(400, QLatin1Char('0')), &v));
    EXPECT_EQ(v, -1);
    EXPECT_TRUE(parseAmount(QStringLiteral("0,") + QString(400, QLatin1Char('0')) + QStringLiteral("1"), &v));
    EXPECT_EQ(v, 0.0);
    EXPECT_TRUE(parseAmount(QStringLiteral("+7,"), &v));
    EXPECT_EQ(v, 7.0);
}

TEST(NumbersRange, CommaLocaleOfTheProcess)
{
    testenv::CommaLocale locale;
    if (!locale.active())
        GTEST_SKIP() << "no locale with a decimal comma on this machine";
    double v = 0;
    const bool letto = parseAmount(QStringLiteral("12,345"), &v);
    // A reader that followed the locale would stop at the point and give 5000000.
    const double iniziale = leadingValue(QStringLiteral("5000000.5"));
    const QString testo = formatNumber(-0.0625);
    // The three results are gathered under the comma locale, and the checks run only after
    // restore().
    locale.restore();
    EXPECT_TRUE(letto);
    EXPECT_EQ(v, 12.345);
    EXPECT_EQ(iniziale, 5000000.5);
    EXPECT_EQ(testo, QStringLiteral("-0,0625"));
}
