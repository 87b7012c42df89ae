#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "core/solver/CageTable.h"
#include "core/solver/GridLines.h"

namespace Zemra {

class Problem;

// Rates a puzzle by the techniques a person needs to solve it. Each cell
// holds a set of candidates; techniques come in tiers, easiest first:
//   1  cage combinations and singles:
//        - a cell with one candidate left is placed: its value is struck
//          from the rest of its row and column (naked single);
//        - a number with one place left in a row or column goes there and
//          is placed (hidden single);
//        - a cage keeps in each cell only the values of its combinations
//          that still fit the candidates (cage combinations);
//      in two parts: 1a, where each cage tells only which digits it can
//      hold (every cell of a cage keeps the digits of all the combinations
//      that still fit, whichever cell takes which: cage digits), and 1b,
//      which needs the cell-by-cell combinations above;
//   2  cages against lines; pairs and triples:
//        - a number every fitting combination of a cage holds, whose
//          possible places in the cage lie in one row or column, is struck
//          from the rest of that line;
//        - k = 2 or 3 open cells of a line with k candidates between them
//          shut those out of the line's other cells (naked), and k numbers
//          with only k places in a line shut every other candidate out of
//          those cells (hidden);
//   3  line totals; larger subsets:
//        - the cells of a line outside the cages wholly inside it hold
//          together the line's numbers minus the inner cages' numbers; each
//          such cell keeps only candidates of the sets that can remain
//          (the exact form of reasoning with the line's sum and product);
//        - naked and hidden subsets of four and more cells;
//   4  short chains: in a cell with two candidates, a candidate whose
//      choice leads by tiers 1-3 to a contradiction is removed;
//   5  search: nothing above moves; the open cell with the fewest
//      candidates (lowest cell id on a tie) is given its solution value.
//
// One step is one application of one technique at one place (one cell,
// one line, one cage, one subset, one probe or one guess) that removed at
// least one candidate or placed a value. A tier is tried only when every
// tier below it has no step left, and after any step the search starts
// again at tier 1; within a tier the techniques are tried in the order
// listed, places in cell, line (row 0, column 0, row 1, ...) and cage
// order, so the grade of a puzzle is fixed. Only the candidates that the
// solution does not use can fail in tier 4, so only they are tried.
//
// No technique removes a value that a solution of the cages uses, so a
// puzzle with two solutions always ends in tier 5.
//
// The part of a tier-1 puzzle comes from a second run of singles and cage
// digits alone, in the order above: part 1a when that run places every
// cell. The steps counted are those of the run through the tiers, so both
// parts share one step measure.
class TechniqueGrader {
public:
    static constexpr int TierCount = 5;

    // The techniques, in tier order and, within a tier, in the order they
    // are tried.
    enum class Technique : int {
        NakedSingle,
        HiddenSingle,
        CageCombination,
        CageAgainstLine,
        NakedSubset,
        HiddenSubset,
        LineTotal,
        LargeSubset,
        ShortChain,
        Search,
    };
    static constexpr int TechniqueCount = 10;
    static int TierOf(Technique technique);

    struct Grade {
        int tier = 0;                            // highest tier used, 1..5; 0 for a board with nothing to do
        bool cageDigitsSuffice = false;          // tier 1, part 1a: singles and cage digits solve it
        std::array<int, TierCount> steps{};      // steps[t - 1]: steps taken with tier t
        std::array<int, TechniqueCount> uses{};  // uses[technique]: steps taken with it

        int Uses(Technique technique) const { return uses[static_cast<std::size_t>(technique)]; }

        int TotalSteps() const {
            int total = 0;
            for (int s : steps) total += s;
            return total;
        }
        // "1a" or "1b" for tier 1, else the tier's number.
        std::string PartName() const;
    };

    // `solution` holds the value of every cell by cell id; it must satisfy
    // the cages and be a Latin square (std::invalid_argument otherwise).
    // Sizes 1 to 9. A contradiction on the way to the solution means a
    // fault in a technique and throws std::logic_error from Run().
    TechniqueGrader(const CageTable& cages, std::vector<int> solution);
    explicit TechniqueGrader(const Problem& problem);

    Grade Run() const;

private:
    struct State;
    using Mask = std::uint16_t;  // bit v for value v

    struct CageCombos {
        std::vector<int> cells;
        std::vector<Mask> bits;  // cells.size() entries per combination
    };
    struct LineTotal {
        std::vector<int> innerCages;
        std::vector<int> rest;  // cells of the line outside the inner cages
    };

    State Initial() const;
    bool Narrow(State& s, int cell, Mask keep) const;
    void Place(State& s, int cell) const;
    void CheckOnSolution(const State& s) const;
    // The values of the cage's combination that starts at bits[at] when
    // each is still a candidate of its cell; 0 when one is not.
    static Mask FittingValues(const State& s, const CageCombos& cage, std::size_t at);
    // One step of the tier; false when it has none. A contradiction marks
    // the state broken.
    bool TierOne(State& s) const;
    // Singles, then cage digits; a step of part 1a of tier 1.
    bool PartOneA(State& s) const;
    // Whether part 1a alone places every cell.
    bool CageDigitsSuffice() const;
    bool TierTwo(State& s) const;
    bool TierThree(State& s) const;
    bool TierFour(State& s) const;
    bool TierFive(State& s) const;
    // Tiers 1-3 until they stop or break the state.
    void Settle(State& s) const;

    // Singles: a naked single, else a hidden single.
    bool Singles(State& s) const;
    // Narrows every cell of a cage to its fitting combinations' values:
    // cell by cell, or with `digitsOnly` to their union over the cage.
    bool CageCombinations(State& s, bool digitsOnly) const;
    bool CageAgainstLines(State& s) const;
    bool Subsets(State& s, int fromSize, int toSize) const;
    bool LineTotals(State& s) const;

    std::vector<int> solution;
    int n = 0;
    int cellCount = 0;
    Mask full = 0;
    std::vector<CageCombos> cages;
    std::vector<std::bitset<81>> cageCells;
    std::vector<std::vector<int>> cagesOfCell;
    std::vector<GridLine> lines;  // rows and columns, interleaved
    std::vector<LineTotal> lineTotals;
};

}  // namespace Zemra
