#include "platform/core/StoredText.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(StoredText, LineBreaksCountTwo)
{
    struct Case {
        const char *plain;
        qsizetype limit, stored, fitting;
    };
    const Case cases[] = {
        {"", 0, 0, 0},
        {"abc", 3, 3, 3},           // exactly full
        {"abcd", 3, 4, 3},          // one over
        {"ab\ncd", 6, 6, 5},        // "ab" CR LF "cd" fits six
        {"ab\ncd", 5, 6, 4},        // the last letter goes
        {"ab\ncd", 3, 6, 2},        // a break that would pass the limit goes whole
        {"ab\ncd", 4, 6, 3},        // the break fits, nothing after it
        {"\n\n\n", 5, 6, 2},
        {"àè\nù", 4, 5, 3},         // accented letters are one character each
        {"abc", 0, 3, 0},
        {"abc", -1, 3, 0},
    };
    for (const Case &k : cases) {
        const QString plain = QString::fromUtf8(k.plain);
        EXPECT_EQ(storedLength(plain), k.stored) << k.plain;
        EXPECT_EQ(fittingLength(plain, k.limit), k.fitting) << k.plain << " " << k.limit;
    }
}
