#pragma once

#include <array>
#include <cstdint>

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
    std::uint64_t RandomInt();
    // lo .. hi-1 for hi > lo, by the remainder of the output read as a signed
    // 32-bit int, folded by absolute value (not uniform, and must stay so).
    // For hi <= lo it returns lo; it consumes one output either way.
    std::int32_t RandomRange(std::int32_t lo, std::int32_t hi);
    // RandomRange(0, 100000000) / 100000000 in single precision.
    float RandomFloat();

    std::uint64_t SeedValue() const { return seedValue; }
    // Number of RandomInt outputs consumed since seeding.
    std::int64_t Draws() const { return draws; }

private:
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
