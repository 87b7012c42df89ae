// The solvers' deadline: a search past it stops and SolveProblem throws,
// leaving the result as it was; a search that ends before the first look at
// the clock, or before the deadline, gives the result it gives without one.
#include <gtest/gtest.h>

#include <chrono>

#include "core/puzzle/ZemraGenerator.h"
#include "core/solver/BruteForceSolver.h"
#include "core/solver/DepthFirstSolver.h"
#include "core/solver/HalvaneSolver.h"
#include "core/solver/SearchTimedOut.h"

using namespace Zemra;

namespace {

using Clock = std::chrono::steady_clock;

const Solver* SolverOf(const ZemraGenerator& generator, int algorithm) {
    if (algorithm == 0) return generator.BruteForceSolver.get();
    if (algorithm == 1) return generator.HalvaneSolver.get();
    return generator.DfsSolver.get();
}

// Long searches: a brute force over 7x7 squares, the three-worker 6x6 line
// search, and a 9x9 depth-first search of millions of states.
struct LongSearch {
    int size;
    int seed;
    int algorithm;
};
constexpr LongSearch kLongSearches[] = {{7, 1, 0}, {6, 1, 1}, {9, 2, 2}};

TEST(SearchDeadlineTest, ASearchPastItsDeadlineStopsAndLeavesTheResultAlone) {
    for (const LongSearch& s : kLongSearches) {
        ZemraGenerator generator(s.size, s.seed);
        generator.SetSolveDeadline(Clock::now() - std::chrono::seconds(1));
        bool success = true;
        EXPECT_THROW(generator.SolveProblem(s.algorithm, success), SearchTimedOut) << s.algorithm;
        EXPECT_TRUE(success) << "success was written, algorithm " << s.algorithm;
        EXPECT_TRUE(generator.Solution().Empty()) << s.algorithm;
        const Solver* solver = SolverOf(generator, s.algorithm);
        ASSERT_NE(solver, nullptr) << s.algorithm;
        EXPECT_TRUE(solver->TimedOut()) << s.algorithm;
    }
}

TEST(SearchDeadlineTest, ADeadlineNotReachedChangesNothing) {
    // A search too short to look at the clock even once, past deadline or
    // not, and searches that end well before a distant deadline.
    const struct {
        int size;
        int seed;
        int algorithm;
        Clock::duration fromNow;
    } cases[] = {
        {4, 8, 2, -std::chrono::seconds(1)}, {4, 1, 0, -std::chrono::seconds(1)},
        {5, 3, 2, std::chrono::hours(1)},    {5, 3, 1, std::chrono::hours(1)},
        {6, 1, 1, std::chrono::hours(1)},    {6, 4, 0, std::chrono::hours(1)},
    };
    for (const auto& c : cases) {
        ZemraGenerator plain(c.size, c.seed), limited(c.size, c.seed);
        limited.SetSolveDeadline(Clock::now() + c.fromNow);
        bool plainSuccess = false, limitedSuccess = false;
        plain.SolveProblem(c.algorithm, plainSuccess);
        ASSERT_NO_THROW(limited.SolveProblem(c.algorithm, limitedSuccess)) << c.size << " " << c.algorithm;
        EXPECT_EQ(limitedSuccess, plainSuccess) << c.size << " " << c.algorithm;
        EXPECT_EQ(limited.Solution().Count(), plain.Solution().Count()) << c.size << " " << c.algorithm;
        for (int k = 0; k < plain.Solution().Count(); ++k)
            EXPECT_EQ(limited.Solution().ValueAt(k), plain.Solution().ValueAt(k)) << c.size << " " << c.algorithm;
        EXPECT_FALSE(SolverOf(limited, c.algorithm)->TimedOut());
        const auto states = [&](const ZemraGenerator& g) -> std::int64_t {
            if (c.algorithm == 0) return g.BruteForceSolver->StatesChecked();
            if (c.algorithm == 1) return g.HalvaneSolver->StatesChecked();
            return g.DfsSolver->StatesChecked();
        };
        EXPECT_EQ(states(limited), states(plain)) << c.size << " " << c.algorithm;
    }
}

}  // namespace
