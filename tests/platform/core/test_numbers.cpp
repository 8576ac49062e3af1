#include "platform/core/Numbers.h"

#include <gtest/gtest.h>

using namespace platform;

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

TEST(Numbers, ParseAmount)
{
    struct Case { const char *text; bool ok; double value; };
    const Case cases[] = {
        {"12,5", true, 12.5}, {" 3 ", true, 3},     {"-1,25", true, -1.25}, {",5", true, 0.5},
        {"7,", true, 7},      {"1.5", false, 0},    {"1,2,3", false, 0},    {"1-2", false, 0},
        {"20%", false, 0},    {"", false, 0},       {"-", false, 0},        {",", false, 0},
        {"1e3", false, 0},    {"1 000", false, 0},
    };
    for (const Case &c : cases) {
        double v = -99;
        EXPECT_EQ(parseAmount(QString::fromUtf8(c.text), &v), c.ok) << c.text;
        if (c.ok)
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        else
            EXPECT_EQ(v, -99) << c.text;
    }
}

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
    EXPECT_EQ(numberWithSign(7), QStringLiteral(" 7"));
    EXPECT_EQ(numberWithSign(-7), QStringLiteral("-7"));
}
