/*
 * Tests ZemraGenerator::SolveProblem, which picks a solver by code, runs it, and hands back the
 * elapsed time as text and the outcome through its bool argument. The solver that ran stays
 * reachable through the generator, and so does its solution, which lets the tests compare the
 * generator's results with the solver's own. A fixed clock in Services makes the elapsed time
 * predictable.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/puzzle/ZemraGenerator.h"
#include "core/services/FixedClock.h"
#include "core/services/Services.h"
#include "core/solver/BruteForceSolver.h"
#include "core/solver/DepthFirstSolver.h"
#include "core/solver/HalvaneSolver.h"
#include "core/solver/SolutionCounter.h"

using namespace Zemra;

namespace {

class SolveProblemTest : public ::testing::Test {
protected:
    void SetUp() override { Services::SetTime(std::make_shared<FixedClock>(5)); }
    void TearDown() override { Services::Reset(); }
};

TEST_F(SolveProblemTest, CodesChooseTheSolver) {
    struct Case {
        int code;
        const char* solver;
    };
    // 0 and 1 choose their own solver; 2 and the codes outside the range, -1 and 99, choose the
    // depth-first search.
    const Case cases[] = {{0, "brute"}, {1, "lines"}, {2, "dfs"}, {-1, "dfs"}, {99, "dfs"}};
    for (const Case& c : cases) {
        // A new generator for each code, so a solver found afterwards comes from this run.
        ZemraGenerator generator(4, 8);
        EXPECT_TRUE(generator.Solution().Empty());
        bool success = false;
        // The clock stands still, so every run takes no time.
        EXPECT_EQ(generator.SolveProblem(c.code, success), "0 seconds.");
        EXPECT_EQ(static_cast<bool>(generator.BruteForceSolver), std::string(c.solver) == "brute") << c.code;
        EXPECT_EQ(static_cast<bool>(generator.HalvaneSolver), std::string(c.solver) == "lines") << c.code;
        EXPECT_EQ(static_cast<bool>(generator.DfsSolver), std::string(c.solver) == "dfs") << c.code;
        EXPECT_TRUE(success) << c.code;
    }
}

TEST_F(SolveProblemTest, ResultsAreThoseOfTheSolverThatRan) {
    for (int seed = 0; seed < 40; seed += 2) {
        // One generator runs all three solvers in turn, so each run must replace the solution left
        // by the one before.
        ZemraGenerator generator(5, seed);
        bool success = false;
        generator.SolveProblem(2, success);
        EXPECT_EQ(success, DepthFirstSolver(generator.Problem()).Solve());
        EXPECT_TRUE(generator.Solution() == generator.DfsSolver->GetSolution());

        generator.SolveProblem(1, success);
        EXPECT_EQ(success, generator.HalvaneSolver->FoundASolution() > 0);
        EXPECT_TRUE(generator.Solution() == generator.HalvaneSolver->GetSolution());
        EXPECT_EQ(generator.HalvaneSolver->FoundASolution(), SolutionCounter(*generator.Problem()).Count(1000).solutions);

        generator.SolveProblem(0, success);
        EXPECT_TRUE(success);  // the generated solution is always a reordering of the cyclic square
        // When brute force ends on the generated square the solution stays empty although success
        // is true; otherwise it holds another square, which must satisfy the cages.
        if (generator.BruteForceSolver->FoundTHESolution()) {
            EXPECT_TRUE(generator.Solution().Empty()) << seed;
        } else {
            EXPECT_TRUE(generator.Problem()->CheckGrid(generator.Solution())) << seed;
        }
    }
}

TEST_F(SolveProblemTest, ElapsedTextIsTheSolversOwn) {
    // Drops the fixed clock, so the time text is no longer known beforehand and is compared with
    // the solver's.
    Services::Reset();
    ZemraGenerator generator(6, 4);
    bool success = false;
    const std::string text = generator.SolveProblem(0, success);
    EXPECT_EQ(text, generator.BruteForceSolver->GetElapsedTimeAsString());
    EXPECT_TRUE(text.ends_with(" seconds."));
}

TEST_F(SolveProblemTest, LineCombinationsOnALargerSizeFailWithoutTouchingTheResults) {
    ZemraGenerator generator(7, 2);
    bool success = false;
    generator.SolveProblem(2, success);
    // A copy, taken so that the state after the exception can be compared with it.
    const CandidateMap before = generator.Solution();
    // Starts as the opposite of the last outcome, so copying that outcome into it would be
    // noticed.
    bool untouched = !success;
    EXPECT_THROW(generator.SolveProblem(1, untouched), std::out_of_range);
    EXPECT_EQ(untouched, !success);
    EXPECT_FALSE(generator.HalvaneSolver);
    EXPECT_TRUE(generator.Solution() == before);
}

}  // namespace
