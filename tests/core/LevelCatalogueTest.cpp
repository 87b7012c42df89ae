/*
 * Checks two lookups in a list of seeds: the level number of a seed, counted from one, and the
 * index at which play continues, held inside the list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/catalogue/LevelCatalogue.h"

TEST(LevelCatalogueTest, LevelOfSeedCountsFromOneAndIsZeroWhenUnlisted) {
    const std::vector<int> seeds{222, 333, 111, 333, -5};
    struct Case {
        int seed;
        int level;
    } cases[] = {{222, 1}, {111, 3}, {333, 2}, {-5, 5}, {444, 0}, {0, 0}};
    // A repeated seed gives its first place: 333 stands second and fourth and yields 2.
    for (const Case& c : cases) EXPECT_EQ(LevelCatalogue::LevelOfSeed(seeds, c.seed), c.level) << c.seed;
    EXPECT_EQ(LevelCatalogue::LevelOfSeed({}, 222), 0);
}

TEST(LevelCatalogueTest, FirstOpenIndexIsThePointerClampedToTheList) {
    const std::vector<int> seeds(120, 7);
    struct Case {
        int pointer;
        int index;
    } cases[] = {{0, 0}, {5, 5}, {119, 119}, {120, 119}, {500, 119}, {-3, 0}};
    for (const Case& c : cases) EXPECT_EQ(LevelCatalogue::FirstOpenIndex(seeds, c.pointer), c.index) << c.pointer;
    // An empty list has no last index to clamp to, so -1 is returned.
    EXPECT_EQ(LevelCatalogue::FirstOpenIndex({}, 0), -1);
    EXPECT_EQ(LevelCatalogue::FirstOpenIndex({}, 5), -1);
}
