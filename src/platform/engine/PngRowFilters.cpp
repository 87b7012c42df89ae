#include "platform/engine/PngRowFilters.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace Engine {

namespace {

constexpr std::size_t PixelBytes = 4;

// The lesser of v and 256 - v, as a byte.
inline std::uint8_t ByteCost(std::uint8_t v) {
    const std::uint8_t negated = static_cast<std::uint8_t>(-v);
    return v < negated ? v : negated;
}

std::size_t Sum(const std::uint8_t* bytes, std::size_t count) {
    std::size_t sum = 0;
    for (std::size_t i = 0; i < count; ++i) sum += ByteCost(bytes[i]);
    return sum;
}

} // namespace

PngRowFilters::PngRowFilters(std::size_t rowBytes) : rowBytes(rowBytes) {
    for (std::size_t f = 0; f < Filters; ++f) {
        out[f].assign(rowBytes + 1, 0);
        out[f][0] = static_cast<std::uint8_t>(f);
    }
}

void PngRowFilters::Run(const std::uint8_t* __restrict row, const std::uint8_t* __restrict up) {
    std::uint8_t* __restrict sub = out[1].data() + 1;
    std::uint8_t* __restrict upRow = out[2].data() + 1;
    std::uint8_t* __restrict avg = out[3].data() + 1;
    std::uint8_t* __restrict paeth = out[4].data() + 1;
    std::memcpy(out[0].data() + 1, row, rowBytes);
    const std::size_t first = std::min(PixelBytes, rowBytes);
    // The first pixel: nothing to its left (a and c read as 0).
    for (std::size_t i = 0; i < first; ++i) {
        sub[i] = row[i];
        avg[i] = static_cast<std::uint8_t>(row[i] - up[i] / 2);
        paeth[i] = static_cast<std::uint8_t>(row[i] - up[i]);
    }
    for (std::size_t i = 0; i < rowBytes; ++i) upRow[i] = static_cast<std::uint8_t>(row[i] - up[i]);
    // From the second pixel on: x the byte, a the one to its left, b
    // the one above, c the one above a.
    const std::size_t count = rowBytes - first;
    const std::uint8_t* __restrict x = row + first;
    const std::uint8_t* __restrict left = row;
    const std::uint8_t* __restrict above = up + first;
    const std::uint8_t* __restrict aboveLeft = up;
    for (std::size_t i = 0; i < count; ++i) sub[first + i] = static_cast<std::uint8_t>(x[i] - left[i]);
    for (std::size_t i = 0; i < count; ++i) {
        // The floor of the mean, without leaving the byte.
        const std::uint8_t a = left[i];
        const std::uint8_t b = above[i];
        avg[first + i] = static_cast<std::uint8_t>(x[i] - ((a & b) + ((a ^ b) >> 1)));
    }
    for (std::size_t i = 0; i < count; ++i) {
        const std::int16_t a = left[i];
        const std::int16_t b = above[i];
        const std::int16_t c = aboveLeft[i];
        const std::int16_t p = static_cast<std::int16_t>(b - c);
        const std::int16_t q = static_cast<std::int16_t>(a - c);
        const std::int16_t pa = static_cast<std::int16_t>(std::abs(p));
        const std::int16_t pb = static_cast<std::int16_t>(std::abs(q));
        const std::int16_t pc = static_cast<std::int16_t>(std::abs(p + q));
        // Masks of all ones or none, so that the choice takes no branch.
        const std::int16_t takeLeft = static_cast<std::int16_t>(-((pa <= pb) & (pa <= pc)));
        const std::int16_t takeAbove = static_cast<std::int16_t>(-(pb <= pc));
        const std::int16_t aboveOrCorner = static_cast<std::int16_t>((b & takeAbove) | (c & ~takeAbove));
        const std::int16_t predicted = static_cast<std::int16_t>((a & takeLeft) | (aboveOrCorner & ~takeLeft));
        paeth[first + i] = static_cast<std::uint8_t>(x[i] - predicted);
    }
    for (std::size_t f = 0; f < Filters; ++f) cost[f] = Sum(out[f].data() + 1, rowBytes);
}

} // namespace Engine
