/*
 * Builds, checks and compares small square matrices. FromRows takes the size from the row count
 * and copies through the unchecked operator, so each row's length is tested before it is read; At
 * is the checked way to the same cells.
 */
#include "core/puzzle/ValueGrid.h"

#include <stdexcept>
#include <string>

namespace Zemra {

ValueGrid::ValueGrid(int size) {
    if (size < 0 || size > MaxSize)
        throw std::length_error("value grid is at most 9 x 9, asked for " + std::to_string(size));
    this->size = size;
}

ValueGrid ValueGrid::FromRows(const RowList& rows) {
    ValueGrid grid(static_cast<int>(rows.size()));
    for (int r = 0; r < grid.size; ++r) {
        if (rows[static_cast<std::size_t>(r)].size() != rows.size())
            throw std::invalid_argument("rows do not form a square");
        for (int c = 0; c < grid.size; ++c) grid(r, c) = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    }
    return grid;
}

int& ValueGrid::At(int row, int column) {
    if (!Contains(row, column))
        throw std::out_of_range("no element (" + std::to_string(row) + ", " + std::to_string(column) + ")");
    // Rows lie MaxSize apart whatever the size: in a 4 x 4 grid, (1, 2) is values[1 * 9 + 2],
    // element 11.
    return values[Index(row, column)];
}

bool ValueGrid::operator==(const ValueGrid& other) const {
    if (size != other.size) return false;
    for (int r = 0; r < size; ++r)
        for (int c = 0; c < size; ++c)
            if ((*this)(r, c) != other(r, c)) return false;
    return true;
}

}  // namespace Zemra
