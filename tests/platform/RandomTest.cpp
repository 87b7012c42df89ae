/*
 * Checks that Engine::Random repeats its sequence for the same seed and that Range(low, high)
 * draws from low to high - 1. InitState sets the state that later Range calls draw from, so each
 * sequence starts with it.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "platform/engine/Random.h"

namespace {

TEST(RandomTest, ASeedNamesOneSequence) {
    const auto draws = [](int seed) {
        Engine::Random::InitState(seed);
        std::vector<int> values;
        for (int i = 0; i < 20; ++i) values.push_back(Engine::Random::Range(0, 9));
        return values;
    };
    EXPECT_EQ(draws(12345), draws(12345));
    EXPECT_NE(draws(12345), draws(12346));
    EXPECT_EQ(draws(-7), draws(-7));
}

TEST(RandomTest, RangesAreHalfOpenAndEveryValueComes) {
    struct Case {
        int low;
        int high;
    };
    for (const Case& c : {Case{0, 4}, Case{0, 9}, Case{-3, 2}, Case{5, 6}}) {
        Engine::Random::InitState(99);
        std::map<int, int> seen;
        for (int i = 0; i < 2000; ++i) ++seen[Engine::Random::Range(c.low, c.high)];
        // The map is sorted, so its ends are the smallest and largest draw: for {-3, 2} these are
        // -3 and 1, with 5 different values.
        EXPECT_EQ(seen.begin()->first, c.low);
        EXPECT_EQ(seen.rbegin()->first, c.high - 1);
        EXPECT_EQ(static_cast<int>(seen.size()), c.high - c.low);
    }
}

TEST(RandomTest, AnEmptyRangeGivesItsLowerBound) {
    EXPECT_EQ(Engine::Random::Range(3, 3), 3);
    EXPECT_EQ(Engine::Random::Range(3, -1), 3);
}

}  // namespace
