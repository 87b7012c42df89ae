#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/puzzle/CandidateMap.h"
#include "core/puzzle/RowList.h"
#include "core/puzzle/ValueGrid.h"
#include "core/solver/CageTable.h"
#include "core/solver/LatinCompletions.h"
#include "core/solver/Solver.h"

namespace Zemra {

// Enumerates the Latin squares of order 4, 5 or 6 row by row from the line
// table (every permutation of 1 ... n, lexicographic), the last row
// computed from the column sums, and counts the squares that satisfy every
// cage. For order 6 the first row's indices are split among three workers
// that share the counts and stop once two passing squares are known.
//
// Squares are visited in the table's order, and StatesChecked counts every
// one of them; but a branch whose rows already break a cage lying wholly in
// them is not walked: its squares are counted at once (LatinCompletions).
//
// The fields the workers share are atomics or guarded by one lock;
// GetSolution and the flags are meant to be read once the workers are done.
class HalvaneSolver : public Solver {
public:
    // Throws std::out_of_range for a problem of a size other than 4, 5, 6.
    explicit HalvaneSolver(std::shared_ptr<Zemra::Problem> problem);

    bool CheckAllCombinations4();
    bool CheckAllCombinations5();
    // Row 0 from lineCombos[startIndex .. endIndex - 1] (clamped to the
    // list); works on `matrix` and may run on several threads at once, each
    // with its own matrix.
    bool CheckAllCombinations6(int startIndex, int endIndex, ValueGrid& matrix, const RowList& lineCombos);

    // The last square that passed; empty if none did.
    CandidateMap GetSolution() const;
    std::int64_t StatesChecked() const { return statesChecked.load(); }
    std::int32_t FoundTHESolutionNTimes() const { return foundTheSolutionNTimes.load(); }
    std::int32_t FoundASolution() const { return foundASolution.load(); }

    // The working square `grid` as text: each row's values without
    // separator, each row followed by "\n", then one more "\n".
    std::string GetMatrixOutputString() const;

    const RowList& Lines() const { return lines; }
    ValueGrid& Grid() { return grid; }
    // The matrix and line list of worker 1, 2 or 3 of the order-6 search.
    ValueGrid& WorkerGrid(int worker);
    const RowList& WorkerLines(int worker) const;

    // Whether no value 1 ... length occurs twice (and none lies outside).
    static bool CheckIfValid(const std::vector<int>& checklist);

private:
    friend class HalvaneWalk;

    static RowList FillAllLineCombinations(int n);
    bool Walk(int startIndex, int endIndex, ValueGrid& matrix, const RowList& lineCombos, bool stopAtTwo);
    // Records a passing square (cell id order).
    void Record(const int* valueByCell);

    const int size;
    CageTable cages;
    LatinCompletions completions;
    std::vector<std::vector<int>> cagesEndingInRow;  // cages whose lowest row is r, for r < n - 2
    std::vector<int> lastRowsCages;                  // cages reaching row n - 2 or n - 1

    mutable std::mutex recordLock;  // guards solution and FoundTHESolution
    CandidateMap solution;
    std::atomic<std::int64_t> statesChecked{-1};
    ValueGrid grid;
    RowList lines;
    std::atomic<std::int32_t> foundTheSolutionNTimes{0};
    std::atomic<std::int32_t> foundASolution{0};
    ValueGrid grid1, grid2, grid3;
    RowList lines1, lines2, lines3;
};

}  // namespace Zemra
