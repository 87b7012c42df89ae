#include "core/solver/BruteForceSolver.h"

#include <gtest/gtest.h>

#include "SolverOracle.h"
#include "core/puzzle/ZemraGenerator.h"

using namespace Zemra;

namespace {

std::shared_ptr<Problem> Make(int size, int seed, bool mod = false) { return ZemraGenerator(size, seed, mod).Problem(); }

RowList Cyclic(int n) {
    RowList rows(n, std::vector<int>(n));
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) rows[i][j] = (i + j) % n + 1;
    return rows;
}

TEST(BruteForceSolverTest, AgreesWithThePlainSearch) {
    for (int size = 4; size <= 5; ++size) {
        for (int seed = 0; seed < 120; seed += 2) {
            for (bool wait : {true, false}) {
                auto problem = Make(size, seed, seed % 4 == 0);
                BruteForceSolver solver(problem);
                solver.SetWaitUntilTimeout(wait);
                const bool solved = solver.Solve();
                const auto expected = SolverOracle::BruteForce(*problem, wait);
                const std::string what = std::to_string(size) + "/" + std::to_string(seed) + (wait ? " wait" : "");
                EXPECT_EQ(solved, expected.solved) << what;
                EXPECT_EQ(solver.StatesChecked(), expected.statesChecked) << what;
                EXPECT_EQ(solver.FoundTHESolutionNTimes(), expected.foundTheTimes) << what;
                EXPECT_EQ(solver.FoundTHESolution(), expected.foundThe) << what;
                // A square is kept only when it ended the search; reaching
                // the generated solution and going on keeps none.
                if (wait && expected.foundThe) {
                    EXPECT_TRUE(solver.GetSolution().Empty()) << what;
                } else {
                    EXPECT_TRUE(solver.GetSolution() == expected.solution) << what;
                }
            }
        }
    }
}

TEST(BruteForceSolverTest, FirstSquareIsTheCyclicSquareAndItsText) {
    BruteForceSolver solver(Make(4, 1));
    EXPECT_FALSE(solver.OutputString());
    EXPECT_EQ(solver.StatesChecked(), -1);
    EXPECT_EQ(solver.StatesBeforeTimeout(), 995500000000LL);
    solver.SetOutputString(true);
    solver.SetStatesBeforeTimeout(0);  // ends the search after the first square
    solver.Solve();
    EXPECT_EQ(solver.StatesChecked(), 1);
    EXPECT_EQ(solver.Output(), "1234\n2341\n3412\n4123\n\n");
}

TEST(BruteForceSolverTest, GeneratedCyclicSquareIsReachedAtTheFirstSquare) {
    int seed = 0;
    while (Make(4, seed)->TheSolution() != Cyclic(4)) seed += 2;
    auto problem = Make(4, seed);

    BruteForceSolver once(problem);
    once.SetWaitUntilTimeout(false);
    EXPECT_TRUE(once.Solve());
    EXPECT_EQ(once.StatesChecked(), 1);
    EXPECT_TRUE(once.FoundTHESolution());
    EXPECT_EQ(once.FoundTHESolutionNTimes(), 1);
    EXPECT_EQ(once.CreateSolution(once.GetSolution()), Cyclic(4));

    BruteForceSolver all(problem);
    const bool solved = all.Solve();
    if (all.FoundTHESolution()) {
        // Only the generated solution passes: every reordering is tried.
        EXPECT_TRUE(solved);
        EXPECT_EQ(all.StatesChecked(), 576);
        EXPECT_TRUE(all.GetSolution().Empty());
        EXPECT_GE(all.FoundTHESolutionNTimes(), 1);
    }
}

TEST(BruteForceSolverTest, FullRunCountsEveryReordering) {
    for (int size : {4, 5, 6}) {
        int seed = 0;
        for (;; seed += 2) {
            BruteForceSolver probe(Make(size, seed));
            if (probe.Solve() && probe.GetSolution().Empty()) break;
        }
        BruteForceSolver solver(Make(size, seed));
        solver.SetStop(true);  // a stale request: cleared when the search starts
        EXPECT_TRUE(solver.Solve());
        EXPECT_FALSE(solver.Stop());
        const std::int64_t factorial = size == 4 ? 24 : size == 5 ? 120 : 720;
        EXPECT_EQ(solver.StatesChecked(), factorial * factorial) << size;
        EXPECT_TRUE(solver.FoundTHESolution());
    }
}

TEST(BruteForceSolverTest, NextPermutationIsLexicographic) {
    std::vector<int> p = {1, 2, 3};
    std::vector<std::vector<int>> seen = {p};
    while (BruteForceSolver::NextPermutation(p)) seen.push_back(p);
    const std::vector<std::vector<int>> expected = {{1, 2, 3}, {1, 3, 2}, {2, 1, 3}, {2, 3, 1}, {3, 1, 2}, {3, 2, 1}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(p, (std::vector<int>{3, 2, 1}));  // unchanged after the last
    std::vector<int> empty;
    EXPECT_FALSE(BruteForceSolver::NextPermutation(empty));
}

}  // namespace
