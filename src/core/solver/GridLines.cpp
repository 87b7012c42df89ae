/*
 * Lists the cell ids of each row and column of a square grid.
 */
#include "core/solver/GridLines.h"

namespace Zemra {

std::vector<GridLine> RowsAndColumns(int n) {
    std::vector<GridLine> lines;
    lines.reserve(static_cast<std::size_t>(2 * n));
    for (int r = 0; r < n; ++r) {
        GridLine row{}, column{};
        for (int i = 0; i < n; ++i) {
            // With n = 4 and r = 1 the row is 4, 5, 6, 7 and the column 1, 5, 9, 13.
            row[i] = r * n + i;
            column[i] = i * n + r;
        }
        lines.push_back(row);
        lines.push_back(column);
    }
    return lines;
}

}  // namespace Zemra
