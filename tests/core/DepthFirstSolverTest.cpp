#include "core/solver/DepthFirstSolver.h"

#include <gtest/gtest.h>

#include <map>

#include "SolverOracle.h"
#include "core/puzzle/ZemraGenerator.h"
#include "core/solver/SolutionCounter.h"

using namespace Zemra;

namespace {

std::shared_ptr<Problem> Make(int size, int seed, bool mod = false) { return ZemraGenerator(size, seed, mod).Problem(); }

void ExpectSameAsOracle(const std::shared_ptr<Problem>& problem, const std::string& what,
                        std::int64_t budget = 50000000) {
    DepthFirstSolver solver(problem);
    solver.SetStatesBeforeTimeout(budget);
    const bool solved = solver.Solve();
    const SolverOracle::DfsResult expected = SolverOracle::Dfs(*problem, budget).Run();
    EXPECT_EQ(solved, expected.solved) << what;
    EXPECT_EQ(solver.StatesChecked(), expected.statesChecked) << what;
    EXPECT_EQ(solver.FoundNSolutions(), expected.foundN) << what;
    EXPECT_EQ(solver.FountTHESolutionNTimes(), expected.foundTheTimes) << what;
    EXPECT_EQ(solver.FoundTHESolution(), expected.foundThe) << what;
    EXPECT_TRUE(solver.GetSolution() == expected.solution) << what;
}

// Every observable of the whole search, on many puzzles of the small sizes
// (with and without remainder cages), against the plain version that copies
// candidate maps.
TEST(DepthFirstSolverTest, AgreesWithThePlainSearchOnSmallSizes) {
    const std::map<int, int> seedsPerSize = {{4, 120}, {5, 80}, {6, 50}};
    for (const auto& [size, count] : seedsPerSize) {
        for (int seed = 0; seed < 2 * count; seed += 2) {
            const std::string what = std::to_string(size) + "/" + std::to_string(seed);
            ExpectSameAsOracle(Make(size, seed), what);
            ExpectSameAsOracle(Make(size, seed, true), "mod " + what);
        }
    }
}

// The large sizes under a small budget of states: the same values tried in
// the same order up to the budget, and the same stop. Searches that end
// before the budget are compared whole.
TEST(DepthFirstSolverTest, AgreesWithThePlainSearchOnLargeSizesUpToABudget) {
    constexpr std::int64_t kBudget = 8000;
    const std::map<int, int> seedsPerSize = {{7, 24}, {8, 12}, {9, 10}};
    int stoppedByTheBudget = 0, finished = 0;
    for (const auto& [size, count] : seedsPerSize) {
        for (int seed = 0; seed < 2 * count; seed += 2) {
            ExpectSameAsOracle(Make(size, seed), std::to_string(size) + "/" + std::to_string(seed), kBudget);
            DepthFirstSolver probe(Make(size, seed));
            probe.SetStatesBeforeTimeout(kBudget);
            probe.Solve();
            // Past the budget the search tries no further value.
            EXPECT_LE(probe.StatesChecked(), kBudget + 1);
            ++(probe.StatesChecked() == kBudget + 1 ? stoppedByTheBudget : finished);
        }
    }
    EXPECT_GT(stoppedByTheBudget, 0);
    EXPECT_GT(finished, 0);
}

TEST(DepthFirstSolverTest, UniquePuzzleReachedOnce) {
    int checked = 0;
    for (int seed = 0; seed < 200 && checked < 5; seed += 2) {
        auto problem = Make(5, seed);
        if (SolutionCounter(*problem).Count(2).solutions != 1) continue;
        DepthFirstSolver solver(problem);
        if (!solver.Solve()) continue;
        ++checked;
        EXPECT_EQ(solver.FoundNSolutions(), 1);
        EXPECT_EQ(solver.FountTHESolutionNTimes(), 1);
        EXPECT_TRUE(solver.FoundTHESolution());
        EXPECT_EQ(solver.CreateSolution(solver.GetSolution()), problem->TheSolution());
    }
    EXPECT_EQ(checked, 5);
}

TEST(DepthFirstSolverTest, StopsRightAfterTheSecondSolution) {
    int checked = 0;
    for (int seed = 0; seed < 400 && checked < 5; seed += 2) {
        auto problem = Make(4, seed);
        DepthFirstSolver solver(problem);
        solver.Solve();
        if (solver.FoundNSolutions() != 2) continue;
        ++checked;
        const std::int32_t states = solver.StatesChecked();
        EXPECT_TRUE(problem->CheckGrid(solver.GetSolution()));
        // The second solution was met at the last value tried: one value
        // fewer in the budget and the search ends before it.
        DepthFirstSolver shorter(problem);
        shorter.SetStatesBeforeTimeout(states - 2);
        shorter.Solve();
        EXPECT_EQ(shorter.FoundNSolutions(), 1) << seed;
        EXPECT_EQ(shorter.StatesChecked(), states - 1) << seed;
        EXPECT_FALSE(shorter.GetSolution() == solver.GetSolution()) << seed;
    }
    EXPECT_EQ(checked, 5);
}

TEST(DepthFirstSolverTest, GainScoresByKindAndCageSize) {
    // base - 12 * 1.5^(m - 1), truncated: sums and differences from 35,
    // products and quotients from 50; given cells have none.
    const std::map<std::pair<std::string, int>, int> expected = {
        {{"AdditionCage", 2}, 17},       {{"AdditionCage", 3}, 8},       {{"AdditionCage", 4}, -5},
        {{"MultiplicationCage", 2}, 32}, {{"MultiplicationCage", 3}, 23}, {{"MultiplicationCage", 4}, 9},
        {{"SubtractionCage", 2}, 17},    {{"DivisionCage", 2}, 32},      {{"ModuloCage", 2}, 17},
        {{"UnitCage", 1}, 0},
    };
    std::map<std::pair<std::string, int>, int> seen;
    for (int seed = 0; seed < 40; seed += 2) {
        auto problem = Make(6, seed, true);
        DepthFirstSolver solver(problem);
        solver.Solve();
        for (const auto& cage : problem->GetCages()) {
            const auto key = std::make_pair(std::string(cage->GetKindName()), cage->GetNumCells());
            ASSERT_TRUE(expected.count(key)) << key.first << key.second;
            for (int cell : cage->GetCells()) EXPECT_EQ(solver.GainScore(cell), expected.at(key)) << key.first;
            seen[key] = 1;
        }
    }
    EXPECT_EQ(seen.size(), expected.size());
}

}  // namespace
