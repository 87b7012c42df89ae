#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

// One row of 4-byte pixels filtered each of the five ways of PNG (none,
// sub, up, average, Paeth) into Row(f), its type byte first, and each
// way's cost as libpng counts it: the sum over the filtered bytes of their
// distance from zero, bytes from 128 on read as negative. Each filter is a
// loop of its own over the bytes from the second pixel on, where the pixel
// to the left exists, so that the compiler runs it on many bytes at once.
class PngRowFilters {
public:
    static constexpr std::size_t Filters = 5;

    explicit PngRowFilters(std::size_t rowBytes);

    // Filters row, the row above it being up (zeros for the first).
    void Run(const std::uint8_t* row, const std::uint8_t* up);
    // The type byte and the bytes of the row filtered the f-th way.
    const std::uint8_t* Row(std::size_t f) const { return out[f].data(); }
    std::size_t Cost(std::size_t f) const { return cost[f]; }

private:
    std::size_t rowBytes;
    std::array<std::vector<std::uint8_t>, Filters> out;
    std::array<std::size_t, Filters> cost{};
};

} // namespace Engine
