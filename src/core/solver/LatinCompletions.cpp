#include "core/solver/LatinCompletions.h"

#include <stdexcept>

namespace Zemra {

LatinCompletions::LatinCompletions(int order) : n(order) {
    if (n < 2 || n > 6) throw std::out_of_range("LatinCompletions: order must be 2 to 6");
    full = static_cast<std::uint16_t>(((1u << n) - 1u) << 1);
    for (int i = 2; i <= n; ++i) factorial *= i;
    int rows[6][6] = {};
    std::uint16_t used[6] = {};
    for (int c = 0; c < n; ++c) {
        rows[0][c] = c + 1;
        used[c] = static_cast<std::uint16_t>(1u << (c + 1));
    }
    // Every first row has as many completions as the row 1 ... n, and two
    // rows as many as any other pair linked by a permutation of the same
    // cycle type (relabel the values, then reorder the columns).
    ForEachRow(n, used, rows[1], [&] {
        std::int64_t count = 0;
        const int type = CycleType(rows[0], rows[1]);
        auto known = perCycleType.find(type);
        if (known != perCycleType.end()) {
            count = known->second;
        } else {
            std::uint16_t next[6];
            for (int c = 0; c < n; ++c) next[c] = static_cast<std::uint16_t>(used[c] | (1u << rows[1][c]));
            count = CountRows(2, rows, next, false);
            perCycleType.emplace(type, count);
        }
        perFirstRow += count;
        return true;
    });
}

int LatinCompletions::CycleType(const int* first, const int* second) const {
    int image[7] = {};
    for (int c = 0; c < n; ++c) image[first[c]] = second[c];
    bool seen[7] = {};
    int type = 0;
    for (int v = 1; v <= n; ++v) {
        if (seen[v]) continue;
        int length = 0;
        for (int w = v; !seen[w]; w = image[w]) {
            seen[w] = true;
            ++length;
        }
        type += 1 << (3 * (length - 1));
    }
    return type;
}

std::int64_t LatinCompletions::TwoRowsLeft(const std::uint16_t* used) const {
    // Each column lacks two values and each value is lacking in two columns:
    // the columns and values form cycles, each of which can be filled in two
    // ways, and the last row is then fixed.
    int parent[6];
    for (int c = 0; c < n; ++c) parent[c] = c;
    auto root = [&](int c) {
        while (parent[c] != c) c = parent[c];
        return c;
    };
    int cycles = n;
    for (int v = 1; v <= n; ++v) {
        int first = -1;
        for (int c = 0; c < n; ++c) {
            if (used[c] & (1u << v)) continue;
            if (first < 0) {
                first = c;
                continue;
            }
            const int a = root(first), b = root(c);
            if (a != b) {
                parent[a] = b;
                --cycles;
            }
        }
    }
    return std::int64_t{1} << cycles;
}

std::int64_t LatinCompletions::CountRows(int rowsPlaced, int (*rows)[6], std::uint16_t* used, bool memo) const {
    if (rowsPlaced >= n - 1) return 1;
    if (rowsPlaced == n - 2) return TwoRowsLeft(used);
    if (memo && rowsPlaced == 1) return perFirstRow;
    if (memo && rowsPlaced == 2) return perCycleType.at(CycleType(rows[0], rows[1]));
    std::int64_t sum = 0;
    int* row = rows[rowsPlaced];
    ForEachRow(n, used, row, [&] {
        for (int c = 0; c < n; ++c) used[c] = static_cast<std::uint16_t>(used[c] | (1u << row[c]));
        sum += CountRows(rowsPlaced + 1, rows, used, memo);
        for (int c = 0; c < n; ++c) used[c] = static_cast<std::uint16_t>(used[c] & ~(1u << row[c]));
        return true;
    });
    return sum;
}

std::int64_t LatinCompletions::Count(int rowsPlaced, const int (*rows)[6], const std::uint16_t* used) const {
    if (rowsPlaced <= 0) return Squares();
    int copy[6][6];
    std::uint16_t columns[6];
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) copy[r][c] = rows[r][c];
    for (int c = 0; c < n; ++c) columns[c] = used[c];
    return CountRows(rowsPlaced, copy, columns, true);
}

}  // namespace Zemra
