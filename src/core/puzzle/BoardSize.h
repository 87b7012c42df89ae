#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// A board size the game plays: a square of 4 x 4 to 9 x 9 cells. Every
// per-size list (the catalogue, the player's progress and statistics, the
// puzzle names) has Count entries, the one of a size at its Index().
//
// Header-only, so that the sheet printer module, which links no core, checks
// sizes with the same rule.
class BoardSize {
public:
    static constexpr int Count = 6;

    // The size of side n, or nothing when n lies outside 4-9.
    static constexpr std::optional<BoardSize> FromInt(std::int64_t n) {
        if (n < smallest || n > smallest + Count - 1) return std::nullopt;
        return BoardSize(static_cast<int>(n));
    }
    // 4 x 4, the size a broken state falls back to.
    static constexpr BoardSize Smallest() { return BoardSize(smallest); }
    // Every size, smallest first (so entry i has Index() i).
    static constexpr std::array<BoardSize, Count> All() {
        std::array<BoardSize, Count> sizes{};
        for (int i = 0; i < Count; ++i) sizes[static_cast<std::size_t>(i)] = BoardSize(smallest + i);
        return sizes;
    }

    // The side length, 4 to 9.
    constexpr int Value() const { return side; }
    // The entry of this size in a per-size list, 0 to 5.
    constexpr std::size_t Index() const { return static_cast<std::size_t>(side - smallest); }
    // "4x4" ... "9x9".
    std::string Name() const {
        const std::string digits = std::to_string(side);
        return digits + "x" + digits;
    }

    constexpr bool operator==(const BoardSize&) const = default;

private:
    static constexpr int smallest = 4;

    // The default one only fills All() before its entries are set.
    constexpr BoardSize() = default;
    constexpr explicit BoardSize(int side) : side(side) {}

    int side = smallest;
};
