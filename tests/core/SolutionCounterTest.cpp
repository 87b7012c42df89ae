/*
 * Checks SolutionCounter against two independent counts, an enumeration from SolverOracle and
 * HalvaneSolver's search, and against known numbers of Latin squares. A count carries two results,
 * the solutions found and whether the search ran to its end, and the tests read them together: a
 * number is exact only when complete is true. Generated puzzles use even seeds, with and without
 * the mod option.
 */
#include "core/solver/SolutionCounter.h"

#include <gtest/gtest.h>

#include "SolverOracle.h"
#include "core/puzzle/ZemraGenerator.h"
#include "core/solver/HalvaneSolver.h"

using namespace Zemra;

namespace {

// The generator is a temporary; the returned shared pointer keeps the puzzle alive after it.
std::shared_ptr<Problem> Make(int size, int seed, bool mod = false) { return ZemraGenerator(size, seed, mod).Problem(); }

// Collects the digits of row i and column i as bits. For n = 4 the full mask is 15 << 1 = 30, bits
// 1 to 4; four cells can fill four bits only if no digit repeats.
bool IsLatin(const std::vector<int>& cells, int n) {
    for (int i = 0; i < n; ++i) {
        unsigned row = 0, column = 0;
        for (int j = 0; j < n; ++j) {
            row |= 1u << cells[i * n + j];
            column |= 1u << cells[j * n + i];
        }
        if (row != ((1u << n) - 1u) << 1 || column != row) return false;
    }
    return true;
}

// Exact counts against an enumeration of the Latin squares of order 4, 5
// and 6 that tests each cage with its own satisfaction test.
TEST(SolutionCounterTest, CountsAgreeWithAnEnumerationOfLatinSquares) {
    for (int size : {4, 5, 6}) {
        const int seeds = size == 4 ? 150 : size == 5 ? 40 : 20;
        for (int seed = 0; seed < 2 * seeds; seed += 2) {
            for (bool mod : {false, true}) {
                auto problem = Make(size, seed, mod);
                const auto result = SolutionCounter(*problem).Count(1000000);
                // Rules out that the limit cut the count, which would make the comparison below
                // meaningless.
                EXPECT_TRUE(result.complete);
                EXPECT_EQ(result.solutions, SolverOracle::CountPassingLatinSquares(*problem))
                    << size << "/" << seed << (mod ? " mod" : "");
            }
        }
    }
}

// Against the line-combination search: every solution for orders 4 and 5,
// up to two for order 6.
TEST(SolutionCounterTest, CountsAgreeWithTheLineCombinationSearch) {
    for (int size : {4, 5, 6}) {
        const int seeds = size == 4 ? 150 : size == 5 ? 60 : 20;
        for (int seed = 0; seed < 2 * seeds; seed += 2) {
            auto problem = Make(size, seed, seed % 8 == 0);
            HalvaneSolver search(problem);
            if (size == 4) search.CheckAllCombinations4();
            if (size == 5) search.CheckAllCombinations5();
            if (size == 6) search.CheckAllCombinations6(0, 720, search.WorkerGrid(1), search.WorkerLines(1));
            // For order 6 the search stops at two solutions, so the counter gets the same limit.
            const std::int64_t limit = size == 6 ? 2 : 1000000;
            const auto result = SolutionCounter(*problem).Count(limit);
            const std::string what = std::to_string(size) + "/" + std::to_string(seed);
            EXPECT_EQ(result.solutions, search.FoundASolution()) << what;
            // Reaching the limit counts as incomplete, even if no further solution exists.
            EXPECT_EQ(result.complete, search.FoundASolution() < limit) << what;
        }
    }
}

TEST(SolutionCounterTest, CageFreeSquaresCountAllLatinSquares) {
    // Pairs of order and number of Latin squares; the limit of 1000000 lies above the largest,
    // 161280.
    const std::pair<int, std::int64_t> known[] = {{1, 1}, {2, 2}, {3, 12}, {4, 576}, {5, 161280}};
    for (const auto& [n, squares] : known) {
        const auto all = SolutionCounter(CageTable(n)).Count(1000000);
        EXPECT_EQ(all.solutions, squares) << n;
        EXPECT_TRUE(all.complete);
    }
    CageTable given(4);
    given.AddCage(CageTable::Rule::Given, 3, {5});
    // Renaming digits maps Latin squares onto each other, so each of the four digits stands in
    // cell 5 equally often: 576 / 4 = 144.
    EXPECT_EQ(SolutionCounter(given).Count(1000).solutions, 576 / 4);
    CageTable never(4);
    never.AddCage(CageTable::Rule::Never, 0, {0});
    EXPECT_EQ(SolutionCounter(never).Count(10).solutions, 0);
}

TEST(SolutionCounterTest, LimitStopsTheCount) {
    const auto limited = SolutionCounter(CageTable(4)).Count(5);
    EXPECT_EQ(limited.solutions, 5);
    EXPECT_FALSE(limited.complete);
    const auto one = SolutionCounter(CageTable(4)).Count(0);  // taken as 1
    EXPECT_EQ(one.solutions, 1);
    EXPECT_FALSE(one.complete);
}

// Large sizes: the solution found satisfies every cage and is Latin; a
// puzzle counted unique has the generated solution as its one solution.
TEST(SolutionCounterTest, SolutionsOfLargePuzzlesAreRealOnes) {
    for (int size = 6; size <= 9; ++size) {
        for (int seed = 0; seed < 20; seed += 2) {
            auto problem = Make(size, seed);
            SolutionCounter counter(*problem);
            const auto result = counter.Count(2);
            ASSERT_GE(result.solutions, 1) << size << "/" << seed;  // the generated solution exists
            const std::vector<int>& first = counter.FirstSolution();
            ASSERT_EQ(first.size(), static_cast<std::size_t>(size * size));
            EXPECT_TRUE(IsLatin(first, size));
            // CheckGrid takes candidates, so each cell gets its one digit as its only candidate.
            CandidateMap map(size * size);
            for (int k = 0; k < size * size; ++k) map[k].Add(first[k]);
            EXPECT_TRUE(problem->CheckGrid(map));
            // With a second solution the first one found may be a different square, so the
            // comparison holds only for a unique puzzle.
            if (result.complete && result.solutions == 1) {
                EXPECT_EQ(first, problem->GetSolution());
            }
        }
    }
}

// The size is refused during construction, before any count starts.
TEST(SolutionCounterTest, RejectsSizesBeyondNine) { EXPECT_THROW(SolutionCounter(CageTable(10)), std::out_of_range); }

}  // namespace
