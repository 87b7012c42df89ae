/*
 * Counts the fillings of a square that satisfy its cages, by narrowing a bitmask of candidates per
 * cell. Construction expands each cage into its allowed value tuples; Count then starts Search
 * from a root where every value is open. Search lets Propagate narrow its node to a fixpoint, then
 * copies the node into the next depth's slot for each value it tries. The node stack, dirty flags
 * and result belong to the object, so one counter can run only one Count at a time.
 */
#include "core/solver/SolutionCounter.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "core/puzzle/Problem.h"
#include "core/solver/GridLines.h"

namespace Zemra {

namespace {

// Clearing the lowest set bit leaves nothing when there was just one; an empty mask does not count
// as single.
bool IsSingle(std::uint16_t m) { return m != 0 && (m & (m - 1)) == 0; }

int ValueOf(std::uint16_t single) { return std::countr_zero(single); }

}  // namespace

SolutionCounter::SolutionCounter(const CageTable& cages) : n(cages.Size()) {
    if (n < 1 || n > 9) throw std::out_of_range("SolutionCounter: size must be 1 to 9");
    cellCount = n * n;
    // For n = 4 this is binary 11110: bit 0 stays unused, so a bit's position is the value itself.
    full = static_cast<std::uint16_t>(((1u << n) - 1u) << 1);  // bit v for value v
    cagesOfCell.assign(cellCount, {});
    units = RowsAndColumns(n);
    cageData.resize(cages.CageCount());
    for (int c = 0; c < cages.CageCount(); ++c) BuildCombinations(c, cages);
    // Sized once because Search holds references into both stacks while it recurses. Each branch
    // decides one more cell, so the depth cannot exceed cellCount.
    stack.resize(cellCount + 2);
    dirtyStack.assign(cellCount + 2, std::vector<char>(cageData.size(), 0));
}

SolutionCounter::SolutionCounter(const Problem& problem) : SolutionCounter(CageTable::FromProblem(problem)) {}

void SolutionCounter::BuildCombinations(int cage, const CageTable& cages) {
    CageData& data = cageData[cage];
    const int k = cages.CellCount(cage);
    const int* ids = cages.CellsOf(cage);
    data.cellCount = k;
    data.cells.assign(ids, ids + k);
    for (int id : data.cells) {
        if (id < 0 || id >= cellCount) throw std::out_of_range("SolutionCounter: cage cell outside the square");
        cagesOfCell[id].push_back(cage);
    }
    if (k == 0) {
        // A cage without cells holds only if its rule holds for no values
        // at all; none of the kinds does.
        impossible = impossible || !cages.HoldsForValues(cage, nullptr);
        return;
    }
    const CageTable::Rule rule = cages.RuleOf(cage);
    const int total = cages.TotalOf(cage);
    std::vector<int> values(k, 0);
    // Depth-first over the cells of the cage; sums and products are cut as
    // soon as the target is out of reach.
    auto extend = [&](auto&& self, int at, long long partial) -> void {
        // Only sums and products are pruned on the way down, so the cage's own rule has the final
        // say on every full tuple.
        if (at == k) {
            if (!cages.HoldsForValues(cage, values.data())) return;
            for (int i = 0; i < k; ++i) data.tupleBits.push_back(static_cast<std::uint16_t>(1u << values[i]));
            return;
        }
        const int rest = k - at - 1;
        for (int v = 1; v <= n; ++v) {
            bool clash = false;
            for (int i = 0; i < at && !clash; ++i) {
                // Only cells sharing a row or column must differ; a bent cage may repeat a value.
                const bool peer = data.cells[i] / n == data.cells[at] / n || data.cells[i] % n == data.cells[at] % n;
                clash = peer && values[i] == v;
            }
            if (clash) continue;
            long long next = partial;
            if (rule == CageTable::Rule::Sum) {
                next = partial + v;
                // Each remaining cell adds between 1 and n. With n = 4, total 10 and three cells,
                // a first value of 1 reaches at most 1 + 8 = 9 and is skipped, while 2 can still
                // reach 10.
                if (next + rest > total || next + static_cast<long long>(rest) * n < total) continue;
            } else if (rule == CageTable::Rule::Product) {
                next = partial * v;
                // The product starts at 1 and grows by factors of at least 1, so next is never
                // zero as a divisor. A partial product that does not divide the total can never
                // reach it.
                if (next > total || total % next != 0) continue;
            }
            values[at] = v;
            self(self, at + 1, next);
        }
    };
    extend(extend, 0, rule == CageTable::Rule::Product ? 1 : 0);
    if (data.tupleBits.empty()) impossible = true;
}

void SolutionCounter::MarkCell(int cell, std::vector<char>& dirty) const {
    for (int c : cagesOfCell[cell]) dirty[c] = 1;
}

// Keeps in each cell just the values that some tuple, still possible in all its cells at once,
// puts there. Returns false when no tuple fits.
bool SolutionCounter::FilterCage(int cage, Domains& d, std::vector<char>& dirty, bool& changed) {
    const CageData& data = cageData[cage];
    const int k = data.cellCount;
    std::uint16_t support[81] = {};
    const std::uint16_t* t = data.tupleBits.data();
    const std::uint16_t* end = t + data.tupleBits.size();
    for (; t != end; t += k) {
        bool fits = true;
        for (int i = 0; i < k && fits; ++i) fits = (d[data.cells[i]] & t[i]) != 0;
        if (!fits) continue;
        for (int i = 0; i < k; ++i) support[i] |= t[i];
    }
    for (int i = 0; i < k; ++i) {
        const int cell = data.cells[i];
        const std::uint16_t narrowed = d[cell] & support[i];
        if (narrowed == 0) return false;
        if (narrowed != d[cell]) {
            d[cell] = narrowed;
            // This also marks the cage being filtered, so it is checked again in the next round.
            MarkCell(cell, dirty);
            changed = true;
        }
    }
    return true;
}

bool SolutionCounter::Propagate(Domains& d, std::vector<char>& dirty) {
    bool again = true;
    while (again) {
        again = false;
        for (const auto& unit : units) {
            std::uint16_t singles = 0;
            for (int i = 0; i < n; ++i) {
                const std::uint16_t m = d[unit[i]];
                if (!IsSingle(m)) continue;
                if (singles & m) return false;
                singles |= m;
            }
            // After the loop, once holds the values seen in some cell and twice those seen in
            // several. Cells {1,2}, {1,2}, {1,2,3}, {4} leave 3 as the only value with a single
            // place, so the third cell becomes 3.
            std::uint16_t once = 0, twice = 0;
            for (int i = 0; i < n; ++i) {
                std::uint16_t& m = d[unit[i]];
                if (!IsSingle(m) && (m & singles)) {
                    m = static_cast<std::uint16_t>(m & ~singles);
                    if (m == 0) return false;
                    MarkCell(unit[i], dirty);
                    again = true;
                }
                twice |= once & m;
                once |= m;
            }
            if (once != full) return false;  // a value with no place left
            const std::uint16_t onlyPlace = static_cast<std::uint16_t>(once & ~twice & ~singles);
            if (onlyPlace == 0) continue;
            for (int i = 0; i < n; ++i) {
                std::uint16_t& m = d[unit[i]];
                const std::uint16_t hit = m & onlyPlace;
                if (hit == 0) continue;
                if (!IsSingle(hit)) return false;  // two values that need the same cell
                if (hit == m) continue;
                m = hit;
                MarkCell(unit[i], dirty);
                again = true;
            }
        }
        for (int c = 0, count = static_cast<int>(cageData.size()); c < count; ++c) {
            if (!dirty[c]) continue;
            // Cleared before filtering, so that marks set during the call survive.
            dirty[c] = 0;
            if (!FilterCage(c, d, dirty, again)) return false;
        }
    }
    return true;
}

void SolutionCounter::Search(Domains& d, int depth) {
    ++result.nodes;
    result.depth = std::max(result.depth, depth);
    if (!Propagate(d, dirtyStack[depth])) return;
    int best = -1, bestCount = 99;
    for (int cell = 0; cell < cellCount; ++cell) {
        const int count = std::popcount(d[cell]);
        if (count > 1 && count < bestCount) {
            best = cell;
            bestCount = count;
            if (count == 2) break;
        }
    }
    // All cells are single and propagation has settled, so rows, columns and cages already hold
    // and need no further check.
    if (best < 0) {
        if (result.solutions == 0) {
            firstSolution.assign(cellCount, 0);
            for (int cell = 0; cell < cellCount; ++cell) firstSolution[cell] = ValueOf(d[cell]);
        }
        ++result.solutions;
        return;
    }
    ++result.guesses;
    Domains& child = stack[depth + 1];
    std::vector<char>& childDirty = dirtyStack[depth + 1];
    // Takes the values from lowest to highest. The solution count is shared by all depths, so
    // reaching the limit ends the loops of the outer nodes too.
    for (std::uint16_t rest = d[best]; rest != 0 && result.solutions < limit; rest &= rest - 1) {
        child = d;
        child[best] = rest & (~rest + 1);
        // A sibling that failed midway may have left marks. The parent's cages were all settled,
        // so only those containing the branched cell need filtering.
        std::fill(childDirty.begin(), childDirty.end(), 0);
        MarkCell(best, childDirty);
        Search(child, depth + 1);
    }
}

SolutionCounter::Result SolutionCounter::Count(std::int64_t limitValue) {
    limit = std::max<std::int64_t>(1, limitValue);
    result = Result{};
    firstSolution.clear();
    if (!impossible) {
        Domains& root = stack[0];
        root.fill(0);
        for (int cell = 0; cell < cellCount; ++cell) root[cell] = full;
        std::fill(dirtyStack[0].begin(), dirtyStack[0].end(), 1);
        Search(root, 0);
    }
    // With limit 2, one solution gives complete = true and proves uniqueness; two give false,
    // since the search stops there. An impossible cage gives zero solutions, also complete.
    result.complete = result.solutions < limit;
    return result;
}

}  // namespace Zemra
