/*
 * Builds Zemra puzzles from seeded random sources and holds them to two standards: one seed must
 * give an exact known layout, and thousands of seeds must pass the structural rules gathered in
 * Violation. That helper rebuilds cage totals from the solution and returns a text instead of
 * asserting, so that the calling test can report the seed. The source is handed to Problem by
 * reference and its draw count is read afterwards, so a fresh generator is needed for every
 * puzzle. The last tests feed altered squares to the puzzle's own checks and try sizes it must
 * refuse.
 */
#include "core/puzzle/Problem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/puzzle/RandomMT.h"

using MersenneTwister::RandomMT;
using namespace Zemra;

namespace {

// Plain copy of a cage's visible data, so that a whole layout can be compared with == and written
// as a literal. The order of the cells counts in the comparison.
struct CageView {
    std::string kind;
    int total;
    std::vector<int> cells;
    bool operator==(const CageView&) const = default;
};

std::vector<CageView> Cages(const Problem& p) {
    std::vector<CageView> out;
    for (const auto& cage : p.GetCages())
        out.push_back({std::string(cage->GetKindName()), cage->GetTotal(), cage->GetCells()});
    return out;
}

// Checks every structural property of a generated puzzle; returns the
// first violation, or an empty text.
std::string Violation(const Problem& p, bool modEnabled, std::int64_t draws) {
    const int n = p.GetSize();
    const RowList& rows = p.TheSolution();
    if (static_cast<int>(rows.size()) != n) return "solution has the wrong number of rows";
    for (int i = 0; i < n; ++i) {
        // Row i and column i are tested in one pass. Both are copies, so sorting them leaves the
        // solution untouched.
        std::vector<int> row = rows[static_cast<std::size_t>(i)], column;
        for (int r = 0; r < n; ++r) column.push_back(rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(i)]);
        std::sort(row.begin(), row.end());
        std::sort(column.begin(), column.end());
        // Sorted, a permutation of 1 to n has v at index v - 1. A row 1, 1, 3, 4 fails at v = 2,
        // where index 1 holds 1.
        for (int v = 1; v <= n; ++v)
            if (row[static_cast<std::size_t>(v - 1)] != v || column[static_cast<std::size_t>(v - 1)] != v)
                return "not a Latin square at line " + std::to_string(i);
        // The flat solution is row-major: with n = 4, row 2 and column 1 is cell 9.
        for (int c = 0; c < n; ++c)
            if (p.GetSolution()[static_cast<std::size_t>(i * n + c)] !=
                rows[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)])
                return "solution map differs from the square";
    }

    // -1 marks a cell that no cage has claimed yet. An overlap shows up inside the loop, a gap
    // when the -1 entries are counted after it.
    std::vector<int> owner(static_cast<std::size_t>(n * n), -1);
    int previousFirst = -1;
    for (std::size_t id = 0; id < p.GetCages().size(); ++id) {
        const Cage& cage = *p.GetCages()[id];
        const auto& cells = cage.GetCells();
        const auto& pos = cage.GetCellPositions();
        const std::string where = "cage " + std::to_string(id) + ": ";
        // A cage's id must equal its index in the list, since the grid comparison below uses ids
        // to name cages.
        if (cage.Id() != static_cast<int>(id)) return where + "id out of order";
        // Must come before the reads of cells[0] and min_element, which need at least one cell.
        if (cells.empty() || cells.size() > 4) return where + "holds " + std::to_string(cells.size()) + " cells";
        if (pos.size() != 2 * cells.size()) return where + "positions do not match the cells";
        if (!cage.GetCellElements().empty()) return where + "keeps its elements";
        if (*std::min_element(cells.begin(), cells.end()) != cells[0]) return where + "first cell is not first";
        // Starting from -1 lets cell 0 pass, and the strict comparison also rejects two cages that
        // begin at the same cell.
        if (cells[0] <= previousFirst) return where + "first cells out of row-major order";
        previousFirst = cells[0];
        std::vector<int> values;
        for (std::size_t k = 0; k < cells.size(); ++k) {
            const int r = pos[2 * k], c = pos[2 * k + 1];
            // The bounds are needed besides the sum: with n = 4, row 0 column 5 also gives cell 5,
            // the cell of row 1 column 1. Passing both tests also keeps the index into owner in
            // range.
            if (r * n + c != cells[k] || r < 0 || r >= n || c < 0 || c >= n) return where + "bad position";
            // Each cell must touch the one stored before it, so a T shape is refused. Cells 1, 2,
            // 6 on a 4x4 board pass: (0,1), (0,2), (1,2).
            if (k > 0 && std::abs(r - pos[2 * k - 2]) + std::abs(c - pos[2 * k - 1]) != 1) return where + "not a path";
            if (owner[static_cast<std::size_t>(cells[k])] != -1) return where + "cell in two cages";
            owner[static_cast<std::size_t>(cells[k])] = static_cast<int>(id);
            if (p.GetGrid()[static_cast<std::size_t>(cells[k])] != static_cast<int>(id)) return where + "grid differs";
            // Compares addresses: the per-cell table has to point at the very cage object in the
            // list, not at an equal one.
            if (p.GetCellCages()[static_cast<std::size_t>(cells[k])] != &cage) return where + "cell cage differs";
            values.push_back(p.GetSolution()[static_cast<std::size_t>(cells[k])]);
        }
        const int hi = *std::max_element(values.begin(), values.end());
        const int lo = *std::min_element(values.begin(), values.end());
        int expected = 0;
        // Works the total out again from the solution. -1 lies below any result these rules can
        // give, so it makes a cage of a forbidden kind fail the comparison with its total.
        // Division by lo cannot hit zero, because the Latin square test has already limited the
        // values to 1 to n.
        switch (cage.Kind()) {
            case CageKind::Unit: expected = cells.size() == 1 ? values[0] : -1; break;
            case CageKind::Addition:
                for (int v : values) expected += v;
                break;
            case CageKind::Multiplication:
                expected = 1;
                for (int v : values) expected *= v;
                break;
            case CageKind::Subtraction: expected = hi - lo; break;
            case CageKind::Division: expected = hi % lo == 0 ? hi / lo : -1; break;
            case CageKind::Modulo: expected = modEnabled ? hi % lo : -1; break;
            case CageKind::Bare: return where + "bare cage";
        }
        if ((cells.size() == 1) != (cage.Kind() == CageKind::Unit)) return where + "unit cage iff one cell";
        const bool pairKind = cage.Kind() == CageKind::Subtraction || cage.Kind() == CageKind::Division ||
                              cage.Kind() == CageKind::Modulo;
        // Tested before the total, because hi and lo describe a whole cage only when it has two
        // cells.
        if (pairKind && cells.size() != 2) return where + std::string(cage.GetKindName()) + " with more cells";
        if (cage.GetTotal() != expected) return where + std::string(cage.GetKindName()) + " has the wrong total";
    }
    if (std::count(owner.begin(), owner.end(), -1) != 0) return "a cell without a cage";
    // Upper bound on the random numbers one puzzle may use. For n = 4 it is 2 * 3 + 5 * 16 = 86,
    // and seed 1 takes 48.
    if (draws > 2 * (n - 1) + 5 * n * n) return "too many draws: " + std::to_string(draws);
    // The puzzle's own checks come last, once the data is known to be consistent, and are run on
    // both board representations.
    if (!p.AllCagesSatisfied(CandidateMap::FromRows(rows))) return "solution fails a cage";
    if (!p.CheckGrid(ValueGrid::FromRows(rows))) return "solution fails a cage (matrix)";
    return "";
}

}  // namespace

TEST(ProblemTest, SeedOneFourByFour) {
    // Seeds 0 and 1 give the same random sequence, so one expected layout serves both.
    for (const std::uint64_t seed : {1ull, 0ull}) {
        RandomMT random(seed);
        const Problem p(4, false, random);
        EXPECT_EQ(p.TheSolution(), (RowList{{1, 4, 3, 2}, {2, 1, 4, 3}, {4, 3, 2, 1}, {3, 2, 1, 4}}));
        const std::vector<CageView> expected{
            {"MultiplicationCage", 8, {0, 4, 8}}, {"AdditionCage", 11, {1, 2, 6}}, {"AdditionCage", 6, {3, 7, 11}},
            {"DivisionCage", 3, {5, 9}},          {"UnitCage", 2, {10}},          {"AdditionCage", 6, {12, 13, 14}},
            {"UnitCage", 4, {15}},
        };
        // The totals follow from the square above: cells 0, 4, 8 hold 1, 2, 4 with product 8, and
        // cells 5, 9 hold 1, 3 with quotient 3.
        EXPECT_EQ(Cages(p), expected);
        EXPECT_EQ(p.GetGrid(), (std::vector<int>{0, 1, 1, 2, 0, 3, 1, 2, 0, 3, 4, 2, 5, 5, 5, 6}));
        // An exact count also catches a change in how many numbers are drawn that happens to leave
        // this layout alone.
        EXPECT_EQ(random.Draws(), 48);
        EXPECT_EQ(p.GetCages()[0]->GetClueText(), "8 (\u00d7)");
        EXPECT_EQ(Violation(p, false, random.Draws()), "");
    }
}

TEST(ProblemTest, PropertiesHoldOverThousandsOfSeeds) {
    for (int n = 1; n <= 9; ++n) {
        for (const bool mod : {false, true}) {
            const int seeds = mod ? 600 : 2000;
            int modulo = 0;
            for (int s = 0; s < seeds; ++s) {
                // The product wraps modulo 2^32 and is then read as signed, so negative seeds
                // occur too: s = 1 gives -1640531535.
                const std::int32_t seed = s * 2654435761u;  // spread over the whole range
                RandomMT random(static_cast<std::uint64_t>(static_cast<std::int64_t>(seed)));
                const Problem p(n, mod, random);
                const std::string violation = Violation(p, mod, random.Draws());
                // Stops at the first bad puzzle and prints what is needed to build it again.
                ASSERT_EQ(violation, "") << "size " << n << " seed " << seed << (mod ? " mod" : "");
                for (const auto& cage : p.GetCages()) modulo += cage->Kind() == CageKind::Modulo;
            }
            // Violation would accept a generator that makes no remainder cages at all, so their
            // presence is asserted separately, from size 4 up.
            if (mod && n >= 4) {
                EXPECT_GT(modulo, 0) << "size " << n << ": remainder cages never appear";
            }
        }
    }
}

TEST(ProblemTest, ChecksTestTheCageArithmeticOnly) {
    RandomMT random(1);
    // Same seed, size and flag as the exact layout test, so the cell and cage numbers below can be
    // looked up there.
    const Problem p(4, false, random);
    const CandidateMap solved = CandidateMap::FromRows(p.TheSolution());
    EXPECT_TRUE(p.CheckGrid(solved));

    CandidateMap wrongUnit = solved;
    wrongUnit[10].SetSingle(3);  // the unit cage of 2
    EXPECT_FALSE(p.AllCagesSatisfied(wrongUnit));
    EXPECT_FALSE(p.CheckGrid(wrongUnit));

    // Swapping cells 1 and 2 keeps the sum of their cage (and every other
    // cage), though the square is no longer the solution.
    RowList swapped = p.TheSolution();
    // Cage 1 now adds 3 + 4 + 4 = 11 as before, while column 1 holds 3 twice.
    std::swap(swapped[0][1], swapped[0][2]);
    EXPECT_TRUE(p.AllCagesSatisfied(CandidateMap::FromRows(swapped)));
    EXPECT_TRUE(p.CheckGrid(ValueGrid::FromRows(swapped)));

    ValueGrid grid = ValueGrid::FromRows(p.TheSolution());
    // Cell 15 is the unit cage of 4, so a 1 there breaks its total.
    grid(3, 3) = 1;
    EXPECT_FALSE(p.CheckGrid(grid));
}

TEST(ProblemTest, RowCheckLooksAtRowsOnly) {
    RandomMT random(1);
    const Problem p(4, false, random);
    // Columns repeat numbers here, yet the check passes. In the next square the last row has 4
    // twice and fails, and an empty list has no row that could fail.
    EXPECT_TRUE(p.CheckRowAndColumn({{1, 2, 3, 4}, {1, 2, 3, 4}, {4, 3, 2, 1}, {4, 3, 2, 1}}));
    EXPECT_FALSE(p.CheckRowAndColumn({{1, 2, 3, 4}, {1, 2, 3, 4}, {4, 3, 2, 1}, {4, 3, 2, 4}}));
    EXPECT_TRUE(p.CheckRowAndColumn({}));
}

TEST(ProblemTest, RejectsSizesItCannotHold) {
    // One step outside either end of the sizes 1 to 9 that the property test builds, and a
    // negative size.
    for (const int size : {0, -1, 10}) {
        RandomMT random(1);
        EXPECT_THROW(Problem(size, false, random), std::invalid_argument) << size;
    }
}
