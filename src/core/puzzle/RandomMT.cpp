#include "core/puzzle/RandomMT.h"

#include <cstdlib>

namespace MersenneTwister {

namespace {

constexpr std::uint32_t kMultiplier = 69069u;

constexpr std::uint32_t PowMod32(std::uint32_t base, unsigned exponent) {
    std::uint32_t result = 1;
    while (exponent != 0) {
        if (exponent & 1u) result *= base;
        base *= base;
        exponent >>= 1;
    }
    return result;
}

// Inverse of an odd number modulo 2^32 by Newton's iteration.
constexpr std::uint32_t InverseMod32(std::uint32_t a) {
    std::uint32_t x = a;  // correct to 3 bits for odd a
    for (int i = 0; i < 5; ++i) x *= 2u - a * x;
    return x;
}

// Seeding multiplies x0 by 69069 625 times, from word 624 down to word 0,
// so word 0 = x0 * 69069^625 and word j+1 = word j * 69069^-1.
constexpr std::uint32_t kWord0Factor = PowMod32(kMultiplier, RandomMT::N + 1);
constexpr std::uint32_t kInverseMultiplier = InverseMod32(kMultiplier);
static_assert(kMultiplier * kInverseMultiplier == 1u);

constexpr std::uint32_t Temper(std::uint32_t y) {
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    return y;
}

constexpr std::uint32_t HiBit(std::uint32_t u) { return u & 0x80000000u; }
constexpr std::uint32_t LoBit(std::uint32_t u) { return u & 1u; }
constexpr std::uint32_t LoBits(std::uint32_t u) { return u & 0x7FFFFFFFu; }
constexpr std::uint32_t MixBits(std::uint32_t u, std::uint32_t v) { return HiBit(u) | LoBits(v); }

}  // namespace

RandomMT::RandomMT() : RandomMT(DEFAULT_SEED) {}

RandomMT::RandomMT(std::uint64_t _seed) : seedValue(_seed) { SeedMT(_seed); }

void RandomMT::SeedMT(std::uint64_t _seed) {
    const std::uint32_t x0 = static_cast<std::uint32_t>(_seed) | 1u;
    nextWord = x0 * kWord0Factor;
    seeding = true;
    next = 0;
}

std::uint64_t RandomMT::RandomInt() {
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

std::uint64_t RandomMT::ReloadMT() {
    // Every word of the block has been put out (and so stored): renew the
    // block in place with the MT19937 recurrence and start it again.
    for (int i = 0; i < N; ++i) {
        const std::uint32_t s0 = state[static_cast<std::size_t>(i)];
        const std::uint32_t s1 = state[static_cast<std::size_t>((i + 1) % N)];
        const std::uint32_t sm = state[static_cast<std::size_t>((i + M) % N)];
        state[static_cast<std::size_t>(i)] = sm ^ (MixBits(s0, s1) >> 1) ^ (LoBit(s1) ? K : 0u);
    }
    seeding = false;
    next = 1;
    return Temper(state[0]);
}

std::int32_t RandomMT::RandomRange(std::int32_t lo, std::int32_t hi) {
    const auto g = static_cast<std::int32_t>(static_cast<std::uint32_t>(RandomInt()));
    if (hi <= lo) return lo;
    const std::int64_t span = static_cast<std::int64_t>(hi) - lo;
    const std::int64_t r = static_cast<std::int64_t>(g) % span;
    return static_cast<std::int32_t>(lo + std::llabs(r));
}

float RandomMT::RandomFloat() {
    return static_cast<float>(RandomRange(0, 100000000)) / 100000000.0f;
}

}  // namespace MersenneTwister
