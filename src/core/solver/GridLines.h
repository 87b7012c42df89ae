#pragma once

#include <array>
#include <vector>

namespace Zemra {

// The cell ids (row * n + column) of one row or column, n entries used.
using GridLine = std::array<int, 9>;

// The rows and columns of an n x n grid (n <= 9), interleaved: row 0,
// column 0, row 1, column 1, ...
std::vector<GridLine> RowsAndColumns(int n);

}  // namespace Zemra
