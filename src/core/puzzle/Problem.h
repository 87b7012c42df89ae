#pragma once

#include <memory>
#include <vector>

#include "core/puzzle/Cage.h"
#include "core/puzzle/CandidateMap.h"
#include "core/puzzle/RandomMT.h"
#include "core/puzzle/RowList.h"
#include "core/puzzle/ValueGrid.h"

namespace Zemra {

// One puzzle: its solution square, its division into cages and the cages
// with their clues, built in one pass on creation from (size, modEnabled,
// random) and read-only afterwards (the checks may run on several threads
// at once).
//
// Every generated problem: the solution is a Latin square of 1..N; cages
// hold 1 to 4 cells forming an orthogonal path in the order of their cells;
// a cage's first cell is its first in row-major order; cage ids run from 0
// in row-major order of first cells; every cell is in exactly one cage.
class Problem {
public:
    static constexpr int MinSize = 1;
    static constexpr int MaxSize = 9;

    // Consumes draws from `random` in the fixed order that defines the
    // puzzle of a seed. Throws std::invalid_argument for a size outside
    // MinSize..MaxSize.
    Problem(int size, bool modEnabled, MersenneTwister::RandomMT& random);

    int GetSize() const { return size; }
    // Cell id -> cage id.
    const std::vector<int>& GetGrid() const { return grid; }
    // Cell id -> solution value.
    const std::vector<int>& GetSolution() const { return solution; }
    // The cages in id order (the cage at index i has id i).
    const std::vector<std::unique_ptr<Cage>>& GetCages() const { return cages; }
    // N * N entries: entry k is the cage that holds cell id k (owned by
    // the cage list).
    const std::vector<Cage*>& GetCellCages() const { return cellCages; }
    // The solution square, [row][column].
    const RowList& TheSolution() const { return theSolution; }

    // Every cage's IsSatisfiedHashMapVersion, in id order, stopping at the
    // first that fails. These checks test the cage arithmetic only, never
    // the solution square.
    bool AllCagesSatisfied(const CandidateMap& attempt) const;
    bool CheckGrid(const CandidateMap& attempt) const;
    // Every cage's IsSatisfied on the matrix, in id order.
    bool CheckGrid(const ValueGrid& attempt) const;
    // False as soon as some row holds a value twice; columns are not examined.
    bool CheckRowAndColumn(const RowList& attempt) const;

private:
    void BuildSolution(MersenneTwister::RandomMT& random);
    void BuildCages(bool modEnabled, MersenneTwister::RandomMT& random);

    int size;
    std::vector<int> grid;
    std::vector<int> solution;
    std::vector<std::unique_ptr<Cage>> cages;
    std::vector<Cage*> cellCages;
    RowList theSolution;
};

}  // namespace Zemra
