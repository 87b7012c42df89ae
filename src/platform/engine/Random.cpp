#include "platform/engine/Random.h"

namespace Engine {

std::mt19937 Random::generator;

void Random::InitState(int seed) { generator.seed(static_cast<std::uint32_t>(seed)); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const std::uint32_t span =
        static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - static_cast<std::int64_t>(minInclusive));
    // Rejection keeps every value equally likely: a draw below 2^32 mod span
    // is drawn again, so the accepted draws number a multiple of span.
    const std::uint32_t limit = static_cast<std::uint32_t>(-span) % span;  // 2^32 mod span
    std::uint32_t draw = 0;
    do {
        draw = static_cast<std::uint32_t>(generator());
    } while (draw < limit);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + (draw % span));
}

} // namespace Engine
