#include "invoices/core/Numerazione.h"

#include <gtest/gtest.h>

using namespace invoices;

TEST(Numerazione, TheCountRuleNeverProposesAStoredNumber)
{
    struct Case {
        qint64 count;
        const char *start; // the start number's setting as read
        QStringList stored;
        const char *expected;
    };
    const Case cases[] = {
        // No deletion: the count rule alone.
        {0, "", {}, "1"},
        {0, "10", {}, "10"},
        {0, "25", {}, "25"},
        {3, "", {"1", "2", "3"}, "4"},
        {3, "1", {"1", "2", "3"}, "4"},
        {3, "0", {"1", "2", "3"}, "4"},
        {3, "abc", {"1", "2", "3"}, "4"},
        {3, "25", {"25", "26", "27"}, "28"},
        {2, "10", {"10", "11"}, "12"},
        {3, "-5", {"1", "2", "3"}, ""},
        {3, "2.5", {"", "", ""}, "5,5"},
        // Invoice 2 of 1, 2, 3 deleted: the count proposes 3, which is stored.
        {2, "", {"1", "3"}, "4"},
        {2, "1", {"1", "3"}, "4"},
        {2, "25", {"25", "27"}, "28"},
        // Stored numbers are read by their leading number.
        {2, "", {"12 bis", "3"}, "13"},
        {2, "", {"1/2026", "2/2026"}, "3"},
        {1, "", {"  7  "}, "8"},
        {1, "", {"7.9"}, "8"},
        {3, "", {"bis", "", "A12"}, "4"},
        {2, "", {"-9", "0"}, "3"},
        // A stored number whose next one has no room in the field is passed over.
        {1, "", {"999999999999"}, "2"},
        {1, "", {"99999999999"}, "100000000000"},
        {1, "", {"1E300"}, "2"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(numeroProposto(c.count, QString::fromLatin1(c.start), c.stored), QString::fromLatin1(c.expected))
            << c.count << " [" << c.start << "] " << c.stored.join(QLatin1Char('|')).toStdString();
}
