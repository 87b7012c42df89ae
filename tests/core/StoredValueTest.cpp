/*
 * Checks how durations, floats, ints and bools turn into stored text and back. Most tests walk a
 * table: a value is formatted, its text compared, and the text parsed back through an out
 * parameter. The parsers report success as a bool, so the tests preset that parameter with a
 * marker value to see whether a call wrote to it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/data/StoredValue.h"
#include "core/util/FloatText.h"

namespace {
// One second is 10,000,000 ticks, so a single tick shows as the seventh decimal,
// "00:00:00.0000001".
constexpr std::int64_t S = Duration::TicksPerSecond;
}

// The last two rows are the ends of the 64-bit range. The lowest value has a magnitude one tick
// above the highest (5808 against 5807 at the end), so neither direction can go through a plain
// signed negation.
TEST(StoredValueTest, DurationsUseTheConstantForm) {
    struct Case {
        std::int64_t ticks;
        const char* text;
    } cases[] = {
        {0, "00:00:00"},
        {155 * S, "00:02:35"},
        {Duration::TicksPerDay + 2 * Duration::TicksPerHour, "1.02:00:00"},
        {61 * S + S / 2, "00:01:01.5000000"},
        {1, "00:00:00.0000001"},
        {-(61 * S + 1), "-00:01:01.0000001"},
        {23 * Duration::TicksPerHour + 59 * Duration::TicksPerMinute + 59 * S, "23:59:59"},
        {std::numeric_limits<std::int64_t>::max(), "10675199.02:48:05.4775807"},
        {std::numeric_limits<std::int64_t>::min(), "-10675199.02:48:05.4775808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StoredValue::FormatDuration(Duration(c.ticks)), c.text);
        // 12345 matches no row, so a parser that returns true without storing a result fails the
        // comparison.
        Duration back(12345);
        ASSERT_TRUE(StoredValue::ParseDuration(c.text, back)) << c.text;
        EXPECT_EQ(back.Ticks(), c.ticks) << c.text;
    }
}

// A bare number means days and two parts mean hours and minutes, so "3" is three days and "00:02"
// is two minutes.
TEST(StoredValueTest, DurationReadingAcceptsLooseFormsAndRefusesTheRest) {
    struct Case {
        const char* text;
        std::int64_t ticks;
    } accepted[] = {
        {" 0:2:35 ", 155 * S},
        {"00:02", 2 * 60 * S},
        {"3", 3 * Duration::TicksPerDay},
        {"00:00:01.5", S + S / 2},
        {"1.00:00", Duration::TicksPerDay},
    };
    for (const auto& c : accepted) {
        Duration d;
        ASSERT_TRUE(StoredValue::ParseDuration(c.text, d)) << c.text;
        EXPECT_EQ(d.Ticks(), c.ticks) << c.text;
    }
    // Hours stop at 23, and minutes and seconds at 59. The text ending in 4775808 is one tick too
    // large without a minus sign, though the same digits with one are the lowest duration.
    const char* refused[] = {"",          "abc",         "24:00:00",    "00:60:00",  "00:00:60",
                             "00:00:00.",  "00:00:00.12345678", "1:2:3:4", "--00:00:01", "00:00:01x",
                             "10675200.00:00:00", "10675199.02:48:05.4775808", "123:00:00", "1.",
                             "00::00"};
    for (const char* text : refused) {
        Duration d(7);
        EXPECT_FALSE(StoredValue::ParseDuration(text, d)) << text;
        EXPECT_EQ(d.Ticks(), 7) << text;
    }
}

TEST(StoredValueTest, FloatsKeepSevenSignificantDigitsInTheCultureFormat) {
    struct Case {
        float value;
        const char* separator;
        const char* text;
    } cases[] = {
        {0.0f, ".", "0"},
        {1.5f, ".", "1.5"},
        {1.5f, ",", "1,5"},
        {177.5f, ",", "177,5"},
        {1.0f / 3.0f, ".", "0.3333333"},
        {2.0f / 3.0f, ",", "0,6666667"},
        {12345678.0f, ".", "1.234568E+07"},
        {0.00001f, ".", "1E-05"},
        {0.0001f, ".", "0.0001"},
        {-2.25f, ".", "-2.25"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FloatText::Format(c.value, c.separator), c.text);
        float back = -1;
        ASSERT_TRUE(StoredValue::ParseFloat(c.text, c.separator, back)) << c.text;
        // Compares with the rounded text, not with c.value, because seven digits can lose
        // precision: 12345678 is written as 1.234568E+07 and comes back as 12345680.
        EXPECT_FLOAT_EQ(back, std::stof(FloatText::Format(c.value, "."))) << c.text;
    }
}

TEST(StoredValueTest, FloatReadingTakesEitherSeparatorAndRefusesOddTexts) {
    float v = 0;
    ASSERT_TRUE(StoredValue::ParseFloat(" 1.25 ", ",", v));
    EXPECT_EQ(v, 1.25f);
    ASSERT_TRUE(StoredValue::ParseFloat("+2,5e1", ",", v));
    EXPECT_EQ(v, 25.0f);
    // Written in a comma culture, read in a dot culture: never a group mark.
    ASSERT_TRUE(StoredValue::ParseFloat("0,3333333", ".", v));
    EXPECT_EQ(v, 0.3333333f);
    // All of these fail under both separators. Two separators in one text are refused, as is 1e40,
    // which lies beyond the largest float, about 3.4e38.
    const char* refused[] = {"", "1,5.2", "1.000,5", "NaN", "Infinity", "1e", "1e40", "--1", "1 2", ",", "0x10"};
    for (const char* text : refused) {
        float w = 9;
        EXPECT_FALSE(StoredValue::ParseFloat(text, ",", w)) << text;
        EXPECT_FALSE(StoredValue::ParseFloat(text, ".", w)) << text;
        EXPECT_EQ(w, 9) << text;
    }
}

TEST(StoredValueTest, IntsAndBoolsReadLikeTheirWrittenForm) {
    EXPECT_EQ(StoredValue::FormatInt(-42), "-42");
    EXPECT_EQ(StoredValue::FormatBool(true), "True");
    EXPECT_EQ(StoredValue::FormatBool(false), "False");

    struct IntCase {
        const char* text;
        bool ok;
        int value;
    } ints[] = {{"17", true, 17},        {" -3\r", true, -3},   {"+8", true, 8},
                {"2147483647", true, 2147483647}, {"2147483648", false, 0}, {"", false, 0},
                {"1.0", false, 0},       {"+-1", false, 0},     {"12a", false, 0}};
    for (const auto& c : ints) {
        // A refused text must leave 99 in place, even 2147483648, which is one above the largest
        // int.
        int v = 99;
        EXPECT_EQ(StoredValue::ParseInt(c.text, v), c.ok) << c.text;
        EXPECT_EQ(v, c.ok ? c.value : 99) << c.text;
    }
    struct BoolCase {
        const char* text;
        bool ok;
        bool value;
    } bools[] = {{"True", true, true}, {" false ", true, false}, {"TRUE", true, true},
                 {"1", false, false},  {"yes", false, false},    {"", false, false}};
    for (const auto& c : bools) {
        bool v = true;
        EXPECT_EQ(StoredValue::ParseBool(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}
