/*
 * Checks that the list footer writes day, month, hour, minute and second with two digits: 5 March
 * 2005 at 9:07:45 reads 05/03/2005 and 09:07:45, and a second of 0 reads 00.
 */
#include "printing/core/PiePagina.h"

#include <gtest/gtest.h>

TEST(PiePagina, DateAndTimeWithLeadingZeros)
{
    struct Case {
        QDateTime when;
        const char *text;
    } cases[] = {
        {QDateTime(QDate(2005, 3, 5), QTime(9, 7, 45)),
         "Scheda stampata in data 05/03/2005 alle ore 09:07:45."},
        {QDateTime(QDate(2026, 12, 31), QTime(23, 59, 0)),
         "Scheda stampata in data 31/12/2026 alle ore 23:59:00."},
        {QDateTime(QDate(2026, 1, 1), QTime(0, 0, 1)),
         "Scheda stampata in data 01/01/2026 alle ore 00:00:01."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(printing::pieDiPaginaLista(c.when), QString::fromUtf8(c.text));
}
