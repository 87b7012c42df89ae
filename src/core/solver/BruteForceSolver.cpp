/*
 * Searches the reordered cyclic squares for one that satisfies the cages. Solve keeps two
 * permutations, builds a square from them in a local array, and passes it to the cage table;
 * squares that pass are then compared with the generated solution. NextPermutation drives both
 * counters, and a solution kept from an earlier call is looked at before a new search starts.
 */
#include "core/solver/BruteForceSolver.h"

#include <algorithm>
#include <numeric>

namespace Zemra {

// The initialisers after the base read its `problem`, because `solved` has been moved from by
// then.
BruteForceSolver::BruteForceSolver(std::shared_ptr<Zemra::Problem> solved)
    : Solver(std::move(solved)), size(problem->GetSize()), cages(CageTable::FromProblem(*problem)) {
    SetStatesBeforeTimeout(995500000000LL);
    SetOutputString(false);
}

bool BruteForceSolver::NextPermutation(std::vector<int>& p) {
    const int n = static_cast<int>(p.size());
    // Finds the last ascent, swaps in the smallest larger value from the tail and reverses that
    // tail: 1 3 2 becomes 2 3 1, then 2 1 3. With fewer than two elements k starts negative and
    // the result is false.
    int k = n - 2;
    while (k >= 0 && p[k] >= p[k + 1]) --k;
    if (k < 0) return false;
    int l = n - 1;
    while (p[k] >= p[l]) --l;
    std::swap(p[k], p[l]);
    std::reverse(p.begin() + k + 1, p.end());
    return true;
}

void BruteForceSolver::GenerateOutputString(const int* valueByCell) {
    output.clear();
    for (int k = 0; k < size * size; ++k) {
        output += std::to_string(valueByCell[k]);
        if ((k + 1) % size == 0) output += '\n';
    }
    output += '\n';
}

CandidateMap BruteForceSolver::ToMap(const int* valueByCell) const {
    CandidateMap map(size * size);
    for (int k = 0; k < size * size; ++k) map[k].Add(valueByCell[k]);
    return map;
}

bool BruteForceSolver::Solve() {
    SetStop(false);
    SetFoundTHESolution(false);
    foundTheSolutionNTimes = 0;
    // A kept square is the answer again, unless it is the generated solution and the search should
    // wait; then it is dropped and the search starts over.
    if (!solution.Empty()) {
        SetFoundTHESolution(VerifySolution(CreateSolution(solution), problem->TheSolution()));
        if (!waitUntilTimeout || !FoundTHESolution()) return true;
        solution.Clear();
    }
    const int n = size;
    std::vector<int> rowOrder(static_cast<std::size_t>(n)), columnOrder(static_cast<std::size_t>(n));
    std::iota(rowOrder.begin(), rowOrder.end(), 1);
    std::iota(columnOrder.begin(), columnOrder.end(), 1);
    // attempt[r * n + c] is the cyclic square's value at row rowOrder[r] - 1,
    // column columnOrder[c] - 1.
    int attempt[81];
    auto build = [&] {
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c) attempt[r * n + c] = (rowOrder[r] - 1 + columnOrder[c] - 1) % n + 1;
    };
    build();
    statesChecked = 1;
    for (;;) {
        const bool passes = cages.AllHold(attempt);
        if (OutputString()) GenerateOutputString(attempt);
        if (passes) {
            SetFoundTHESolution(IsTheSolution(attempt));
            if (!FoundTHESolution()) {
                solution = ToMap(attempt);
                return true;
            }
            ++foundTheSolutionNTimes;
            if (!waitUntilTimeout) {
                solution = ToMap(attempt);
                return true;
            }
        }
        if (waitUntilTimeout && statesChecked > StatesBeforeTimeout()) break;
        if (Stop()) break;
        if (statesChecked % DeadlinePollStates == 0 && DeadlinePassed()) break;
        if (!NextPermutation(columnOrder)) {
            // NextPermutation leaves the last order as it was, so the columns must be reset before
            // the rows advance.
            std::iota(columnOrder.begin(), columnOrder.end(), 1);
            if (!NextPermutation(rowOrder)) break;
        }
        build();
        ++statesChecked;
    }
    // Reaching this point with the flag set means no other passing square turned up; the caller
    // sees true with an empty solution.
    if (FoundTHESolution()) {
        solution.Clear();
        return true;
    }
    return false;
}

}  // namespace Zemra
