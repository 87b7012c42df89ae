/*
 * Tests an exhaustive search that builds Latin squares row by row from a table of permutations and
 * checks them against a puzzle. Sizes 4 and 5 are compared with a plain enumeration, size 6 with
 * known counts. For size 6 a worker takes a half-open range of first rows and a grid and line list
 * of its own, while the counters and the recorded solution are shared through the solver. Two
 * passing squares end the search early, so the tests pick puzzles by their number of solutions: a
 * unique one forces a full run.
 */
#include "core/solver/HalvaneSolver.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "SolverOracle.h"
#include "core/puzzle/ZemraGenerator.h"
#include "core/solver/SolutionCounter.h"

using namespace Zemra;

namespace {

// The generator is a temporary; the shared pointer keeps its problem alive after it is gone.
std::shared_ptr<Problem> Make(int size, int seed, bool mod = false) { return ZemraGenerator(size, seed, mod).Problem(); }

// The first even seed from `from` whose puzzle has `solutions` solutions
// (at least that many when atLeast).
int SeedWith(int size, std::int64_t solutions, bool atLeast = false, int from = 0) {
    // The loop has no upper end, so a request that no seed meets would hang the test.
    for (int seed = from;; seed += 2) {
        // Counting one past the wanted number separates exact from more: for one solution it asks
        // for up to 2, and a result of 2 rules the seed out.
        const auto found = SolutionCounter(*Make(size, seed)).Count(solutions + 1).solutions;
        if (atLeast ? found >= solutions : found == solutions) return seed;
    }
}

// Renaming the numbers turns the squares under one first row into those under another, so each of
// the 720 first rows heads equally many.
constexpr std::int64_t kSquaresPerFirstRow6 = 1128960;  // 812,851,200 / 720

TEST(HalvaneSolverTest, LineTableHoldsEveryPermutationInLexicographicOrder) {
    for (int size : {4, 5, 6}) {
        HalvaneSolver solver(Make(size, 2));
        const RowList& lines = solver.Lines();
        // These are 4!, 5! and 6!.
        ASSERT_EQ(lines.size(), size == 4 ? 24u : size == 5 ? 120u : 720u);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_TRUE(HalvaneSolver::CheckIfValid(lines[i]));
            if (i > 0) {
                // Strictly rising lines cannot repeat. Together with the validity check and the
                // count above, this proves that no permutation is absent.
                EXPECT_LT(lines[i - 1], lines[i]);
            }
        }
        // The separate line lists for workers are filled for size 6 and stay empty for the smaller
        // sizes.
        EXPECT_EQ(solver.WorkerLines(1).size(), size == 6 ? 720u : 0u);
    }
    HalvaneSolver four(Make(4, 2));
    EXPECT_EQ(four.Lines()[0], (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(four.Lines()[1], (std::vector<int>{1, 2, 4, 3}));
    EXPECT_EQ(four.Lines()[2], (std::vector<int>{1, 3, 2, 4}));
    EXPECT_EQ(four.Lines().back(), (std::vector<int>{4, 3, 2, 1}));
}

TEST(HalvaneSolverTest, CheckIfValid) {
    // A list is valid when it holds each number from 1 to its length once. In {1, 2, 3, 5} the 5
    // exceeds the length 4, and an empty list has nothing to violate.
    const std::pair<std::vector<int>, bool> cases[] = {
        {{1, 2, 3, 4}, true}, {{4, 3, 1, 2}, true}, {{1, 1, 3, 4}, false},
        {{1, 2, 3, 5}, false}, {{0, 1, 2, 3}, false}, {{}, true},
    };
    for (const auto& [list, valid] : cases) EXPECT_EQ(HalvaneSolver::CheckIfValid(list), valid);
}

TEST(HalvaneSolverTest, OnlySizesFourToSix) {
    for (int size : {7, 8, 9}) EXPECT_THROW(HalvaneSolver(Make(size, 2)), std::out_of_range) << size;
}

// Every observable of the order-4 and order-5 searches against a plain
// enumeration of all Latin squares that tests each one with the problem's
// own grid check.
TEST(HalvaneSolverTest, AgreesWithTheEnumerationOfAllLatinSquares) {
    for (int size : {4, 5}) {
        // There are 576 Latin squares of order 4 but 161280 of order 5, so one seed of size 5
        // costs far more.
        const int seeds = size == 4 ? 100 : 16;
        for (int seed = 0; seed < 2 * seeds; seed += 2) {
            // Seeds are even, so the remainder is 0 for every third one: 0, 6, 12 and so on use
            // the mod variant.
            auto problem = Make(size, seed, seed % 6 == 0);
            HalvaneSolver solver(problem);
            const bool found = size == 4 ? solver.CheckAllCombinations4() : solver.CheckAllCombinations5();
            const auto expected = SolverOracle::AllLatinSquares(*problem);
            const std::string what = std::to_string(size) + "/" + std::to_string(seed);
            EXPECT_EQ(found, expected.found > 0) << what;
            EXPECT_EQ(solver.FoundASolution(), expected.found) << what;
            EXPECT_EQ(solver.FoundTHESolutionNTimes(), expected.foundTheTimes) << what;
            EXPECT_EQ(solver.FoundTHESolution(), expected.foundThe) << what;
            EXPECT_EQ(solver.StatesChecked(), expected.statesChecked) << what;
            EXPECT_TRUE(solver.GetSolution() == expected.solution) << what;
            EXPECT_EQ(solver.GetMatrixOutputString(), expected.lastSquare) << what;
        }
    }
}

TEST(HalvaneSolverTest, UniqueFourByFour) {
    auto problem = Make(4, SeedWith(4, 1));
    HalvaneSolver solver(problem);
    // The counter starts at -1, so a full search reads one less than the number of squares: 576
    // squares of order 4 give the 575 below.
    EXPECT_EQ(solver.StatesChecked(), -1);
    EXPECT_TRUE(solver.GetSolution().Empty());
    EXPECT_TRUE(solver.CheckAllCombinations4());
    EXPECT_EQ(solver.FoundASolution(), 1);
    EXPECT_TRUE(solver.FoundTHESolution());
    EXPECT_EQ(solver.FoundTHESolutionNTimes(), 1);
    EXPECT_EQ(solver.StatesChecked(), 575);
    EXPECT_EQ(solver.CreateSolution(solver.GetSolution()), problem->TheSolution());
    EXPECT_FALSE(solver.CheckAllCombinations5());  // not this size's search
}

TEST(HalvaneSolverTest, SixBySixOnOneThreadStopsAtTheSecondPassingSquare) {
    // At least three solutions leave one beyond the second, so the search has something to stop
    // short of.
    auto problem = Make(6, SeedWith(6, 3, true));
    HalvaneSolver solver(problem);
    EXPECT_TRUE(solver.CheckAllCombinations6(0, 720, solver.WorkerGrid(3), solver.WorkerLines(3)));
    EXPECT_EQ(solver.FoundASolution(), 2);
    // A full run would read 812851200 - 1, so a smaller value proves the early stop.
    EXPECT_LT(solver.StatesChecked(), 812851199);
    EXPECT_TRUE(problem->CheckGrid(solver.GetSolution()));
    // The matrix holds the square the search stopped at: the second one.
    EXPECT_TRUE(CandidateMap::FromRows([&] {
                    RowList rows(6, std::vector<int>(6));
                    for (int r = 0; r < 6; ++r)
                        for (int c = 0; c < 6; ++c) rows[r][c] = solver.WorkerGrid(3)(r, c);
                    return rows;
                }()) == solver.GetSolution());
}

// Once two passing squares are known, a worker ends at its next complete
// square without counting or recording it; its matrix holds that square.
TEST(HalvaneSolverTest, AWorkerStartedAfterTwoPassingSquaresEndsAtItsFirstSquare) {
    auto problem = Make(6, SeedWith(6, 2, true));
    HalvaneSolver solver(problem);
    // This first run brings the shared count to two, the state in which the later workers have to
    // start.
    solver.CheckAllCombinations6(0, 720, solver.WorkerGrid(1), solver.WorkerLines(1));
    ASSERT_EQ(solver.FoundASolution(), 2);
    const std::int64_t states = solver.StatesChecked();
    const CandidateMap kept = solver.GetSolution();
    // The first, a middle and the last of the 720 first rows; from 719 the range holds a single
    // row.
    for (int first : {0, 300, 719}) {
        EXPECT_TRUE(solver.CheckAllCombinations6(first, 720, solver.WorkerGrid(2), solver.WorkerLines(2)));
        EXPECT_EQ(solver.StatesChecked(), states);
        EXPECT_EQ(solver.FoundASolution(), 2);
        EXPECT_TRUE(solver.GetSolution() == kept);
        // The first square of the range: its first row, then each row the
        // first line of the table that fits the rows above.
        RowList square = {solver.Lines()[first]};
        // Taking the first line that fits needs no step back, because a Latin rectangle can be
        // extended by another row until it is a full square. Some line therefore fits in each pass
        // and the loop ends.
        while (square.size() < 6) {
            for (const auto& line : solver.Lines()) {
                bool fits = true;
                for (const auto& row : square)
                    for (int c = 0; c < 6; ++c) fits = fits && row[c] != line[c];
                if (fits) {
                    square.push_back(line);
                    break;
                }
            }
        }
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 6; ++c) EXPECT_EQ(solver.WorkerGrid(2)(r, c), square[r][c]) << first;
    }
}

TEST(HalvaneSolverTest, SixBySixRangesCountEverySquareOfTheirFirstRows) {
    // With a single solution the stop at two is out of reach, so each range is counted in full.
    auto problem = Make(6, SeedWith(6, 1));
    HalvaneSolver solver(problem);
    solver.CheckAllCombinations6(100, 103, solver.WorkerGrid(1), solver.WorkerLines(1));
    // Three first rows give 3 * 1128960 - 1 = 3386879.
    EXPECT_EQ(solver.StatesChecked(), -1 + 3 * kSquaresPerFirstRow6);
    // Ranges are clamped to the list and an empty one examines nothing.
    solver.CheckAllCombinations6(719, 5000, solver.WorkerGrid(2), solver.WorkerLines(2));
    // The end 5000 is cut to 720, which leaves row 719 alone: one more block, added to the count
    // of the earlier call.
    EXPECT_EQ(solver.StatesChecked(), -1 + 4 * kSquaresPerFirstRow6);
    solver.CheckAllCombinations6(300, 300, solver.WorkerGrid(2), solver.WorkerLines(2));
    EXPECT_EQ(solver.StatesChecked(), -1 + 4 * kSquaresPerFirstRow6);
}

// Run under ThreadSanitizer: three workers on one solver.
TEST(HalvaneSolverThreadTest, ThreeWorkersOnSmallRangesAgreeWithOneThread) {
    for (int seed : {SeedWith(6, 1), SeedWith(6, 2)}) {
        auto problem = Make(6, seed);
        const int ranges[3][2] = {{0, 3}, {240, 243}, {480, 483}};
        // Runs the same three ranges one after another, as the reference for the threaded run.
        HalvaneSolver sequential(problem);
        for (int w = 0; w < 3; ++w)
            sequential.CheckAllCombinations6(ranges[w][0], ranges[w][1], sequential.WorkerGrid(w + 1),
                                             sequential.WorkerLines(w + 1));
        HalvaneSolver threaded(problem);
        {
            // Each jthread joins when the enclosing block ends, so both have finished before the
            // results are read below. The third range runs on the calling thread.
            std::jthread a([&] { threaded.CheckAllCombinations6(0, 3, threaded.WorkerGrid(1), threaded.WorkerLines(1)); });
            std::jthread b([&] {
                threaded.CheckAllCombinations6(240, 243, threaded.WorkerGrid(2), threaded.WorkerLines(2));
            });
            threaded.CheckAllCombinations6(480, 483, threaded.WorkerGrid(3), threaded.WorkerLines(3));
        }
        // The ranges do not overlap and the puzzle has at most two solutions, so no timing of the
        // workers can record more squares than the sequential run.
        EXPECT_EQ(threaded.FoundASolution(), sequential.FoundASolution());
        EXPECT_EQ(threaded.FoundTHESolutionNTimes(), sequential.FoundTHESolutionNTimes());
        // After a second passing square the workers stop at moments that depend on timing, so the
        // number of examined squares can be compared just for full runs.
        if (sequential.FoundASolution() < 2) {
            EXPECT_EQ(threaded.StatesChecked(), sequential.StatesChecked());
        }
    }
}

TEST(HalvaneSolverThreadTest, DispatchOfAUniqueSixBySixExaminesEverySquare) {
    const int seed = SeedWith(6, 1);
    ZemraGenerator generator(6, seed);
    bool success = false;
    generator.SolveProblem(1, success);
    // Stops the test on a null pointer before the checks below dereference it.
    ASSERT_TRUE(generator.HalvaneSolver);
    EXPECT_TRUE(success);
    // The dispatch must divide all 720 first rows without gap or overlap: a row left out or
    // searched twice would shift this total by 1128960.
    EXPECT_EQ(generator.HalvaneSolver->StatesChecked(), 812851199);
    EXPECT_EQ(generator.HalvaneSolver->FoundASolution(), 1);
    EXPECT_TRUE(generator.HalvaneSolver->FoundTHESolution());
    EXPECT_EQ(generator.HalvaneSolver->CreateSolution(generator.Solution()), generator.Problem()->TheSolution());
}

TEST(HalvaneSolverThreadTest, DispatchStopsTheWorkersAfterTwoPassingSquares) {
    // With four or more solutions, workers that ignored the stop would record at least four
    // squares and break the upper bound of three.
    ZemraGenerator generator(6, SeedWith(6, 4, true));
    bool success = false;
    generator.SolveProblem(1, success);
    EXPECT_TRUE(success);
    // Two workers may each record a square in the same moment.
    EXPECT_GE(generator.HalvaneSolver->FoundASolution(), 2);
    EXPECT_LE(generator.HalvaneSolver->FoundASolution(), 3);
    EXPECT_LT(generator.HalvaneSolver->StatesChecked(), 812851199);
    EXPECT_TRUE(generator.Problem()->CheckGrid(generator.Solution()));
}

}  // namespace
