#pragma once

// A cell address on the board: x the column from the left, y the row from
// the top; (-1, -1) for none.
struct BoardCell {
    int x;
    int y;
    constexpr BoardCell(int x, int y) : x(x), y(y) {}
    static constexpr BoardCell None() { return {-1, -1}; }
    constexpr bool operator==(const BoardCell&) const = default;
};
