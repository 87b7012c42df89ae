/*
 * Grades a puzzle by solving it with candidate sets, one bitmask per cell with bit v standing for
 * value v, and charging for each step by the kind of reasoning it took. The constructor checks the
 * known solution and lists the fillings of the cages; the solving steps only read these and narrow
 * the Domains they are handed, so a trial can work on a copy. Run tries the cheapest step first
 * and goes back to it after every change: simple sweep, advanced sweep, probe, and last a guess
 * answered from the solution. Steps report Unchanged, Changed or Contradiction, the last when a
 * cell or value has no possibility left.
 */
#include "core/catalogue/DifficultyGrader.h"

#include <bit>
#include <stdexcept>
#include <utility>

#include "core/puzzle/Problem.h"
#include "core/solver/GridLines.h"

namespace Zemra {

namespace {

// Clearing the lowest set bit leaves zero only for a one-bit mask. Zero itself is excluded: an
// empty cell is a contradiction, not a decided cell.
bool IsSingle(std::uint16_t m) {
    return m != 0 && (m & (m - 1)) == 0;
}

std::uint16_t Bit(int value) {
    return static_cast<std::uint16_t>(1u << value);
}

}  // namespace

DifficultyGrader::DifficultyGrader(const Problem& problem)
    : DifficultyGrader(CageTable::FromProblem(problem), problem.GetSolution()) {}

DifficultyGrader::DifficultyGrader(const CageTable& table, std::vector<int> solutionValues)
    : n(table.Size()), solution(std::move(solutionValues)) {
    // The upper limit also keeps the fixed arrays of the sweeps large enough: 81 cells in a cage,
    // 9 open cells in a line.
    if (n < 1 || n > 9) throw std::invalid_argument("DifficultyGrader: size must be 1 to 9");
    cellCount = n * n;
    // Bit 0 stays unused. For n = 4 this is 15 << 1 = 30, bits 1 to 4.
    full = static_cast<std::uint16_t>(((1u << n) - 1u) << 1);
    // Must come before the Latin square check and AllHold, which both read the solution by cell.
    if (static_cast<int>(solution.size()) != cellCount)
        throw std::invalid_argument("DifficultyGrader: the solution must give every cell a value");
    lines = RowsAndColumns(n);
    for (const auto& line : lines) {
        std::uint16_t seen = 0;
        for (int i = 0; i < n; ++i) {
            const int v = solution[line[i]];
            if (v < 1 || v > n || (seen & Bit(v)))
                throw std::invalid_argument("DifficultyGrader: not a Latin square");
            seen |= Bit(v);
        }
    }
    if (!table.AllHold(solution.data()))
        throw std::invalid_argument("DifficultyGrader: the solution breaks a cage");

    // Every filling of each cage that meets its rule and repeats no value
    // within a row or column, by plain enumeration of all n^k fillings.
    for (int c = 0; c < table.CageCount(); ++c) {
        // The bits are one flat list, k masks per filling in the order of cells, so filling number
        // f starts at f * k.
        CageCombos combos;
        const int k = table.CellCount(c);
        combos.cells.assign(table.CellsOf(c), table.CellsOf(c) + k);
        // An empty cage is left out: having no fillings, it would look like a contradiction to
        // CageLineValues.
        if (k == 0) continue;
        std::vector<int> values(k, 1);
        while (true) {
            bool distinct = true;
            for (int i = 0; i < k && distinct; ++i) {
                for (int j = 0; j < i && distinct; ++j) {
                    const int a = combos.cells[i], b = combos.cells[j];
                    const bool peers = a / n == b / n || a % n == b % n;
                    distinct = !(peers && values[i] == values[j]);
                }
            }
            if (distinct && table.HoldsForValues(c, values.data()))
                for (int v : values) combos.bits.push_back(Bit(v));
            // Counts up like an odometer, last cell fastest: with n = 4, 1 4 4 is followed by 2 1
            // 1. When all cells hold n, at runs down to -1 and the enumeration ends.
            int at = k - 1;
            while (at >= 0 && values[at] == n) values[at--] = 1;
            if (at < 0) break;
            ++values[at];
        }
        cages.push_back(std::move(combos));
    }
}

bool DifficultyGrader::Solved(const Domains& d) const {
    for (int cell = 0; cell < cellCount; ++cell)
        if (!IsSingle(d[cell])) return false;
    return true;
}

// Changes go straight into d, so lines visited later in the same sweep already see them.
DifficultyGrader::Outcome DifficultyGrader::LineSingles(Domains& d) const {
    Outcome outcome = Outcome::Unchanged;
    for (const auto& line : lines) {
        std::uint16_t decided = 0;
        for (int i = 0; i < n; ++i) {
            const std::uint16_t m = d[line[i]];
            if (!IsSingle(m)) continue;
            if (decided & m) return Outcome::Contradiction;
            decided |= m;
        }
        // Uses only the values decided before this loop. With candidates {1}, {1,2}, {2,3,4},
        // {3,4} the second cell becomes {2}, but the third keeps its 2 until a later sweep.
        for (int i = 0; i < n; ++i) {
            std::uint16_t& m = d[line[i]];
            if (IsSingle(m) || (m & decided) == 0) continue;
            m = static_cast<std::uint16_t>(m & ~decided);
            if (m == 0) return Outcome::Contradiction;
            outcome = Outcome::Changed;
        }
        for (int v = 1; v <= n; ++v) {
            int places = 0, place = -1;
            for (int i = 0; i < n; ++i) {
                if (d[line[i]] & Bit(v)) {
                    ++places;
                    place = line[i];
                }
            }
            if (places == 0) return Outcome::Contradiction;
            // Fixing the cell at once exposes conflicts: if it is also the only place for a higher
            // value, that value then has no place and the line is a contradiction.
            if (places == 1 && d[place] != Bit(v)) {
                d[place] = Bit(v);
                outcome = Outcome::Changed;
            }
        }
    }
    return outcome;
}

// A cell keeps the values it takes in some filling that Fits accepts. If those are 1 3 and 1 4,
// the first cell narrows to {1} and the second to {3,4}. With none accepted, support stays zero
// and the first cell reports the contradiction.
DifficultyGrader::Outcome DifficultyGrader::CageFilter(Domains& d) const {
    Outcome outcome = Outcome::Unchanged;
    for (const auto& cage : cages) {
        const std::size_t k = cage.cells.size();
        std::uint16_t support[81] = {};
        for (std::size_t t = 0; t < cage.bits.size(); t += k) {
            if (!cage.Fits(t, d)) continue;
            for (std::size_t i = 0; i < k; ++i) support[i] |= cage.bits[t + i];
        }
        for (std::size_t i = 0; i < k; ++i) {
            std::uint16_t& m = d[cage.cells[i]];
            const std::uint16_t narrowed = m & support[i];
            if (narrowed == 0) return Outcome::Contradiction;
            if (narrowed != m) {
                m = narrowed;
                outcome = Outcome::Changed;
            }
        }
    }
    return outcome;
}

// When k open cells of a line hold only k values between them, the other cells lose those values:
// {1,2}, {1,2}, {1,2,3} leaves {3} in the third. Fewer than k values cannot fill k cells.
DifficultyGrader::Outcome DifficultyGrader::NakedSubsets(Domains& d) const {
    Outcome outcome = Outcome::Unchanged;
    for (const auto& line : lines) {
        int open[9];
        int m = 0;
        // Decided cells can be left out because Settle and Run come here only after a simple sweep
        // changed nothing, so their values are already gone from the open cells.
        for (int i = 0; i < n; ++i)
            if (!IsSingle(d[line[i]])) open[m++] = line[i];
        for (unsigned pick = 1; pick < (1u << m); ++pick) {
            const int k = std::popcount(pick);
            if (k < 2 || k > 4 || k >= m) continue;
            std::uint16_t values = 0;
            for (int i = 0; i < m; ++i)
                if (pick & (1u << i)) values |= d[open[i]];
            const int count = std::popcount(values);
            if (count < k) return Outcome::Contradiction;
            if (count > k) continue;
            for (int i = 0; i < m; ++i) {
                if (pick & (1u << i)) continue;
                std::uint16_t& cell = d[open[i]];
                if ((cell & values) == 0) continue;
                cell = static_cast<std::uint16_t>(cell & ~values);
                if (cell == 0) return Outcome::Contradiction;
                outcome = Outcome::Changed;
            }
        }
    }
    return outcome;
}

// A value found in every fitting filling must lie in the cage. If all its possible places there
// share a row or column, the cells of that line outside the cage lose it.
DifficultyGrader::Outcome DifficultyGrader::CageLineValues(Domains& d) const {
    Outcome outcome = Outcome::Unchanged;
    for (const auto& cage : cages) {
        const std::size_t k = cage.cells.size();
        std::uint16_t inEvery = full;
        std::uint16_t placed[81] = {};
        bool any = false;
        for (std::size_t t = 0; t < cage.bits.size(); t += k) {
            if (!cage.Fits(t, d)) continue;
            any = true;
            std::uint16_t values = 0;
            for (std::size_t i = 0; i < k; ++i) {
                values |= cage.bits[t + i];
                placed[i] |= cage.bits[t + i];
            }
            inEvery &= values;
        }
        if (!any) return Outcome::Contradiction;
        for (int v = 1; v <= n; ++v) {
            if ((inEvery & Bit(v)) == 0) continue;
            int row = -1, column = -1;
            bool oneRow = true, oneColumn = true;
            for (std::size_t i = 0; i < k; ++i) {
                if ((placed[i] & Bit(v)) == 0) continue;
                // With n = 4 and value 3 possible in cells 0 and 1 of the cage, row 0 is shared
                // but no column is, so cells 2 and 3 lose the 3.
                const int r = cage.cells[i] / n, c = cage.cells[i] % n;
                oneRow = oneRow && (row < 0 || row == r);
                oneColumn = oneColumn && (column < 0 || column == c);
                row = r;
                column = c;
            }
            for (int cell = 0; cell < cellCount; ++cell) {
                const bool inLine = (oneRow && cell / n == row) || (oneColumn && cell % n == column);
                if (!inLine || (d[cell] & Bit(v)) == 0) continue;
                bool inCage = false;
                for (int own : cage.cells) inCage = inCage || own == cell;
                // Sparing the cage's own cells also keeps inEvery and placed valid while the
                // remaining values are handled.
                if (inCage) continue;
                d[cell] = static_cast<std::uint16_t>(d[cell] & ~Bit(v));
                if (d[cell] == 0) return Outcome::Contradiction;
                outcome = Outcome::Changed;
            }
        }
    }
    return outcome;
}

DifficultyGrader::Outcome DifficultyGrader::Both(Outcome a, Outcome b) {
    if (a == Outcome::Contradiction || b == Outcome::Contradiction) return Outcome::Contradiction;
    return a == Outcome::Changed ? a : b;
}

DifficultyGrader::Outcome DifficultyGrader::SimpleSweep(Domains& d) const {
    const Outcome lines = LineSingles(d);
    if (lines == Outcome::Contradiction) return lines;
    return Both(lines, CageFilter(d));
}

DifficultyGrader::Outcome DifficultyGrader::AdvancedSweep(Domains& d) const {
    const Outcome subsets = NakedSubsets(d);
    if (subsets == Outcome::Contradiction) return subsets;
    return Both(subsets, CageLineValues(d));
}

// Ends because each change removes candidates. True means only that no contradiction turned up,
// not that the grid is solved.
bool DifficultyGrader::Settle(Domains& d) const {
    while (true) {
        Outcome outcome = SimpleSweep(d);
        if (outcome == Outcome::Unchanged) outcome = AdvancedSweep(d);
        if (outcome == Outcome::Contradiction) return false;
        if (outcome == Outcome::Unchanged) return true;
    }
}

// Assumes each value of a two-candidate cell on a copy and removes the first one that Settle
// refutes, which decides the cell. It stops there, so Run can return to cheaper steps.
DifficultyGrader::Outcome DifficultyGrader::Probe(Domains& d) const {
    for (int cell = 0; cell < cellCount; ++cell) {
        if (std::popcount(d[cell]) != 2) continue;
        for (std::uint16_t rest = d[cell]; rest != 0; rest &= rest - 1) {
            // Isolates the lowest set bit: for candidates 2 and 3, rest is 12 and value is 4.
            const std::uint16_t value = rest & static_cast<std::uint16_t>(~rest + 1);
            Domains trial = d;
            trial[cell] = value;
            if (Settle(trial)) continue;
            d[cell] = static_cast<std::uint16_t>(d[cell] & ~value);
            return Outcome::Changed;
        }
    }
    return Outcome::Unchanged;
}

DifficultyGrader::Grade DifficultyGrader::Run() const {
    Grade grade;
    Domains d{};
    for (int cell = 0; cell < cellCount; ++cell) d[cell] = full;
    while (!Solved(d)) {
        // Adds up over the passes: 16 open cells before the first step and 10 before the second,
        // final one give 26.
        for (int cell = 0; cell < cellCount; ++cell) grade.openCells += IsSingle(d[cell]) ? 0 : 1;
        Outcome outcome = SimpleSweep(d);
        if (outcome == Outcome::Changed) {
            ++grade.simpleSweeps;
            grade.score += SimpleCost;
            continue;
        }
        // The Unchanged tests let a contradiction skip the costlier steps and reach the throw
        // below.
        if (outcome == Outcome::Unchanged) outcome = AdvancedSweep(d);
        if (outcome == Outcome::Changed) {
            ++grade.advancedSweeps;
            grade.score += AdvancedCost;
            continue;
        }
        if (outcome == Outcome::Unchanged) outcome = Probe(d);
        if (outcome == Outcome::Changed) {
            ++grade.probes;
            grade.score += ProbeCost;
            continue;
        }
        // Every step above keeps the solution's values, so no contradiction
        // can arise from a solution that fits the cages.
        if (outcome == Outcome::Contradiction) throw std::logic_error("DifficultyGrader: contradiction");
        // The unsolved grid has a cell with several candidates, so best is always found; ties go
        // to the lowest cell.
        int best = -1;
        for (int cell = 0; cell < cellCount; ++cell) {
            const int count = std::popcount(d[cell]);
            if (count > 1 && (best < 0 || count < std::popcount(d[best]))) best = cell;
        }
        // Taking the value from the solution means a guess never has to be undone.
        d[best] = Bit(solution[best]);
        ++grade.guesses;
        grade.score += GuessCost;
    }
    return grade;
}

}  // namespace Zemra
