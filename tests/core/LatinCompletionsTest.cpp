/*
 * Checks the counting of Latin squares and of the ways to complete a Latin rectangle. Known totals
 * cover orders 2 to 6; random rectangles, given as rows and as a mask of used values per column,
 * are then counted both by LatinCompletions and by a plain recursive search, and the two must
 * agree.
 */
#include "core/solver/LatinCompletions.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

using namespace Zemra;

namespace {

// Completions by plain enumeration, cell by cell.
std::int64_t Enumerate(int n, int rows[6][6], int row, int column) {
    if (row == n) return 1;
    if (column == n) return Enumerate(n, rows, row + 1, 0);
    std::int64_t total = 0;
    for (int v = 1; v <= n; ++v) {
        bool clash = false;
        // Only cells already filled are compared. Later cells may hold values from an abandoned
        // branch, so nothing has to be cleared on the way back.
        for (int c = 0; c < column; ++c) clash = clash || rows[row][c] == v;
        for (int r = 0; r < row; ++r) clash = clash || rows[r][column] == v;
        if (clash) continue;
        rows[row][column] = v;
        total += Enumerate(n, rows, row, column + 1);
    }
    return total;
}

TEST(LatinCompletionsTest, SquaresOfEachOrder) {
    const std::pair<int, std::int64_t> known[] = {{2, 2}, {3, 12}, {4, 576}, {5, 161280}, {6, 812851200}};
    for (const auto& [n, squares] : known) EXPECT_EQ(LatinCompletions(n).Squares(), squares);
    EXPECT_THROW(LatinCompletions(7), std::out_of_range);
    EXPECT_THROW(LatinCompletions(1), std::out_of_range);
}

TEST(LatinCompletionsTest, RectanglesOfEveryHeightAgreeWithEnumeration) {
    // The fixed seed draws the same numbers on each run.
    std::mt19937 random(7);
    for (int n : {4, 5, 6}) {
        LatinCompletions completions(n);
        for (int trial = 0; trial < 25; ++trial) {
            for (int height = 1; height <= n - 1; ++height) {
                if (n == 6 && height < 2) continue;  // 1,128,960 squares: too many to enumerate
                // A random Latin rectangle: rows drawn until each fits.
                int rows[6][6] = {};
                // Bit v of used[c] is set when value v stands in column c.
                std::uint16_t used[6] = {};
                for (int r = 0; r < height; ++r) {
                    std::vector<int> row(n);
                    // This loop can end because every Latin rectangle with fewer than n rows can
                    // take another row.
                    for (int attempt = 0;; ++attempt) {
                        for (int c = 0; c < n; ++c) row[c] = c + 1;
                        std::shuffle(row.begin(), row.end(), random);
                        bool fits = true;
                        for (int c = 0; c < n; ++c) fits = fits && !(used[c] & (1u << row[c]));
                        if (fits) break;
                    }
                    for (int c = 0; c < n; ++c) {
                        rows[r][c] = row[c];
                        used[c] = static_cast<std::uint16_t>(used[c] | (1u << row[c]));
                    }
                }
                // Enumerate writes its trial values into the grid, so it works on a copy.
                int copy[6][6];
                std::copy(&rows[0][0], &rows[0][0] + 36, &copy[0][0]);
                EXPECT_EQ(completions.Count(height, rows, used), Enumerate(n, copy, height, 0))
                    << n << " height " << height;
            }
        }
    }
}

}  // namespace
