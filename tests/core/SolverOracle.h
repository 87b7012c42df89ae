/*
 * Offers four reference routes to a puzzle's solutions. Dfs narrows candidates and branches on the
 * best-scored cell; BruteForce walks the row and column orders of the cyclic square;
 * AllLatinSquares tests a stored table of squares; CountPassingLatinSquares builds squares row by
 * row and cuts failing branches. The last three take their permutations from NextPerm, whose
 * rising order fixes the order of the attempts. Cells are numbered row by row from 0, so cell k
 * lies in row k / n and column k % n.
 */
#pragma once

// Plain, slow versions of the solvers for tests, written straight from
// their definitions on the puzzle model's own types (CandidateMap, the
// cages' PreProcess and satisfaction tests, Problem::CheckGrid) and sharing
// no code with the solvers under test. The solvers must agree with them in
// every observable: counts, flags, the state counter, the recorded square.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/puzzle/CandidateMap.h"
#include "core/puzzle/Problem.h"
#include "core/puzzle/RowList.h"

namespace SolverOracle {

using Zemra::CandidateMap;
using Zemra::Problem;

// Looks at the first candidate of each cell only, so it is meant for maps where each cell is
// decided.
inline bool SameAsGenerated(const Problem& problem, const CandidateMap& map) {
    const int n = problem.GetSize();
    for (int k = 0; k < n * n; ++k)
        if (map[k].First() != problem.TheSolution()[k / n][k % n]) return false;
    return true;
}

// foundN counts the generated square once, however often it is met, and each other solution found;
// foundTheTimes counts each meeting. foundThe and solution describe the last solution found.
struct DfsResult {
    bool solved = false;
    std::int32_t statesChecked = 0;
    std::int32_t foundN = 0;
    std::int32_t foundTheTimes = 0;
    bool foundThe = false;
    CandidateMap solution;
};

class Dfs {
public:
    // Keeps a reference to the puzzle, which must outlive this object.
    explicit Dfs(const Problem& p, std::int64_t statesBeforeTimeout = 50000000)
        : problem(p), n(p.GetSize()), budget(statesBeforeTimeout) {}

    DfsResult Run() {
        CandidateMap state = CandidateMap::Full(n);
        for (const auto& cage : problem.GetCages()) {
            cage->PreProcess(n, state);
            // A one-cell cage fixes its digit, the total. Trimming inside the loop means that
            // later cages preprocess a state already narrowed.
            if (cage->GetNumCells() == 1) Trim(cage->GetCells()[0], cage->GetTotal(), state);
        }
        gain.assign(n * n, 0);
        for (const auto& cage : problem.GetCages()) {
            const std::string kind(cage->GetKindName());
            int base = 0;
            if (kind == "AdditionCage" || kind == "SubtractionCage" || kind == "ModuloCage") base = 35;
            if (kind == "MultiplicationCage" || kind == "DivisionCage") base = 50;
            if (base == 0) continue;
            // The gain falls as the cage grows, and the cast cuts toward zero: an addition cage of
            // two cells gives 35 - 18 = 17, of three 35 - 27 = 8, of four 35 - 40.5, so -5. Cells
            // of other cage kinds keep 0.
            for (int cell : cage->GetCells())
                gain[cell] = static_cast<int>(base - 12 * std::pow(1.5, cage->GetNumCells() - 1));
        }
        Search(MaxGain(state), state);
        // The recorded square is checked once more as a whole; with nothing recorded the result is
        // unsolved.
        r.solved = !r.solution.Empty() && problem.CheckGrid(r.solution);
        return r;
    }

private:
    // Takes the value from the cell's row and column, and goes on from a peer that this leaves
    // with one candidate. A peer may end up empty; Search notices that, not this method.
    void Trim(int cell, int value, CandidateMap& state) {
        const int row = cell / n, col = cell % n;
        for (int i = 0; i < n; ++i) {
            for (int peer : {row * n + i, i * n + col}) {
                if (peer == cell) continue;
                if (state[peer].Remove(value) && state[peer].Count() == 1) Trim(peer, state[peer][0], state);
            }
        }
    }

    int MaxGain(const CandidateMap& state) const {
        int best = -1, chosen = -1;
        for (int k = 0; k < n * n; ++k) {
            if (state[k].Count() <= 1) continue;
            // Integer arithmetic: with n = 5, two candidates left and a gain of 17, the score is
            // 17 + 700 * 3 / 5 = 437. The strict comparison keeps the lowest cell on a tie, and -1
            // comes back when no open cell scores 0 or more.
            const int score = gain[k] + 700 * (n - state[k].Count()) / n;
            if (score > best) {
                best = score;
                chosen = k;
            }
        }
        return chosen;
    }

    // The budget may be passed by one: with 10, the search stops once 11 states are counted. A
    // second distinct find also ends it.
    bool Stop() const { return budget < r.statesChecked || r.foundN > 1; }

    void Search(int cell, const CandidateMap& state) {
        if (Stop() || cell < 0) return;
        for (int v : state[cell]) {
            if (Stop()) return;
            // Counted before the value is tested, so values that fail at once count as well.
            ++r.statesChecked;
            // Each value works on its own copy, so nothing has to be undone when a branch fails.
            CandidateMap next = state;
            next[cell].SetSingle(v);
            Trim(cell, v, next);
            bool ok = true;
            for (const auto& cage : problem.GetCages()) {
                bool allSingle = true;
                for (int c : cage->GetCells()) {
                    if (next[c].Empty()) ok = false;
                    if (next[c].Count() != 1) allSingle = false;
                }
                // A cage is tested only once all its cells are decided; until then only an empty
                // cell can fail it.
                if (ok && allSingle && !cage->IsSatisfiedHashMapVersion(n, next)) ok = false;
                if (!ok) break;
            }
            if (!ok) continue;
            bool solution = true;
            for (int k = 0; k < n * n; ++k) solution = solution && next[k].Count() < 2;
            if (solution) {
                r.foundThe = SameAsGenerated(problem, next);
                r.solution = next;
                if (r.foundThe) {
                    if (r.foundTheTimes == 0) ++r.foundN;
                    ++r.foundTheTimes;
                } else {
                    ++r.foundN;
                }
                if (Stop()) return;
            }
            const int following = MaxGain(next);
            // Leaves the whole loop, not just this value: after a solution the cell's remaining
            // candidates are not tried, which shows in statesChecked.
            if (following == -1) return;
            Search(following, next);
        }
    }

    const Problem& problem;
    const int n;
    const std::int64_t budget;
    std::vector<int> gain;
    DfsResult r;
};

struct BruteResult {
    bool solved = false;
    std::int64_t statesChecked = 0;
    std::int32_t foundTheTimes = 0;
    bool foundThe = false;
    CandidateMap solution;
};

// Steps to the next permutation in rising order: for 1 3 2 it swaps 1 with 2, giving 2 3 1, and
// reverses the tail, giving 2 1 3. After the last one it returns false and leaves p as it is, so
// callers must reset it themselves.
inline bool NextPerm(std::vector<int>& p) {
    int k = static_cast<int>(p.size()) - 2;
    while (k >= 0 && p[k] >= p[k + 1]) --k;
    if (k < 0) return false;
    int l = static_cast<int>(p.size()) - 1;
    while (p[k] >= p[l]) --l;
    std::swap(p[k], p[l]);
    for (int a = k + 1, b = static_cast<int>(p.size()) - 1; a < b; ++a, --b) std::swap(p[a], p[b]);
    return true;
}

inline BruteResult BruteForce(const Problem& problem, bool waitUntilTimeout) {
    const int n = problem.GetSize();
    BruteResult r;
    std::vector<int> rows(n), cols(n);
    for (int i = 0; i < n; ++i) rows[i] = cols[i] = i + 1;
    // The first attempt is counted here, the later ones at the end of the loop.
    r.statesChecked = 1;
    for (;;) {
        CandidateMap attempt(n * n);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) attempt[i * n + j].Add((rows[i] - 1 + cols[j] - 1) % n + 1);
        if (problem.CheckGrid(attempt)) {
            r.foundThe = SameAsGenerated(problem, attempt);
            // A square other than the generated one ends the run at once. The generated one does
            // so only without waiting; otherwise it is counted and the walk goes on.
            if (!r.foundThe || !waitUntilTimeout) {
                if (r.foundThe) ++r.foundTheTimes;
                r.solution = attempt;
                r.solved = true;
                return r;
            }
            ++r.foundTheTimes;
        }
        // The columns run through all their orders for each order of the rows, n! * n! attempts at
        // most, 576 for n = 4.
        if (!NextPerm(cols)) {
            for (int i = 0; i < n; ++i) cols[i] = i + 1;
            if (!NextPerm(rows)) break;
        }
        ++r.statesChecked;
    }
    // Reached only if no other solution turned up. The solution stays empty here, even when the
    // generated square was met.
    r.solved = r.foundThe;
    return r;
}

// Every Latin square of order n (4 or 5) in search order, row by row from
// the table of all permutations, the last row what each column lacks; made
// once per order. Square s holds its cells at [s * n * n, (s + 1) * n * n).
inline const std::vector<int>& LatinSquaresInOrder(int n) {
    // Indexed by the order itself, so 5 is the highest that fits. The tables stay for the life of
    // the program, which keeps the returned reference valid.
    static std::vector<int> squares[6];
    std::vector<int>& all = squares[n];
    if (!all.empty()) return all;
    std::vector<std::vector<int>> lines;
    std::vector<int> p(n);
    for (int i = 0; i < n; ++i) p[i] = i + 1;
    do lines.push_back(p);
    while (NextPerm(p));
    std::vector<std::vector<int>> square(n, std::vector<int>(n, 0));
    auto fits = [&](const std::vector<int>& line, int row) {
        for (int i = 0; i < row; ++i)
            for (int j = 0; j < n; ++j)
                if (square[i][j] == line[j]) return false;
        return true;
    };
    auto place = [&](auto&& self, int row) -> void {
        if (row == n - 1) {
            for (int j = 0; j < n; ++j) {
                // A column holds 1 to n, so its missing digit is the full sum less the rows above:
                // for n = 4 and 1, 3, 4 that is 10 - 8 = 2.
                int sum = n * (n + 1) / 2;
                for (int i = 0; i < n - 1; ++i) sum -= square[i][j];
                square[n - 1][j] = sum;
            }
            for (const auto& r : square) all.insert(all.end(), r.begin(), r.end());
            return;
        }
        for (const auto& line : lines) {
            if (!fits(line, row)) continue;
            // Needs no undoing, since fits reads only the rows above the one being placed.
            square[row] = line;
            self(self, row + 1);
        }
    };
    place(place, 0);
    return all;
}

// Every Latin square of order 4 or 5 tested with the problem's grid check.
struct LatinResult {
    // Starts at -1, so the final value is one less than the number of squares: 575 for the 576 of
    // order 4.
    std::int64_t statesChecked = -1;
    std::int32_t found = 0;
    std::int32_t foundTheTimes = 0;
    bool foundThe = false;
    CandidateMap solution;
    std::string lastSquare;
};

inline LatinResult AllLatinSquares(const Problem& problem) {
    const int n = problem.GetSize();
    const std::vector<int>& squares = LatinSquaresInOrder(n);
    LatinResult r;
    CandidateMap attempt(n * n);
    for (std::size_t at = 0; at < squares.size(); at += static_cast<std::size_t>(n * n)) {
        for (int k = 0; k < n * n; ++k) attempt[k].SetSingle(squares[at + k]);
        if (problem.CheckGrid(attempt)) {
            ++r.found;
            r.foundThe = SameAsGenerated(problem, attempt);
            if (r.foundThe) ++r.foundTheTimes;
            // Overwritten at each find, so the last passing square remains, and foundThe speaks of
            // that one.
            r.solution = attempt;
        }
        ++r.statesChecked;
    }
    for (int k = 0; k < n * n; ++k) {
        r.lastSquare += std::to_string(squares[squares.size() - n * n + k]);
        if (k % n == n - 1) r.lastSquare += "\n";
    }
    r.lastSquare += "\n";
    return r;
}

// The number of Latin squares of order n that satisfy every cage, row by
// row over all permutations; a cage is tested (with its own satisfaction
// test) as soon as the rows placed hold all of its cells, and a failing
// cage cuts the branch.
inline std::int64_t CountPassingLatinSquares(const Problem& problem) {
    const int n = problem.GetSize();
    std::vector<std::vector<int>> lines;
    std::vector<int> p(n);
    for (int i = 0; i < n; ++i) p[i] = i + 1;
    do lines.push_back(p);
    while (NextPerm(p));
    // Files each cage under the lowest row it reaches, the first moment at which all its cells are
    // filled. The pointers are borrowed from the puzzle.
    std::vector<std::vector<const Zemra::Cage*>> completedBy(n);
    for (const auto& cage : problem.GetCages()) {
        int lowest = 0;
        for (int cell : cage->GetCells()) lowest = std::max(lowest, cell / n);
        completedBy[lowest].push_back(cage.get());
    }
    CandidateMap filled(n * n);
    std::int64_t count = 0;
    auto place = [&](auto&& self, int row) -> void {
        for (const auto& line : lines) {
            bool fits = true;
            for (int i = 0; i < row && fits; ++i)
                for (int j = 0; j < n && fits; ++j) fits = filled[i * n + j].First() != line[j];
            if (!fits) continue;
            // The row must be written before the cages are tested, because they read their cells
            // from the map.
            for (int j = 0; j < n; ++j) filled[row * n + j].SetSingle(line[j]);
            bool holds = true;
            for (const Zemra::Cage* cage : completedBy[row]) holds = holds && cage->IsSatisfiedHashMapVersion(n, filled);
            if (holds) {
                if (row == n - 1) {
                    ++count;
                } else {
                    self(self, row + 1);
                }
            }
        }
        // Empties the row on the way back, so the caller goes on with only its own rows filled.
        for (int j = 0; j < n; ++j) filled[row * n + j].Clear();
    };
    place(place, 0);
    return count;
}

}  // namespace SolverOracle
