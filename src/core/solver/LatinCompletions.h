#pragma once

#include <bit>
#include <cstdint>
#include <map>

namespace Zemra {

// Counts the ways to complete a Latin rectangle of order n (n from 2 to 6)
// to a whole Latin square, from the values each column still lacks. The
// line-combination search uses it to account for the squares of a branch it
// leaves out once a cage in the rows above has failed.
class LatinCompletions {
public:
    explicit LatinCompletions(int n);

    int Order() const { return n; }
    // All Latin squares of order n (576 for 4, 161,280 for 5, 812,851,200 for 6).
    std::int64_t Squares() const { return perFirstRow * factorial; }

    // Completions of the rectangle of the first `rowsPlaced` rows; rows[r][c]
    // holds its values, used[c] has bit v set for every value v in column c.
    std::int64_t Count(int rowsPlaced, const int (*rows)[6], const std::uint16_t* used) const;

    // Calls f() for every permutation `row` of 1 ... n with row[c] not in
    // used[c], in lexicographic order, until f returns false; false then.
    template <class F>
    static bool ForEachRow(int n, const std::uint16_t* used, int* row, F&& f) {
        return Walk(n, used, row, 0, 0, f);
    }

private:
    template <class F>
    static bool Walk(int n, const std::uint16_t* used, int* row, int column, std::uint16_t taken, F& f) {
        if (column == n) return f();
        const unsigned all = ((1u << n) - 1u) << 1;
        for (unsigned open = all & ~used[column] & ~taken; open != 0; open &= open - 1) {
            const unsigned bit = open & (~open + 1);
            row[column] = std::countr_zero(bit);
            if (!Walk(n, used, row, column + 1, static_cast<std::uint16_t>(taken | bit), f)) return false;
        }
        return true;
    }

    std::int64_t CountRows(int rowsPlaced, int (*rows)[6], std::uint16_t* used, bool memo) const;
    std::int64_t TwoRowsLeft(const std::uint16_t* used) const;
    int CycleType(const int* first, const int* second) const;

    int n;
    std::uint16_t full;
    std::int64_t factorial = 1;
    std::int64_t perFirstRow = 0;
    std::map<int, std::int64_t> perCycleType;  // completions of two rows, by the cycle type that links them
};

}  // namespace Zemra
