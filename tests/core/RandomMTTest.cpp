/*
 * Pins the random source to known output words, then checks that ranges, floats and the draw count
 * follow from that same stream. Several tests run two generators from one seed side by side, one
 * through the derived call and one through RandomInt. Such pairs stay in step only while a derived
 * call uses exactly one output.
 */
#include "core/puzzle/RandomMT.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using MersenneTwister::RandomMT;

namespace {

// Starts a new generator on every call, so the result depends on the seed and the count alone.
std::vector<std::uint64_t> Outputs(std::uint64_t seed, int count) {
    RandomMT random(seed);
    std::vector<std::uint64_t> out;
    for (int i = 0; i < count; ++i) out.push_back(random.RandomInt());
    return out;
}

}  // namespace

TEST(RandomMTTest, PublishedFirstOutputs) {
    struct Case {
        std::uint64_t seed;
        std::vector<std::uint64_t> first;
    };
    const Case cases[] = {
        {1, {0x0F61F82A, 0x844D426F, 0x292CD280}},
        {3, {0x878496B8, 0xA30451B5, 0xD7BF008C}},
    };
    for (const auto& c : cases) EXPECT_EQ(Outputs(c.seed, 3), c.first) << "seed " << c.seed;
}

TEST(RandomMTTest, OutputsAreTheTemperedSeedingWordsThroughTheWholeBlock) {
    const auto out = Outputs(1, 624);
    EXPECT_EQ(out[623], 0xF6B5D20Au);
    // Independently: seeding word j of seed 1 is 69069^(625 - j) mod 2^32.
    std::uint32_t word = 1;
    std::vector<std::uint32_t> block(625);
    // Multiplies before storing, from the top index down: block[624] is 69069, block[623] its
    // square, wrapped modulo 2^32 by unsigned arithmetic. Matching these words shows that the
    // first 624 outputs are the tempered seeding words themselves.
    for (int j = 624; j >= 0; --j) block[static_cast<std::size_t>(j)] = word *= 69069u;
    for (int i : {0, 1, 311, 622, 623}) {
        EXPECT_EQ(out[static_cast<std::size_t>(i)], RandomMT::Temper(block[static_cast<std::size_t>(i)])) << i;
        EXPECT_LT(out[static_cast<std::size_t>(i)], 1ull << 32);
    }
}

TEST(RandomMTTest, SeedsDifferingInBitZeroOrAboveBit31AreTheSame) {
    EXPECT_EQ(Outputs(0, 50), Outputs(1, 50));
    EXPECT_EQ(Outputs(2, 50), Outputs(3, 50));
    // Bit 1 does matter: 1 and 3 differ in it alone.
    EXPECT_NE(Outputs(1, 50), Outputs(3, 50));
    // The generator's seed -1, sign-extended, acts as 0xFFFFFFFF.
    EXPECT_EQ(Outputs(0xFFFFFFFFFFFFFFFFull, 50), Outputs(0xFFFFFFFFull, 50));
    EXPECT_EQ(Outputs(0x1234500000007ull, 50), Outputs(7, 50));
}

TEST(RandomMTTest, RandomRangeFoldsNegativeOutputsByAbsoluteValue) {
    RandomMT big(1);
    // The first output, 0x0F61F82A, is 258078762, which leaves 58078762. The second reads as
    // -2075311505 when taken as signed, and its remainder -75311505 loses its sign.
    EXPECT_EQ(big.RandomRange(0, 100000000), 58078762);
    EXPECT_EQ(big.RandomRange(0, 100000000), 75311505);  // from a negative output
    EXPECT_EQ(big.RandomRange(0, 100000000), 90803328);

    RandomMT small(1);
    std::vector<int> values;
    for (int i = 0; i < 5; ++i) values.push_back(small.RandomRange(0, 4));
    EXPECT_EQ(values, (std::vector<int>{2, 1, 0, 1, 0}));

    // Offsets apply after the fold: lo + |g rem (hi - lo)|.
    RandomMT shifted(1);
    EXPECT_EQ(shifted.RandomRange(-50000000, 50000000), -50000000 + 58078762);
}

TEST(RandomMTTest, RandomRangeMatchesTheRemainderRuleForEverySpan) {
    // Spans from 1 to past the small-span fast path, and the extremes.
    const std::int32_t spans[] = {1, 2, 3, 4, 5, 7, 9, 15, 16, 17, 100, 65537, 100000000, 2147483647};
    for (const std::int32_t span : spans) {
        // b supplies the raw outputs from which the expected values for a are worked out.
        RandomMT a(977), b(977);
        for (int i = 0; i < 600; ++i) {
            // Outputs from 2^31 upwards turn negative here, which is what makes the fold
            // necessary.
            const auto g = static_cast<std::int32_t>(static_cast<std::uint32_t>(b.RandomInt()));
            const std::int64_t r = static_cast<std::int64_t>(g) % span;
            ASSERT_EQ(a.RandomRange(0, span), r < 0 ? -r : r) << "span " << span << " draw " << i;
        }
    }
    RandomMT wide(5), reference(5);
    const auto g = static_cast<std::int32_t>(static_cast<std::uint32_t>(reference.RandomInt()));
    // The full span is 4294967295, too large for 32 bits, so the subtraction has to be done in 64.
    const std::int64_t r = static_cast<std::int64_t>(g) % (std::int64_t{INT32_MAX} - INT32_MIN);
    EXPECT_EQ(wide.RandomRange(INT32_MIN, INT32_MAX), INT32_MIN + (r < 0 ? -r : r));
}

// Covers a span of one, an empty range and a reversed one. A draw is used even when the result is
// fixed, so the position in the stream does not depend on the bounds.
TEST(RandomMTTest, DegenerateRangesReturnLoAndStillDraw) {
    RandomMT random(9);
    EXPECT_EQ(random.RandomRange(7, 8), 7);
    EXPECT_EQ(random.RandomRange(7, 7), 7);
    EXPECT_EQ(random.RandomRange(7, 3), 7);
    EXPECT_EQ(random.Draws(), 3);
    RandomMT reference(9);
    for (int i = 0; i < 3; ++i) reference.RandomInt();
    EXPECT_EQ(random.RandomInt(), reference.RandomInt());
}

TEST(RandomMTTest, RandomFloatIsTheSinglePrecisionQuotient) {
    RandomMT random(1);
    // Both numerators exceed 2^24 and are rounded to float before the division, so a quotient
    // computed in double could differ from the expected one.
    EXPECT_EQ(random.RandomFloat(), 58078762.0f / 100000000.0f);
    EXPECT_EQ(random.RandomFloat(), 75311505.0f / 100000000.0f);
    for (int i = 0; i < 1000; ++i) {
        const float f = random.RandomFloat();
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
    }
}

TEST(RandomMTTest, DrawsCountOutputsAndTheSourceGoesOnPastOneBlock) {
    RandomMT random(42);
    random.RandomRange(0, 3);
    random.RandomFloat();
    EXPECT_EQ(random.Draws(), 2);
    // Counting from 2 takes in the two draws above, for 2000 in total, which passes the 624-word
    // block boundary three times.
    for (int i = 2; i < 2000; ++i) ASSERT_LT(random.RandomInt(), 1ull << 32);
    EXPECT_EQ(random.Draws(), 2000);
    // Deterministic across the block renewal, and not a repeat of block one.
    const auto a = Outputs(42, 1300);
    EXPECT_EQ(a, Outputs(42, 1300));
    EXPECT_NE(std::vector<std::uint64_t>(a.begin(), a.begin() + 20),
              std::vector<std::uint64_t>(a.begin() + 624, a.begin() + 644));
}

TEST(RandomMTTest, KeepsItsSeedValue) {
    // The seed is returned in full, including the bits that have no effect on the outputs.
    EXPECT_EQ(RandomMT(0xFFFFFFFFFFFFFFFEull).SeedValue(), 0xFFFFFFFFFFFFFFFEull);
    EXPECT_EQ(RandomMT().SeedValue(), RandomMT::DEFAULT_SEED);
}
