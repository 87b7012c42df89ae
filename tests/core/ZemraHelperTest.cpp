/*
 * Fixes the exact behaviour of Shuffle and Swap with seeded random sources. The draw count matters
 * as much as the order, since one draw more or less would shift whatever is drawn later from the
 * same source.
 */
#include "core/puzzle/Helper.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using MersenneTwister::RandomMT;
using Zemra::Helper;

TEST(PuzzleShuffleTest, CostsOneDrawPerElementAfterTheFirst) {
    for (int count = 0; count <= 12; ++count) {
        std::vector<int> list(static_cast<std::size_t>(count));
        RandomMT random(11);
        Helper::Shuffle(list, random);
        // An empty list is a case of its own, as count - 1 would expect -1 draws.
        EXPECT_EQ(random.Draws(), count <= 1 ? 0 : count - 1) << count << " elements";
    }
}

TEST(PuzzleShuffleTest, KnownResultsForSeedOne) {
    // n = 4, 3, 2 (in place) and n = 9 .. 2 (the array way): the same rule,
    // k = RandomRange(0, n), exchange n - 1 and k.
    RandomMT a(1);
    std::vector<int> four{0, 1, 2, 3};
    Helper::Shuffle(four, a);
    // Traced by the rule: n = 4 with k = 2 gives 0 1 3 2, n = 3 with k = 2 changes nothing, and n
    // = 2 with k = 0 gives 1 0 3 2.
    EXPECT_EQ(four, (std::vector<int>{1, 0, 3, 2}));

    RandomMT b(1);
    std::vector<int> nine{0, 1, 2, 3, 4, 5, 6, 7, 8};
    Helper::Shuffle(nine, b);
    EXPECT_EQ(nine, (std::vector<int>{7, 2, 6, 4, 8, 3, 5, 1, 0}));
}

TEST(PuzzleShuffleTest, AnyListTypeGivesTheSameOrder) {
    RandomMT a(77), b(77);
    std::vector<std::string> names{"N", "E", "S", "W", "X", "Y"};
    std::array<int, 6> ids{0, 1, 2, 3, 4, 5};
    Helper::Shuffle(names, a);
    Helper::Shuffle(ids, b);
    const std::vector<std::string> all{"N", "E", "S", "W", "X", "Y"};
    // The shuffled ids hold original positions, so looking them up in the unshuffled names must
    // reproduce the shuffled names.
    for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(names[i], all[static_cast<std::size_t>(ids[i])]);
}

TEST(PuzzleShuffleTest, SwapExchangesAndLeavesEqualIndicesAlone) {
    std::vector<int> list{4, 5, 6};
    Helper::Swap(list, 0, 2);
    EXPECT_EQ(list, (std::vector<int>{6, 5, 4}));
    Helper::Swap(list, 1, 1);
    EXPECT_EQ(list, (std::vector<int>{6, 5, 4}));
}
