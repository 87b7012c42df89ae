#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/puzzle/CandidateMap.h"
#include "core/solver/CageTable.h"
#include "core/solver/Solver.h"

namespace Zemra {

// Candidate elimination with a depth-first search. Every cell starts with
// n, n-1, ..., 1; the cages prune their cells and fix the given cells, then
// the most promising undecided cell (MaxGain) is tried value by value,
// largest first, each choice propagated along its row and column
// (TrimPeers). Counts the solutions it meets and stops after two different
// ones. A choice whose next cell scores -1 or less ends its branch, so the
// search is not complete: SolutionCounter decides uniqueness for certain.
//
// The candidate sets are held as bitmasks, one search state per level of
// the recursion, allocated once: trying a value allocates nothing. After a
// choice only the cages of the cells it narrowed are checked again.
class DepthFirstSolver : public Solver {
public:
    explicit DepthFirstSolver(std::shared_ptr<Zemra::Problem> problem);

    bool Solve();
    // The last solution found; empty until one is found.
    const CandidateMap& GetSolution() const { return solution; }
    std::int32_t StatesChecked() const { return statesChecked; }
    // The static part of the selection score of a cell (0 for a cell of a
    // single-cell cage, which has none).
    int GainScore(int cellId) const { return gainScores[cellId]; }

private:
    using State = std::array<std::uint16_t, 81>;    // bit v: value v still possible
    using CellBits = std::array<std::uint64_t, 2>;  // bit k: cell k

    void DFS(int cellID, int depth);
    // Records in `changed` every cell whose set it narrows.
    void TrimPeers(int cellID, int value, State& state, CellBits& changed) const;
    int MaxGain(const State& state) const;
    bool CageConsistent(int cage, const State& state) const;
    bool Consistent(const State& state) const;
    // The same verdict for a state made from a consistent one by narrowing
    // the `changed` cells: only their cages are looked at.
    bool ConsistentAround(const State& state, const CellBits& changed) const;
    static bool IsSolution(const State& state, int cells);
    CandidateMap ToMap(const State& state) const;
    void FromMap(const CandidateMap& map, State& state) const;

    const int size;
    CageTable cages;
    CandidateMap solution;
    std::int32_t statesChecked = 0;
    std::array<int, 81> gainScores{};
    std::array<int, 17> scoreOfCount{};  // (700 * (n - count)) / n, the dynamic part of a score
    // The peers of each cell in the order TrimPeers visits them: for i = 0 ...
    // n - 1 the row peer (r, i), then the column peer (i, c), the cell itself
    // left out.
    std::array<std::array<std::uint8_t, 16>, 81> peersOf{};
    int peerCount = 0;
    std::vector<std::vector<int>> cagesOfCell;
    std::vector<State> levels;  // levels[d]: the state a DFS call at depth d works on
};

}  // namespace Zemra
