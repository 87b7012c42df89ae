#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "core/puzzle/CandidateMap.h"
#include "core/solver/CageTable.h"
#include "core/solver/Solver.h"

namespace Zemra {

// Tests the squares obtained from the cyclic square (i + j) mod n + 1 by
// every reordering of its rows and of its columns: row order as the outer,
// column order as the inner counter, both lexicographic, n!·n! squares in
// all. A passing square other than the generated solution ends the search;
// reaching the generated solution is counted, and unless WaitUntilTimeout is
// false the search goes on to the budget, a Stop request or the last square.
class BruteForceSolver : public Solver {
public:
    explicit BruteForceSolver(std::shared_ptr<Zemra::Problem> problem);

    bool Solve();
    // The passing square that ended the search; empty when none remains.
    const CandidateMap& GetSolution() const { return solution; }
    std::int64_t StatesChecked() const { return statesChecked; }

    // The last square examined, one line per row and one more "\n", when
    // OutputString is true (false on creation).
    const std::string& Output() const { return output; }
    bool WaitUntilTimeout() const { return waitUntilTimeout; }
    void SetWaitUntilTimeout(bool wait) { waitUntilTimeout = wait; }
    std::int32_t FoundTHESolutionNTimes() const { return foundTheSolutionNTimes; }
    // The stop request; another thread may set it during a search, which
    // reads it once per square.
    bool Stop() const { return stop.load(std::memory_order_relaxed); }
    void SetStop(bool value) { stop.store(value, std::memory_order_relaxed); }

    // The next permutation in lexicographic order; false (p unchanged) after
    // the last one.
    static bool NextPermutation(std::vector<int>& p);

private:
    void GenerateOutputString(const int* valueByCell);
    CandidateMap ToMap(const int* valueByCell) const;

    const int size;
    CageTable cages;
    CandidateMap solution;
    std::int64_t statesChecked = -1;
    std::string output;
    std::atomic<bool> stop{false};
    bool waitUntilTimeout = true;
    std::int32_t foundTheSolutionNTimes = 0;
};

}  // namespace Zemra
