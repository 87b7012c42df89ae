/*
 * Runs one table of texts through both SeedText::ParseNumber and SeedText::Parse, so that the two
 * agree on which texts are refused.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/util/SeedText.h"

namespace {

TEST(SeedTextTest, ReadsTheWholeRangeAndWrapsTheUpperHalf) {
    // The number column is the value as written, the seed column the same value in 32 bits: above
    // 2147483647 it is the number less 4294967296, so 4294967295 gives -1 and 2147483648 gives the
    // lowest seed.
    const struct {
        const char* text;
        std::optional<std::int64_t> number;
        std::optional<std::int32_t> seed;
    } cases[] = {
        {"0", 0, 0},
        {"42", 42, 42},
        {"+42", 42, 42},
        {"-1", -1, -1},
        {"-2147483648", -2147483648LL, -2147483647 - 1},
        {"2147483647", 2147483647LL, 2147483647},
        {"2147483648", 2147483648LL, -2147483647 - 1},
        {"4294967295", 4294967295LL, -1},
        {"4294967294", 4294967294LL, -2},
        // Outside the range, or not a plain decimal number.
        {"4294967296", std::nullopt, std::nullopt},
        {"-2147483649", std::nullopt, std::nullopt},
        {"99999999999999999999", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"+", std::nullopt, std::nullopt},
        {"+-5", std::nullopt, std::nullopt},
        {"--5", std::nullopt, std::nullopt},
        {" 5", std::nullopt, std::nullopt},
        {"5 ", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
        {"1e3", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        // The quotes in the failure text make the empty text and stray blanks visible.
        EXPECT_EQ(SeedText::ParseNumber(c.text), c.number) << "'" << c.text << "'";
        EXPECT_EQ(SeedText::Parse(c.text), c.seed) << "'" << c.text << "'";
    }
}

}  // namespace
