#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "core/catalogue/DifficultyGrader.h"
#include "core/puzzle/ZemraGenerator.h"
#include "core/solver/CageTable.h"
#include "core/solver/SolutionCounter.h"

using Zemra::CageTable;
using Zemra::DifficultyGrader;

namespace {

// A 4x4 Latin square by cell id.
const std::vector<int> kSquare{1, 2, 3, 4, 3, 4, 1, 2, 2, 1, 4, 3, 4, 3, 2, 1};

// Every cell its own given, except the cells listed.
CageTable GivensExcept(const std::vector<int>& open) {
    CageTable table(4);
    for (int cell = 0; cell < 16; ++cell) {
        bool skip = false;
        for (int o : open) skip = skip || o == cell;
        if (!skip) table.AddCage(CageTable::Rule::Given, kSquare[cell], {cell});
    }
    return table;
}

}  // namespace

namespace {

// A cage that ties an open cell to a given one: cells 0 (value 1) and 4
// (value 3) summing to 4.
CageTable RectangleWithSumCage() {
    CageTable table = GivensExcept({0, 1, 8, 9});
    table.AddCage(CageTable::Rule::Sum, 4, {0, 4});
    return table;
}

}  // namespace

TEST(DifficultyGraderTest, ScoresTheStepsEachKindOfReasoningTook) {
    struct Case {
        const char* what;
        CageTable table;
        int score;
        int simple;
        int guesses;
    } cases[] = {
        // The cage step places every given in the first sweep.
        {"all given", GivensExcept({}), 1, 1, 0},
        // The second sweep fills the one open cell from its row.
        {"one open cell", GivensExcept({5}), 2, 2, 0},
        // Cells 0, 1, 8, 9 hold 1 2 / 2 1: rows and columns allow the
        // swapped filling too, so after two sweeps only a guess decides,
        // and a third sweep finishes.
        {"open rectangle", GivensExcept({0, 1, 8, 9}), 2 + DifficultyGrader::GuessCost + 1, 3, 1},
        // The sum cage fixes cell 0 in the first sweep; the lines do the rest.
        {"rectangle with a sum cage", RectangleWithSumCage(), 2, 2, 0},
    };
    for (const auto& c : cases) {
        const auto grade = DifficultyGrader(c.table, kSquare).Run();
        EXPECT_EQ(grade.score, c.score) << c.what;
        EXPECT_EQ(grade.simpleSweeps, c.simple) << c.what;
        EXPECT_EQ(grade.guesses, c.guesses) << c.what;
        EXPECT_EQ(grade.advancedSweeps + grade.probes, 0) << c.what;
    }
}

TEST(DifficultyGraderTest, RefusesASolutionThatDoesNotFit) {
    std::vector<int> repeated = kSquare;
    repeated[0] = 2;  // row 0 holds 2 twice; cell 0 has no given to break
    EXPECT_THROW(DifficultyGrader(GivensExcept({0}), repeated), std::invalid_argument);
    const std::vector<int> otherSquare{2, 1, 4, 3, 4, 3, 2, 1, 1, 2, 3, 4, 3, 4, 1, 2};
    EXPECT_THROW(DifficultyGrader(GivensExcept({}), otherSquare), std::invalid_argument);
    EXPECT_NO_THROW(DifficultyGrader(CageTable(4), otherSquare));
    EXPECT_THROW(DifficultyGrader(GivensExcept({}), std::vector<int>(15, 1)), std::invalid_argument);
    EXPECT_THROW(DifficultyGrader(CageTable(10), std::vector<int>(100, 1)), std::invalid_argument);
}

// The exact counter propagates at least the simple rules, so a puzzle that
// simple reasoning solves never makes it branch. Every grade ends solved
// without a contradiction, also for puzzles with several solutions (which
// take guesses).
TEST(DifficultyGraderTest, APuzzleSimpleReasoningSolvesNeverMakesTheCounterBranch) {
    int harder = 0;
    for (int size = 4; size <= 9; ++size) {
        for (int seed = 10; seed < 10 + 2 * 30; seed += 2) {
            const Zemra::ZemraGenerator generator(size, seed);
            const auto counted = Zemra::SolutionCounter(*generator.Problem()).Count(2);
            DifficultyGrader::Grade grade;
            ASSERT_NO_THROW(grade = DifficultyGrader(*generator.Problem()).Run()) << size << " " << seed;
            const bool simpleOnly = grade.advancedSweeps == 0 && grade.probes == 0 && grade.guesses == 0;
            if (counted.solutions > 1) {
                EXPECT_GT(grade.guesses, 0) << size << " " << seed;
                continue;
            }
            if (simpleOnly) {
                EXPECT_EQ(counted.guesses, 0) << size << " " << seed;
            }
            EXPECT_EQ(grade.score, DifficultyGrader::SimpleCost * grade.simpleSweeps +
                                       DifficultyGrader::AdvancedCost * grade.advancedSweeps +
                                       DifficultyGrader::ProbeCost * grade.probes +
                                       DifficultyGrader::GuessCost * grade.guesses);
            harder += simpleOnly ? 0 : 1;
        }
    }
    EXPECT_GT(harder, 0);  // the range holds puzzles beyond simple reasoning
}

TEST(DifficultyGraderTest, EasierThanOrdersByScoreThenByOpenCells) {
    DifficultyGrader::Grade a, b;
    a.score = 5;
    a.openCells = 90;
    b.score = 6;
    b.openCells = 10;
    EXPECT_TRUE(a.EasierThan(b));
    EXPECT_FALSE(b.EasierThan(a));
    b.score = 5;
    EXPECT_TRUE(b.EasierThan(a));
    b.openCells = 90;
    EXPECT_FALSE(a.EasierThan(b));
    EXPECT_FALSE(b.EasierThan(a));
}
