#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/solver/CageTable.h"

namespace Zemra {

class Problem;

// Counts the solutions of a puzzle exactly, up to a limit: a complete search
// over candidate bitmasks. Each cage keeps the list of value combinations
// that fit its rule (with no value twice in a row or column inside the
// cage); a cell keeps only the values some still-possible combination gives
// it. Rows and columns remove the values of decided cells from their other
// cells and place a value that has one possible cell left. When nothing more
// follows, the search branches on an undecided cell with the fewest values.
// Sizes 1 to 9.
class SolutionCounter {
public:
    struct Result {
        std::int64_t solutions = 0;  // solutions found, at most the limit
        bool complete = false;       // true when the search ran to its end, so the count is exact
        std::int64_t nodes = 0;      // search nodes whose candidates were propagated
        std::int64_t guesses = 0;    // nodes that had to branch
        int depth = 0;               // deepest nesting of branches
    };

    explicit SolutionCounter(const CageTable& cages);
    explicit SolutionCounter(const Problem& problem);

    // Counts solutions until `limit` of them are found (limit >= 1).
    Result Count(std::int64_t limit = 2);

    // The first solution found by the last Count, by cell id; empty if none.
    const std::vector<int>& FirstSolution() const { return firstSolution; }

private:
    using Domains = std::array<std::uint16_t, 81>;

    struct CageData {
        int cellCount = 0;
        std::vector<int> cells;
        std::vector<std::uint16_t> tupleBits;  // one bit per cell per combination, stride cellCount
    };

    void BuildCombinations(int cage, const CageTable& cages);
    bool Propagate(Domains& d, std::vector<char>& dirty);
    bool FilterCage(int cage, Domains& d, std::vector<char>& dirty, bool& changed);
    void Search(Domains& d, int depth);
    void MarkCell(int cell, std::vector<char>& dirty) const;

    int n = 0;
    int cellCount = 0;
    std::uint16_t full = 0;
    std::vector<CageData> cageData;
    std::vector<std::vector<int>> cagesOfCell;
    std::vector<std::array<int, 9>> units;  // rows and columns, interleaved
    bool impossible = false;                 // some cage can never hold

    std::int64_t limit = 2;
    Result result;
    std::vector<Domains> stack;
    std::vector<std::vector<char>> dirtyStack;
    std::vector<int> firstSolution;
};

}  // namespace Zemra
