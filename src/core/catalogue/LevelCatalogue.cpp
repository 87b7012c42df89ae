/*
 * Converts seeds and progress into list positions with two independent lookups that keep no state.
 */
#include "core/catalogue/LevelCatalogue.h"

#include <algorithm>

int LevelCatalogue::LevelOfSeed(const std::vector<int>& seeds, std::int32_t seed) {
    const auto found = std::find(seeds.begin(), seeds.end(), seed);
    return found == seeds.end() ? 0 : static_cast<int>(found - seeds.begin()) + 1;
}

int LevelCatalogue::FirstOpenIndex(const std::vector<int>& seeds, int levelPointer) {
    if (seeds.empty()) return -1;
    // The empty list has already returned, so clamp's upper bound is at least 0.
    return std::clamp(levelPointer, 0, static_cast<int>(seeds.size()) - 1);
}
