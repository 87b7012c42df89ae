#pragma once

#include <cstdint>
#include <random>

namespace Engine {

// The engine's global random generator, class-wide: a 32-bit Mersenne
// Twister seeded from an int, with uniform integer draws. Only the main
// thread uses it.
class Random {
public:
    // Starts the sequence that the seed names.
    static void InitState(int seed);
    // A uniform integer in [minInclusive, maxExclusive); minInclusive when
    // the range is empty.
    static int Range(int minInclusive, int maxExclusive);

private:
    static std::mt19937 generator;
};

} // namespace Engine
