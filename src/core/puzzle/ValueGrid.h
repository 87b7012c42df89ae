#pragma once

#include <array>

#include "core/puzzle/RowList.h"

namespace Zemra {

// An N x N matrix of ints indexed (row, column), held inline (N <= MaxSize).
class ValueGrid {
public:
    static constexpr int MaxSize = 9;

    ValueGrid() noexcept = default;
    // A size x size matrix of zeros; throws std::length_error above MaxSize.
    explicit ValueGrid(int size);
    // rows[r][c] at (r, c); the rows must form a square.
    static ValueGrid FromRows(const RowList& rows);

    int Size() const { return size; }
    bool Contains(int row, int column) const { return row >= 0 && row < size && column >= 0 && column < size; }
    // Unchecked access, both indices in 0 .. Size()-1.
    int& operator()(int row, int column) { return values[Index(row, column)]; }
    int operator()(int row, int column) const { return values[Index(row, column)]; }
    // Checked access; throws std::out_of_range outside the matrix.
    int& At(int row, int column);
    // The element, or 0 outside the matrix.
    int ValueAt(int row, int column) const { return Contains(row, column) ? values[Index(row, column)] : 0; }

    bool operator==(const ValueGrid& other) const;

private:
    static std::size_t Index(int row, int column) { return static_cast<std::size_t>(row * MaxSize + column); }

    int size = 0;
    std::array<int, MaxSize * MaxSize> values{};
};

}  // namespace Zemra
