// The technique grader.
//   1. Helpers: bit masks, k-subsets, the enumeration of cage combinations
//   2. Construction: checking the solution, combinations, line totals
//   3. The board state: narrowing a cell, placing a value, fitting combinations
//   4. Tier 1: singles, cage combinations and cage digits; part 1a
//   5. Tiers 2 and 3: cages against lines, subsets, line totals
//   6. Tiers 4 and 5: probes and guesses; the grading loop
#include "core/catalogue/TechniqueGrader.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <utility>

#include "core/puzzle/Problem.h"

namespace Zemra {

// ---- 1. Helpers -----------------------------------------------------------

namespace {

using Mask = std::uint16_t;

Mask Bit(int value) {
    // Value v sits at bit v and bit 0 stays unused: Bit(3) is 8.
    return static_cast<Mask>(1u << value);
}

bool IsSingle(Mask m) {
    return m != 0 && (m & (m - 1)) == 0;
}

// The next larger number with the same count of one bits.
unsigned NextSubset(unsigned pick) {
    // pick must not be 0, because lowest is a divisor below. For 6 (0110) lowest is 2 and ripple
    // 8; 8 ^ 6 is 14, shifted it is 3, halved it is 1, and 1 | 8 gives 9 (1001).
    const unsigned lowest = pick & (~pick + 1);
    const unsigned ripple = pick + lowest;
    return (((ripple ^ pick) >> 2) / lowest) | ripple;
}

// Appends every filling of the cage's cells at..k-1 with 1 ... n, after
// values[0..at-1], that meets its rule and repeats no value within a row or
// column, in lexicographic order; `sum` and `product` are those of the
// values so far.
void AppendCombos(const CageTable& table, int cage, int at, int sum, long long product, std::vector<int>& values,
                  std::vector<Mask>& out) {
    const int n = table.Size();
    const int k = table.CellCount(cage);
    const int* cells = table.CellsOf(cage);
    if (at == k) {
        // The whole rule is tested only here; the pruning below knows sums and products, so under
        // another rule a filling arrives checked for clashes alone.
        if (table.HoldsForValues(cage, values.data()))
            for (int v : values) out.push_back(Bit(v));
        return;
    }
    const CageTable::Rule rule = table.RuleOf(cage);
    const int total = table.TotalOf(cage);
    for (int v = 1; v <= n; ++v) {
        // Each cell still to fill takes at least 1. With total 6 and three cells, 4 may come first
        // but 5 may not (5 + 2 is 7), and larger values only overshoot more, so the loop ends.
        if (rule == CageTable::Rule::Sum && sum + v + (k - at - 1) > total) break;
        // A partial product has to divide the total, but a larger value may still do so, hence no
        // break: for total 12 after a 4, the 2 fails (8) and the 3 passes (12).
        if (rule == CageTable::Rule::Product && (total == 0 || total % (product * v) != 0)) continue;
        bool clash = false;
        for (int j = 0; j < at && !clash; ++j) {
            const bool peers = cells[j] / n == cells[at] / n || cells[j] % n == cells[at] % n;
            clash = peers && values[j] == v;
        }
        if (clash) continue;
        values[static_cast<std::size_t>(at)] = v;
        AppendCombos(table, cage, at + 1, sum + v, product * v, values, out);
    }
}

}  // namespace

// ---- 2. Construction ------------------------------------------------------

struct TechniqueGrader::State {
    std::array<Mask, 81> d{};
    // Cells whose value was struck from their row and column; a cell down to one candidate does
    // not count until Place has done that.
    std::bitset<81> placed;
    int placedCount = 0;
    // Set on a contradiction. The methods that find one also return true, so true alone does not
    // mean progress.
    bool broken = false;
    Technique last = Technique::NakedSingle;  // the technique of the latest step
    std::vector<std::uint8_t> dirty;          // per cage: a cell changed since its last filtering
    std::vector<Mask> required;               // per cage: values in every fitting combination
};

int TechniqueGrader::TierOf(Technique technique) {
    switch (technique) {
        case Technique::NakedSingle:
        case Technique::HiddenSingle:
        case Technique::CageCombination:
            return 1;
        case Technique::CageAgainstLine:
        case Technique::NakedSubset:
        case Technique::HiddenSubset:
            return 2;
        case Technique::LineTotal:
        case Technique::LargeSubset:
            return 3;
        case Technique::ShortChain:
            return 4;
        case Technique::Search:
            break;
    }
    return 5;
}

TechniqueGrader::TechniqueGrader(const Problem& problem)
    : TechniqueGrader(CageTable::FromProblem(problem), problem.GetSolution()) {}

TechniqueGrader::TechniqueGrader(const CageTable& cageTable, std::vector<int> solutionValues)
    : solution(std::move(solutionValues)), n(cageTable.Size()) {
    if (n < 1 || n > 9) throw std::invalid_argument("TechniqueGrader: size must be 1 to 9");
    cellCount = n * n;
    // Bits 1 to n: for n = 4 this is 15 shifted left once, 30.
    full = static_cast<Mask>(((1u << n) - 1u) << 1);
    if (static_cast<int>(solution.size()) != cellCount)
        throw std::invalid_argument("TechniqueGrader: the solution must give every cell a value");
    lines = RowsAndColumns(n);
    for (const auto& line : lines) {
        Mask seen = 0;
        for (int i = 0; i < n; ++i) {
            const int v = solution[line[i]];
            if (v < 1 || v > n || (seen & Bit(v)))
                throw std::invalid_argument("TechniqueGrader: not a Latin square");
            seen |= Bit(v);
        }
    }
    // Later steps lean on these checks: CheckOnSolution compares the candidates with the solution,
    // and TierFour and TierFive read the right value from it.
    if (!cageTable.AllHold(solution.data()))
        throw std::invalid_argument("TechniqueGrader: the solution breaks a cage");

    cagesOfCell.resize(static_cast<std::size_t>(cellCount));
    for (int c = 0; c < cageTable.CageCount(); ++c) {
        CageCombos combos;
        combos.cells.assign(cageTable.CellsOf(c), cageTable.CellsOf(c) + cageTable.CellCount(c));
        std::bitset<81> members;
        for (int cell : combos.cells) {
            members.set(static_cast<std::size_t>(cell));
            auto& list = cagesOfCell[static_cast<std::size_t>(cell)];
            // Cages are visited in order, so comparing with the last entry is enough to keep a
            // cage from being listed twice for one cell.
            if (list.empty() || list.back() != c) list.push_back(c);
        }
        if (!combos.cells.empty()) {
            std::vector<int> values(combos.cells.size());
            AppendCombos(cageTable, c, 0, 0, 1, values, combos.bits);
        }
        cages.push_back(std::move(combos));
        cageCells.push_back(members);
    }

    // Per line, the cages wholly inside it (disjoint ones, in cage order)
    // and the cells left over.
    for (const auto& line : lines) {
        std::bitset<81> inLine, covered;
        for (int i = 0; i < n; ++i) inLine.set(static_cast<std::size_t>(line[i]));
        LineTotal total;
        for (int c = 0; c < cageTable.CageCount(); ++c) {
            const auto& members = cageCells[static_cast<std::size_t>(c)];
            // Cages that overlap cannot both count toward one split of the line, so the first in
            // order takes the shared cell and the later one is passed over.
            if (members.none() || (members & ~inLine).any() || (members & covered).any()) continue;
            covered |= members;
            total.innerCages.push_back(c);
        }
        for (int i = 0; i < n; ++i)
            if (!covered.test(static_cast<std::size_t>(line[i]))) total.rest.push_back(line[i]);
        // Without an inner cage nothing is known about the split, and without leftover cells there
        // is nothing to narrow.
        if (!total.innerCages.empty() && !total.rest.empty()) lineTotals.push_back(std::move(total));
    }
}

// ---- 3. The board state ---------------------------------------------------

TechniqueGrader::State TechniqueGrader::Initial() const {
    State s;
    for (int cell = 0; cell < cellCount; ++cell) s.d[cell] = full;
    // Every cage starts dirty so that the first pass filters them all.
    s.dirty.assign(cages.size(), 1);
    s.required.assign(cages.size(), 0);
    return s;
}

// Keeps only the candidates in `keep`; true when any went.
bool TechniqueGrader::Narrow(State& s, int cell, Mask keep) const {
    const Mask now = s.d[cell] & keep;
    if (now == s.d[cell]) return false;
    s.d[cell] = now;
    // Filtering skips clean cages, so a change that did not mark them here would leave their
    // required values stale.
    for (int c : cagesOfCell[static_cast<std::size_t>(cell)]) s.dirty[static_cast<std::size_t>(c)] = 1;
    if (now == 0) s.broken = true;
    return true;
}

// The cell's one candidate becomes its value and leaves its row and column.
void TechniqueGrader::Place(State& s, int cell) const {
    s.placed.set(static_cast<std::size_t>(cell));
    ++s.placedCount;
    const Mask value = s.d[cell];
    const int row = cell / n, column = cell % n;
    for (int i = 0; i < n; ++i) {
        // A neighbour left with one candidate is not placed here; Singles finds it in a later
        // call, which makes each placement a step of its own.
        if (i != column) Narrow(s, row * n + i, static_cast<Mask>(~value));
        if (i != row) Narrow(s, i * n + column, static_cast<Mask>(~value));
    }
}

// Called after each step on a real board, where the solution has to survive. The trial boards of
// TierFour skip it, because a contradiction is the very result they look for.
void TechniqueGrader::CheckOnSolution(const State& s) const {
    if (s.broken) throw std::logic_error("TechniqueGrader: contradiction on the way to the solution");
    for (int cell = 0; cell < cellCount; ++cell)
        if ((s.d[cell] & Bit(solution[cell])) == 0)
            throw std::logic_error("TechniqueGrader: a technique removed a solution value");
}

// The union of the values of the combination starting at bits[at], or 0 when one of its cells can
// no longer take its value. A fitting combination has at least one bit, so 0 can stand for a
// misfit.
TechniqueGrader::Mask TechniqueGrader::FittingValues(const State& s, const CageCombos& cage, std::size_t at) {
    Mask values = 0;
    for (std::size_t i = 0; i < cage.cells.size(); ++i) {
        const Mask bit = cage.bits[at + i];
        if ((s.d[cage.cells[i]] & bit) == 0) return 0;
        values |= bit;
    }
    return values;
}

// ---- 4. Tier 1 ------------------------------------------------------------

bool TechniqueGrader::TierOne(State& s) const {
    // Cages are filtered only once no single is left, and the first progress ends the call, so
    // true stands for one step.
    return Singles(s) || CageCombinations(s, false);
}

bool TechniqueGrader::PartOneA(State& s) const {
    return Singles(s) || CageCombinations(s, true);
}

// Solves a fresh board with part 1a alone, where a cage tells which digits it holds but not which
// cell takes which; the first stall gives false.
bool TechniqueGrader::CageDigitsSuffice() const {
    State s = Initial();
    while (s.placedCount < cellCount) {
        if (!PartOneA(s)) return false;
        CheckOnSolution(s);
    }
    return true;
}

bool TechniqueGrader::Singles(State& s) const {
    for (int cell = 0; cell < cellCount; ++cell) {
        if (s.placed.test(static_cast<std::size_t>(cell)) || !IsSingle(s.d[cell])) continue;
        Place(s, cell);
        s.last = Technique::NakedSingle;
        return true;
    }
    for (const auto& line : lines) {
        Mask once = 0, more = 0;
        for (int i = 0; i < n; ++i) {
            // more must be updated before once takes in this cell, or every candidate would count
            // as seen twice. Candidates 12, 12 and 123 give once 123 and more 12, which leaves 3
            // alone.
            more |= once & s.d[line[i]];
            once |= s.d[line[i]];
        }
        if (once != full) {
            s.broken = true;  // a number with no place left
            return true;
        }
        const Mask alone = once & static_cast<Mask>(~more);
        for (int i = 0; i < n; ++i) {
            const Mask own = s.d[line[i]] & alone;
            // A placed cell's value is alone as well, since Place struck it from the rest of the
            // line; the second test passes over such cells.
            if (own == 0 || s.d[line[i]] == own) continue;
            if (!IsSingle(own)) {
                s.broken = true;  // two numbers with this cell their only place
                return true;
            }
            // Place reads the cell's mask as its value, so the narrowing has to come first.
            Narrow(s, line[i], own);
            Place(s, line[i]);
            s.last = Technique::HiddenSingle;
            return true;
        }
    }
    return false;
}

bool TechniqueGrader::CageCombinations(State& s, bool digitsOnly) const {
    for (std::size_t c = 0; c < cages.size(); ++c) {
        if (!s.dirty[c]) continue;
        const CageCombos& cage = cages[c];
        const std::size_t k = cage.cells.size();
        std::array<Mask, 81> support{};
        // Shrinks to the numbers common to all fitting combinations: a sum of 4 in two cells of a
        // row allows 1, 3 and 3, 1, so both numbers are required. CageAgainstLines builds on this.
        Mask required = full;
        bool any = false;
        for (std::size_t at = 0; at < cage.bits.size(); at += k) {
            const Mask values = FittingValues(s, cage, at);
            if (values == 0) continue;
            any = true;
            required &= values;
            for (std::size_t i = 0; i < k; ++i) support[i] |= cage.bits[at + i];
        }
        // A cage without cells has no combinations to begin with, which is no contradiction.
        if (k > 0 && !any) {
            s.broken = true;
            s.last = Technique::CageCombination;
            return true;
        }
        // Part 1a gives every cell the union over the whole cage. For a sum of 3 in two cells
        // whose first has lost 1, only 2, 1 fits: the full rule leaves the second cell 1, this one
        // still allows it 1 and 2.
        if (digitsOnly) {
            Mask digits = 0;
            for (std::size_t i = 0; i < k; ++i) digits |= support[i];
            std::fill_n(support.begin(), k, digits);
        }
        bool changed = false;
        // Narrow stands before the || so that it runs for every cell even after a first change. It
        // also marks this cage dirty, which is why the flag is cleared after the loop.
        for (std::size_t i = 0; i < k; ++i) changed = Narrow(s, cage.cells[i], support[i]) || changed;
        // Every combination that fitted still fits, so the cage is settled.
        s.dirty[c] = 0;
        s.required[c] = k > 0 ? required : 0;
        if (changed) {
            s.last = Technique::CageCombination;
            return true;
        }
    }
    return false;
}

// ---- 5. Tiers 2 and 3 -----------------------------------------------------

bool TechniqueGrader::TierTwo(State& s) const {
    // Relies on TierOne having found nothing: then no cage is dirty, so the required values are
    // current, and every cell with one candidate is placed.
    return CageAgainstLines(s) || Subsets(s, 2, 3);
}

bool TechniqueGrader::TierThree(State& s) const {
    // A subset must leave out at least one of a line's open cells, of which there are at most
    // nine, so 8 is the largest useful size.
    return LineTotals(s) || Subsets(s, 4, 8);
}

bool TechniqueGrader::CageAgainstLines(State& s) const {
    for (std::size_t c = 0; c < cages.size(); ++c) {
        const CageCombos& cage = cages[c];
        // Takes the required values one by one: rest & (~rest + 1) isolates the lowest bit and
        // rest & (rest - 1) clears it.
        for (Mask rest = s.required[c]; rest != 0; rest &= rest - 1) {
            const Mask value = rest & static_cast<Mask>(~rest + 1);
            int row = -1, column = -1;
            bool oneRow = true, oneColumn = true;
            for (int cell : cage.cells) {
                if ((s.d[cell] & value) == 0) continue;
                // The value's possible cells within the cage are compared one after another; -1
                // means none was met yet. Both flags stay true when a single cell is left.
                oneRow = oneRow && (row < 0 || row == cell / n);
                oneColumn = oneColumn && (column < 0 || column == cell % n);
                row = cell / n;
                column = cell % n;
            }
            if (row < 0) continue;
            for (int pass = 0; pass < 2; ++pass) {
                if (!(pass == 0 ? oneRow : oneColumn)) continue;
                // Rows and columns alternate in lines: row 1 is at index 2, column 1 at index 3.
                // The cage must put the value somewhere in this line, so the line's cells outside
                // the cage lose it.
                const GridLine& line = lines[static_cast<std::size_t>(pass == 0 ? 2 * row : 2 * column + 1)];
                bool changed = false;
                for (int i = 0; i < n; ++i)
                    if (!cageCells[c].test(static_cast<std::size_t>(line[i])))
                        changed = Narrow(s, line[i], static_cast<Mask>(~value)) || changed;
                if (changed) {
                    s.last = Technique::CageAgainstLine;
                    return true;
                }
            }
        }
    }
    return false;
}

// Naked subsets of every size from fromSize to toSize over all lines, then
// hidden ones, size by size.
bool TechniqueGrader::Subsets(State& s, int fromSize, int toSize) const {
    const bool large = fromSize > 3;
    for (int k = fromSize; k <= toSize; ++k) {
        for (int hidden = 0; hidden < 2; ++hidden) {
            // Set before the search; when nothing is found, the later step that does make progress
            // overwrites it.
            s.last = large    ? Technique::LargeSubset
                     : hidden ? Technique::HiddenSubset
                              : Technique::NakedSubset;
            for (const auto& line : lines) {
                int open[9];
                int m = 0;
                Mask openValues = 0;
                for (int i = 0; i < n; ++i) {
                    if (s.placed.test(static_cast<std::size_t>(line[i]))) continue;
                    open[m++] = line[i];
                    openValues |= s.d[line[i]];
                }
                // A subset of all the open cells would leave no other cell to narrow.
                if (k >= m) continue;
                if (!hidden) {
                    // Runs through the k-subsets of the m open cells as bit masks in rising order:
                    // for k = 2 and m = 4 these are 3, 5, 6, 9, 10 and 12, and the next one, 17,
                    // is past 16.
                    for (unsigned pick = (1u << k) - 1; pick < (1u << m); pick = NextSubset(pick)) {
                        Mask values = 0;
                        for (int i = 0; i < m; ++i)
                            if (pick & (1u << i)) values |= s.d[open[i]];
                        const int count = std::popcount(values);
                        if (count > k) continue;
                        // Too few values for the cells, such as three cells with only 1 and 2
                        // between them.
                        if (count < k) {
                            s.broken = true;
                            return true;
                        }
                        bool changed = false;
                        for (int i = 0; i < m; ++i)
                            if (!(pick & (1u << i)))
                                changed = Narrow(s, open[i], static_cast<Mask>(~values)) || changed;
                        if (changed) return true;
                    }
                    continue;
                }
                // The open numbers of the line and, per number, the open
                // cells (by index into `open`) that can hold it.
                int numbers[9];
                unsigned places[9];
                int count = 0;
                for (int v = 1; v <= n; ++v) {
                    if ((openValues & Bit(v)) == 0) continue;
                    places[count] = 0;
                    for (int i = 0; i < m; ++i)
                        if (s.d[open[i]] & Bit(v)) places[count] |= 1u << i;
                    numbers[count++] = v;
                }
                if (k >= count) continue;
                for (unsigned pick = (1u << k) - 1; pick < (1u << count); pick = NextSubset(pick)) {
                    unsigned cells = 0;
                    Mask values = 0;
                    for (int j = 0; j < count; ++j) {
                        if (!(pick & (1u << j))) continue;
                        // If 1 and 2 fit only open cells 0 and 2, both places are 101 and so is
                        // the union. Two cells for two numbers means these cells hold nothing
                        // else, so 1, 2, 5 in one of them shrinks to 1, 2.
                        cells |= places[j];
                        values |= Bit(numbers[j]);
                    }
                    const int where = std::popcount(cells);
                    if (where > k) continue;
                    // More numbers than cells to put them in.
                    if (where < k) {
                        s.broken = true;
                        return true;
                    }
                    bool changed = false;
                    for (int i = 0; i < m; ++i)
                        if (cells & (1u << i)) changed = Narrow(s, open[i], values) || changed;
                    if (changed) return true;
                }
            }
        }
    }
    return false;
}

bool TechniqueGrader::LineTotals(State& s) const {
    // Bit v - 1 stands for v here, unlike in the candidate masks, so nine numbers need only the
    // 512 entries of seen.
    const unsigned all = static_cast<unsigned>(full) >> 1;
    std::vector<unsigned> reach, next, sets;
    std::vector<std::uint8_t> seen(512);
    s.last = Technique::LineTotal;
    for (const LineTotal& total : lineTotals) {
        // The value sets the inner cages can hold together, as masks of
        // bit v - 1.
        reach.assign(1, 0u);
        // Extends the unions reached so far, starting from the empty set, by each cage in turn.
        for (int c : total.innerCages) {
            const CageCombos& cage = cages[static_cast<std::size_t>(c)];
            const std::size_t k = cage.cells.size();
            sets.clear();
            std::fill(seen.begin(), seen.end(), 0);
            for (std::size_t at = 0; at < cage.bits.size(); at += k) {
                const unsigned values = FittingValues(s, cage, at);
                // The order of the values within a cage does not matter here: 1, 2 and 2, 1 give
                // the same set, which is kept once.
                if (values == 0 || seen[values >> 1]) continue;
                seen[values >> 1] = 1;
                sets.push_back(values >> 1);
            }
            next.clear();
            std::fill(seen.begin(), seen.end(), 0);
            for (unsigned u : reach)
                for (unsigned set : sets)
                    if ((u & set) == 0 && !seen[u | set]) {
                        seen[u | set] = 1;
                        next.push_back(u | set);
                    }
            reach.swap(next);
        }
        unsigned restValues = 0;
        for (int cell : total.rest) restValues |= static_cast<unsigned>(s.d[cell]) >> 1;
        unsigned possible = 0;
        for (unsigned u : reach) {
            // The numbers the leftover cells have to share. With n = 4 and an inner cage of two
            // cells summing to 3, u is 0011 and left 1100, so the other two cells keep only 3 and
            // 4.
            const unsigned left = all & ~u;
            // Each remaining number needs a leftover cell that can take it, and below, each cell
            // needs a number. These tests do not prove a full assignment exists, so a split may
            // stay although it cannot be filled.
            if (std::popcount(left) != static_cast<int>(total.rest.size()) || (left & ~restValues) != 0)
                continue;
            bool fits = true;
            for (int cell : total.rest) fits = fits && ((static_cast<unsigned>(s.d[cell]) >> 1) & left) != 0;
            if (fits) possible |= left;
        }
        // No split of the line works for the current candidates.
        if (possible == 0) {
            s.broken = true;
            return true;
        }
        bool changed = false;
        for (int cell : total.rest) changed = Narrow(s, cell, static_cast<Mask>(possible << 1)) || changed;
        if (changed) return true;
    }
    return false;
}

// ---- 6. Tiers 4 and 5; the grading loop -----------------------------------

void TechniqueGrader::Settle(State& s) const {
    // All the work happens in the condition. broken is tested first because the tiers answer true
    // on a contradiction too, and the loop could otherwise go on without end.
    while (!s.broken && (TierOne(s) || TierTwo(s) || TierThree(s))) {
    }
}

// Tries the wrong candidate of each two-candidate cell on a copy of the board and removes it when
// tiers 1 to 3 run into a contradiction. The trial uses no further trials or guesses, so chains do
// not nest.
bool TechniqueGrader::TierFour(State& s) const {
    for (int cell = 0; cell < cellCount; ++cell) {
        if (s.placed.test(static_cast<std::size_t>(cell)) || std::popcount(s.d[cell]) != 2) continue;
        // One of the two candidates is the solution's value, which CheckOnSolution ensures after
        // each step, so this mask holds exactly the other one.
        const Mask wrong = s.d[cell] & static_cast<Mask>(~Bit(solution[cell]));
        State trial = s;
        Narrow(trial, cell, wrong);
        Settle(trial);
        if (!trial.broken) continue;
        // The cell now has one candidate but is not placed; the next round does that as a naked
        // single of tier 1.
        Narrow(s, cell, static_cast<Mask>(~wrong));
        s.last = Technique::ShortChain;
        return true;
    }
    return false;
}

bool TechniqueGrader::TierFive(State& s) const {
    int best = -1;
    for (int cell = 0; cell < cellCount; ++cell) {
        const int count = std::popcount(s.d[cell]);
        // The strict comparison keeps the lowest cell id among equals, so the choice is the same
        // on every run.
        if (count > 1 && (best < 0 || count < std::popcount(s.d[best]))) best = cell;
    }
    if (best < 0) return false;
    // Reveals the solution's value instead of branching, so a guess never has to be taken back.
    Narrow(s, best, Bit(solution[best]));
    s.last = Technique::Search;
    return true;
}

TechniqueGrader::Grade TechniqueGrader::Run() const {
    Grade grade;
    State s = Initial();
    while (s.placedCount < cellCount) {
        int tier = 0;
        // Each round makes one step with the lowest tier that moves the board and then starts
        // again at tier 1, so a harder technique is counted only when all easier ones are stuck.
        if (TierOne(s))
            tier = 1;
        else if (TierTwo(s))
            tier = 2;
        else if (TierThree(s))
            tier = 3;
        else if (TierFour(s))
            tier = 4;
        else if (TierFive(s))
            tier = 5;
        if (tier == 0) throw std::logic_error("TechniqueGrader: no technique moves an open board");
        CheckOnSolution(s);
        ++grade.steps[static_cast<std::size_t>(tier - 1)];
        // last was set by the step just made, so steps counts by tier and uses by technique.
        ++grade.uses[static_cast<std::size_t>(s.last)];
        grade.tier = std::max(grade.tier, tier);
    }
    // A board that needed a higher tier cannot be part 1a, so the second solve runs only for tier
    // 1.
    grade.cageDigitsSuffice = grade.tier == 1 && CageDigitsSuffice();
    return grade;
}

std::string TechniqueGrader::Grade::PartName() const {
    // Only tier 1 is split: 1a when the cages' digits alone solve the board, 1b when the placing
    // of values within a cage was needed.
    if (tier == 1) return cageDigitsSuffice ? "1a" : "1b";
    return std::to_string(tier);
}

}  // namespace Zemra
