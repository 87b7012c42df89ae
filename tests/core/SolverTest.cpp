/*
 * Checks the solver behaviour that needs no search: the elapsed-time text, the comparison of two
 * grids, the conversion of a candidate map into rows, and the starting counters and flags. A
 * depth-first solver over a generated 4x4 puzzle is the object under test, and its search is not
 * started here. The fixture puts a fixed clock into the global Services, so time moves just when a
 * test advances it, and resets Services afterwards so that clock and culture do not reach other
 * tests.
 */
#include "core/solver/Solver.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/puzzle/ZemraGenerator.h"
#include "core/services/FixedClock.h"
#include "core/services/FixedCulture.h"
#include "core/services/Services.h"
#include "core/solver/DepthFirstSolver.h"

using namespace Zemra;

namespace {

class SolverBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        Services::Reset();
        clock = std::make_shared<FixedClock>(638000000000000000LL);
        Services::SetTime(clock);
    }
    void TearDown() override { Services::Reset(); }

    std::shared_ptr<FixedClock> clock;
    // Member initialisers run before SetUp, so the solver exists before the fixed clock is
    // installed; the timer calls come later and see it.
    DepthFirstSolver solver{ZemraGenerator(4, 1).Problem()};
};

TEST_F(SolverBaseTest, ElapsedTextBeforeAnyStopIsZero) { EXPECT_EQ(solver.GetElapsedTimeAsString(), "0 seconds."); }

TEST_F(SolverBaseTest, ElapsedTextIsSecondsInTheGeneralFormOfTheCulture) {
    struct Case {
        std::int64_t ticks;
        const char* separator;
        const char* text;
    };
    // Ten million ticks make one second, and the text keeps seven significant digits: 123456789012
    // ticks are 12345.6789012 s, shown as 12345.68.
    const Case cases[] = {
        {10000000, ".", "1 seconds."},          {12500000, ".", "1.25 seconds."},
        {12500000, ",", "1,25 seconds."},       {1, ".", "1E-07 seconds."},
        {3330000, ".", "0.333 seconds."},       {123456789012LL, ".", "12345.68 seconds."},
        {1000000000000000LL, ".", "1E+08 seconds."},
    };
    for (const Case& c : cases) {
        Services::SetCulture(std::make_shared<FixedCulture>("xx", c.separator));
        solver.StartTimer();
        clock->Advance(c.ticks);
        solver.StopTimer();
        EXPECT_EQ(solver.GetElapsedTime(), c.ticks);
        EXPECT_EQ(solver.GetElapsedTimeAsString(), c.text) << c.ticks;
    }
}

TEST_F(SolverBaseTest, VerifySolutionFailsOnAnySingleDifference) {
    const RowList& generated = solver.GetProblem()->TheSolution();
    EXPECT_TRUE(solver.VerifySolution(generated, generated));
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            RowList changed = generated;
            // Maps 1, 2, 3, 4 to 2, 3, 4, 1: a different value that is still in range.
            changed[r][c] = changed[r][c] % 4 + 1;
            EXPECT_FALSE(solver.VerifySolution(changed, generated)) << r << "," << c;
            EXPECT_FALSE(solver.VerifySolution(generated, changed)) << r << "," << c;
        }
    }
    EXPECT_FALSE(solver.VerifySolution(RowList(2, std::vector<int>(4, 1)), generated));
}

TEST_F(SolverBaseTest, CreateSolutionPutsCellRowTimesNPlusColumnAtRowAndColumn) {
    const RowList& generated = solver.GetProblem()->TheSolution();
    EXPECT_EQ(solver.CreateSolution(CandidateMap::FromRows(generated)), generated);

    CandidateMap partial(16);
    // Cell 6 is 1 * 4 + 2, hence row 1, column 2.
    partial[6].Add(3);
    partial[6].Add(2);  // the first value counts
    const RowList rows = solver.CreateSolution(partial);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1][2], 3);
    EXPECT_EQ(rows[0][0], 0);  // an empty set gives 0
    EXPECT_EQ(solver.CreateSolution(CandidateMap()), RowList(4, std::vector<int>(4, 0)));
}

TEST_F(SolverBaseTest, FreshSolverFlags) {
    EXPECT_EQ(solver.FoundNSolutions(), 0);
    EXPECT_EQ(solver.FountTHESolutionNTimes(), 0);
    EXPECT_FALSE(solver.FoundTHESolution());
    EXPECT_TRUE(solver.OutputString());
    EXPECT_EQ(solver.StatesBeforeTimeout(), 50000000);  // the depth-first solver's own budget
}

}  // namespace
