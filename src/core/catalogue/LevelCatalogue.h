#pragma once

#include <cstdint>
#include <vector>

// Looks up levels in a size's seed list (level i + 1 is the seed at index i).
class LevelCatalogue {
public:
    // The level of seed in seeds, counted from 1; 0 when it is not listed.
    // A seed listed twice names its first level.
    static int LevelOfSeed(const std::vector<int>& seeds, std::int32_t seed);

    // The index of the first level not solved yet, given the size's progress
    // pointer (the highest level solved): the pointer clamped to the list,
    // so a finished list gives its last index. -1 for an empty list.
    static int FirstOpenIndex(const std::vector<int>& seeds, int levelPointer);
};
