#pragma once

#include <array>
#include <cstdint>
#include <cstddef>

namespace MersenneTwister {

// The seeded random source behind every puzzle. A Mersenne-Twister block
// generator with its own seeding: the block is filled by repeated
// multiplication with 69069, and the first 624 outputs are those seeding
// words, tempered, before any regeneration of the block. The sequence of a
// seed is a compatibility contract: puzzles are identified by (size, seed).
//
// Seeds that differ only in bit 0 give the same sequence (bit 0 is forced
// on), and only the low 32 bits of the seed matter.
class RandomMT {
public:
    static constexpr int N = 624;
    static constexpr int M = 397;
    static constexpr std::uint32_t K = 0x9908B0DFu;
    static constexpr std::uint64_t DEFAULT_SEED = 4357;

    RandomMT();
    // The generator passes its signed 32-bit seed widened with sign extension.
    explicit RandomMT(std::uint64_t _seed);

    // The next output: a 32-bit value.
    std::uint64_t RandomInt() {
        ++draws;
        if (next >= N) return ReloadMT();
        std::uint32_t y;
        if (seeding) {
            y = nextWord;
            state[static_cast<std::size_t>(next)] = y;
            nextWord = y * kInverseMultiplier;
        } else {
            y = state[static_cast<std::size_t>(next)];
        }
        ++next;
        return Temper(y);
    }
    // lo .. hi-1 for hi > lo, by the remainder of the output read as a signed
    // 32-bit int, folded by absolute value (not uniform, and must stay so).
    // For hi <= lo it returns lo; it consumes one output either way.
    std::int32_t RandomRange(std::int32_t lo, std::int32_t hi) {
        const auto g = static_cast<std::int32_t>(static_cast<std::uint32_t>(RandomInt()));
        if (hi <= lo) return lo;
        // |g rem span| (remainder truncated toward zero) is |g| mod span.
        const std::uint32_t magnitude = g < 0 ? 0u - static_cast<std::uint32_t>(g) : static_cast<std::uint32_t>(g);
        const std::int64_t span = static_cast<std::int64_t>(hi) - lo;
        if (span < static_cast<std::int64_t>(kSmallSpanFactors.size()))
            return lo + static_cast<std::int32_t>(SmallMod(magnitude, static_cast<std::uint32_t>(span)));
        return static_cast<std::int32_t>(lo + static_cast<std::int64_t>(magnitude % static_cast<std::uint64_t>(span)));
    }

    // RandomRange(0, 100000000) / 100000000 in single precision.
    float RandomFloat() { return static_cast<float>(RandomRange(0, 100000000)) / 100000000.0f; }

    std::uint64_t SeedValue() const { return seedValue; }
    // Number of RandomInt outputs consumed since seeding.
    std::int64_t Draws() const { return draws; }

    // The MT19937 tempering of an output word.
    static constexpr std::uint32_t Temper(std::uint32_t y) {
        y ^= y >> 11;
        y ^= (y << 7) & 0x9D2C5680u;
        y ^= (y << 15) & 0xEFC60000u;
        y ^= y >> 18;
        return y;
    }

private:
    static constexpr std::uint32_t kMultiplier = 69069u;
    static constexpr std::uint32_t kInverseMultiplier = 2783094533u;  // 69069 * this = 1 mod 2^32

    // x mod d without a division for the small spans of the shuffles
    // (exact for every 32-bit x; Lemire's remainder by multiplication).
    static constexpr std::array<std::uint64_t, 17> kSmallSpanFactors = [] {
        std::array<std::uint64_t, 17> factors{};
        for (std::uint64_t d = 1; d < factors.size(); ++d) factors[d] = UINT64_MAX / d + 1;
        return factors;
    }();
    static std::uint32_t SmallMod(std::uint32_t x, std::uint32_t d) {
        const std::uint64_t low = kSmallSpanFactors[d] * x;
        // High 64 bits of the 96-bit product low * d.
        const std::uint64_t high = (low >> 32) * d + (((low & 0xFFFFFFFFu) * d) >> 32);
        return static_cast<std::uint32_t>(high >> 32);
    }

    void SeedMT(std::uint64_t _seed);
    std::uint64_t ReloadMT();

    // Block words 0..623 as far as they have been produced: seeding yields
    // them lazily, word j+1 being word j times the inverse of 69069, which
    // is the same block the multiplication chain from word 624 down builds.
    std::array<std::uint32_t, N> state{};
    std::uint32_t nextWord = 0;  // block word at index `next` while seeding
    bool seeding = true;         // the block still holds the seeding words
    std::int32_t next = 0;
    std::uint64_t seedValue = 0;
    std::int64_t draws = 0;
};

}  // namespace MersenneTwister
