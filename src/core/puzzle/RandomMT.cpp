#include "core/puzzle/RandomMT.h"


namespace MersenneTwister {

namespace {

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
constexpr std::uint32_t kWord0Factor = PowMod32(69069u, RandomMT::N + 1);
static_assert(InverseMod32(69069u) == 2783094533u);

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

}  // namespace MersenneTwister
