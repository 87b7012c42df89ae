#include "core/solver/HalvaneSolver.h"

#include <algorithm>
#include <stdexcept>

namespace Zemra {

namespace {

int CheckedSize(const std::shared_ptr<Zemra::Problem>& problem) {
    const int n = problem ? problem->GetSize() : 0;
    if (n < 4 || n > 6)
        throw std::out_of_range("HalvaneSolver: the line-combination search takes sizes 4 to 6, not " +
                                std::to_string(n));
    return n;
}

// Fills rows `from` ... n - 1 of a Latin rectangle to a square, each row the
// smallest (or the greatest) permutation that fits the rows above. Every
// Latin rectangle can be completed, so no choice leads to a dead end.
void CompleteSquare(int n, int (*rows)[6], int from, bool greatest) {
    std::uint16_t used[6] = {};
    for (int r = 0; r < from; ++r)
        for (int c = 0; c < n; ++c) used[c] = static_cast<std::uint16_t>(used[c] | (1u << rows[r][c]));
    for (int r = from; r < n; ++r) {
        int candidate[6];
        LatinCompletions::ForEachRow(n, used, candidate, [&] {
            std::copy(candidate, candidate + n, rows[r]);
            return greatest;
        });
        for (int c = 0; c < n; ++c) used[c] = static_cast<std::uint16_t>(used[c] | (1u << rows[r][c]));
    }
}

}  // namespace

// One search over a range of first rows: the rows chosen so far, the values
// each column holds, and what this walk has examined.
class HalvaneWalk {
public:
    HalvaneWalk(HalvaneSolver& solver, bool stopAtTwo) : s(solver), n(solver.size), stopAtTwo(stopAtTwo) {}

    // Walks the squares whose first row is `first`; false once stopped.
    bool FromFirstRow(const std::vector<int>& first) {
        for (int c = 0; c < n; ++c) {
            rows[0][c] = first[c];
            used[c] = static_cast<std::uint16_t>(1u << first[c]);
        }
        return AfterRow(0);
    }

    // The square the walk stopped at: the rows it had placed, then the first
    // square of its branch in search order.
    void WriteMatrix(ValueGrid& matrix) const {
        int square[6][6];
        std::copy(&rows[0][0], &rows[0][0] + 36, &square[0][0]);
        CompleteSquare(n, square, rowsKnown, false);
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c) matrix(r, c) = square[r][c];
    }

    std::int64_t examined = 0;
    bool recorded = false;
    bool stopped = false;
    int rowsKnown = 0;  // rows of the square the walk stopped at

private:
    // Two passing squares known (order 6), or the deadline passed; the
    // clock is read every DeadlinePollStates calls of this walk.
    bool StopRequested() {
        if (++polls % Solver::DeadlinePollStates == 0 && s.DeadlinePassed()) return true;
        return (stopAtTwo && s.foundASolution.load(std::memory_order_acquire) > 1) || s.TimedOut();
    }

    bool CagesHold(const std::vector<int>& list) const {
        int values[81];
        for (int cage : list) {
            const int* ids = s.cages.CellsOf(cage);
            const int count = s.cages.CellCount(cage);
            for (int k = 0; k < count; ++k) values[k] = rows[ids[k] / n][ids[k] % n];
            if (!s.cages.HoldsForValues(cage, values)) return false;
        }
        return true;
    }

    // Rows 0 ... k are placed.
    bool AfterRow(int k) {
        if (k == n - 2) return Examine();
        if (!CagesHold(s.cagesEndingInRow[k])) {
            if (StopRequested()) return Halt(k + 1);
            examined += s.completions.Count(k + 1, rows, used);
            return true;
        }
        return LatinCompletions::ForEachRow(n, used, rows[k + 1], [&] {
            const int* row = rows[k + 1];
            for (int c = 0; c < n; ++c) used[c] = static_cast<std::uint16_t>(used[c] | (1u << row[c]));
            const bool go = AfterRow(k + 1);
            for (int c = 0; c < n; ++c) used[c] = static_cast<std::uint16_t>(used[c] & ~(1u << row[c]));
            return go;
        });
    }

    bool Halt(int known) {
        stopped = true;
        rowsKnown = known;
        return false;
    }

    // Rows 0 ... n - 2 are placed: the last row is what each column lacks.
    bool Examine() {
        const unsigned all = ((1u << n) - 1u) << 1;
        for (int c = 0; c < n; ++c) rows[n - 1][c] = std::countr_zero(all & ~used[c]);
        if (CagesHold(s.lastRowsCages)) {
            int values[36];
            for (int r = 0; r < n; ++r)
                for (int c = 0; c < n; ++c) values[r * n + c] = rows[r][c];
            s.Record(values);
            recorded = true;
        }
        if (StopRequested()) return Halt(n);
        ++examined;
        return true;
    }

    HalvaneSolver& s;
    const int n;
    const bool stopAtTwo;
    std::int64_t polls = 0;
    int rows[6][6] = {};
    std::uint16_t used[6] = {};
};

HalvaneSolver::HalvaneSolver(std::shared_ptr<Zemra::Problem> solved)
    : Solver(std::move(solved)),
      size(CheckedSize(problem)),
      cages(CageTable::FromProblem(*problem)),
      completions(size),
      grid(size),
      lines(FillAllLineCombinations(size)),
      grid1(size),
      grid2(size),
      grid3(size) {
    cagesEndingInRow.assign(static_cast<std::size_t>(size), {});
    for (int cage = 0; cage < cages.CageCount(); ++cage) {
        int lowest = 0;
        for (int k = 0; k < cages.CellCount(cage); ++k)
            lowest = std::max(lowest, cages.CellsOf(cage)[k] / size);
        if (lowest < size - 2)
            cagesEndingInRow[lowest].push_back(cage);
        else
            lastRowsCages.push_back(cage);
    }
    if (size == 6) lines1 = lines2 = lines3 = lines;
}

RowList HalvaneSolver::FillAllLineCombinations(int n) {
    RowList table;
    std::vector<int> tuple(static_cast<std::size_t>(n), 1);
    // All n^n tuples of 1 ... n in lexicographic order, position 0 slowest.
    for (;;) {
        if (CheckIfValid(tuple)) table.push_back(tuple);
        int position = n - 1;
        while (position >= 0 && tuple[position] == n) tuple[position--] = 1;
        if (position < 0) break;
        ++tuple[position];
    }
    return table;
}

bool HalvaneSolver::CheckIfValid(const std::vector<int>& checklist) {
    std::vector<bool> seen(checklist.size() + 1, false);
    for (int v : checklist) {
        if (v < 1 || v > static_cast<int>(checklist.size()) || seen[v]) return false;
        seen[v] = true;
    }
    return true;
}

void HalvaneSolver::Record(const int* valueByCell) {
    CandidateMap attempt(size * size);
    for (int k = 0; k < size * size; ++k) attempt[k].Add(valueByCell[k]);
    const bool isTheSolution = IsTheSolution(valueByCell);
    std::lock_guard<std::mutex> guard(recordLock);
    foundASolution.fetch_add(1, std::memory_order_acq_rel);
    SetFoundTHESolution(isTheSolution);
    if (isTheSolution) foundTheSolutionNTimes.fetch_add(1);
    solution = attempt;
}

bool HalvaneSolver::Walk(int startIndex, int endIndex, ValueGrid& matrix, const RowList& lineCombos,
                         bool stopAtTwo) {
    if (lineCombos.empty() || matrix.Size() != size) return false;
    const int first = std::max(0, startIndex);
    const int last = std::min(endIndex, static_cast<int>(lineCombos.size()));
    HalvaneWalk walk(*this, stopAtTwo);
    int lastWalked = -1;
    for (int a = first; a < last && !walk.stopped; ++a) {
        if (static_cast<int>(lineCombos[a].size()) != size || !CheckIfValid(lineCombos[a])) continue;
        walk.FromFirstRow(lineCombos[a]);
        lastWalked = a;
    }
    statesChecked.fetch_add(walk.examined);
    if (walk.stopped) {
        walk.WriteMatrix(matrix);
        return true;
    }
    if (lastWalked >= 0) {
        // The last square of the range in search order: the last first row,
        // then each row the greatest that fits.
        int square[6][6] = {};
        for (int c = 0; c < size; ++c) square[0][c] = lineCombos[lastWalked][c];
        CompleteSquare(size, square, 1, true);
        for (int r = 0; r < size; ++r)
            for (int c = 0; c < size; ++c) matrix(r, c) = square[r][c];
    }
    return walk.recorded;
}

bool HalvaneSolver::CheckAllCombinations4() {
    return size == 4 && Walk(0, static_cast<int>(lines.size()), grid, lines, false);
}

bool HalvaneSolver::CheckAllCombinations5() {
    return size == 5 && Walk(0, static_cast<int>(lines.size()), grid, lines, false);
}

bool HalvaneSolver::CheckAllCombinations6(int startIndex, int endIndex, ValueGrid& matrix,
                                          const RowList& lineCombos) {
    return Walk(startIndex, endIndex, matrix, lineCombos, true);
}

CandidateMap HalvaneSolver::GetSolution() const {
    std::lock_guard<std::mutex> guard(recordLock);
    return solution;
}

std::string HalvaneSolver::GetMatrixOutputString() const {
    std::string text;
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) text += std::to_string(grid(r, c));
        text += '\n';
    }
    text += '\n';
    return text;
}

ValueGrid& HalvaneSolver::WorkerGrid(int worker) {
    if (worker == 1) return grid1;
    if (worker == 2) return grid2;
    if (worker == 3) return grid3;
    throw std::out_of_range("HalvaneSolver: workers are 1 to 3");
}

const RowList& HalvaneSolver::WorkerLines(int worker) const {
    if (worker == 1) return lines1;
    if (worker == 2) return lines2;
    if (worker == 3) return lines3;
    throw std::out_of_range("HalvaneSolver: workers are 1 to 3");
}

}  // namespace Zemra
