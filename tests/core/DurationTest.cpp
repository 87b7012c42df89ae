/*
 * Splits durations into whole units that share the sign of the total, and turns calendar dates
 * into DateTime values and back.
 */
#include <gtest/gtest.h>

#include "core/util/DateTime.h"
#include "core/util/Duration.h"

TEST(DurationTest, ComponentsFollowTheSignOfTheWhole) {
    Duration d = Duration::FromHMS(25, 3, 7) + Duration::FromMilliseconds(900);
    EXPECT_EQ(d.Days(), 1);
    EXPECT_EQ(d.Hours(), 1);
    EXPECT_EQ(d.Minutes(), 3);
    EXPECT_EQ(d.Seconds(), 7);
    EXPECT_EQ(d.Milliseconds(), 900);
    // Minus 61 seconds is minus one minute and minus one second; rounding down would give -2
    // minutes and 59 seconds.
    Duration n = -Duration::FromSeconds(61);
    EXPECT_EQ(n.Minutes(), -1);
    EXPECT_EQ(n.Seconds(), -1);
}

TEST(DurationTest, DateTimeRoundTripsCalendarFields) {
    struct Case { int y, m, d; } cases[] = {{1, 1, 1}, {1970, 1, 1}, {2000, 2, 29}, {2023, 12, 31}, {9999, 12, 31}};
    for (auto c : cases) {
        DateTime t = DateTime::FromDate(c.y, c.m, c.d, 13, 14, 15);
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.m);
        EXPECT_EQ(t.Day(), c.d);
        EXPECT_EQ(t.Hour(), 13);
        EXPECT_EQ(t.Minute(), 14);
        EXPECT_EQ(t.Second(), 15);
    }
    EXPECT_EQ(DateTime::FromDate(1970, 1, 1).Ticks(), 621355968000000000LL);
}
