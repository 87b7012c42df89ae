#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/catalogue/TechniqueGrader.h"
#include "core/puzzle/ZemraGenerator.h"
#include "core/solver/CageTable.h"
#include "core/solver/SolutionCounter.h"

using Zemra::CageTable;
using Zemra::TechniqueGrader;
using Technique = TechniqueGrader::Technique;
using Rule = CageTable::Rule;

namespace {

struct HandCage {
    Rule rule;
    int total;
    std::vector<int> cells;
};

// A position: the solution by cell id as digits, the cells given, and the
// cages over the rest; cells in neither are open and free of cages.
struct Position {
    int size;
    std::string solution;
    std::vector<int> givens;
    std::vector<HandCage> cages;

    std::vector<int> Solution() const {
        std::vector<int> values;
        for (char digit : solution) values.push_back(digit - '0');
        return values;
    }
    CageTable Table() const {
        CageTable table(size);
        for (int cell : givens) table.AddCage(Rule::Given, solution[cell] - '0', {cell});
        for (const auto& cage : cages) table.AddCage(cage.rule, cage.total, cage.cells);
        return table;
    }
    TechniqueGrader::Grade Grade() const { return TechniqueGrader(Table(), Solution()).Run(); }
};

// 1 2 3 4 / 3 4 1 2 / 2 1 4 3 / 4 3 2 1
const std::string kSquare = "1234341221434321";

std::vector<int> AllCells(int n) {
    std::vector<int> cells;
    for (int cell = 0; cell < n * n; ++cell) cells.push_back(cell);
    return cells;
}

std::vector<int> AllCellsExcept(int n, const std::vector<int>& open) {
    std::vector<int> cells;
    for (int cell = 0; cell < n * n; ++cell) {
        bool skip = false;
        for (int o : open) skip = skip || o == cell;
        if (!skip) cells.push_back(cell);
    }
    return cells;
}

// What every grade must show: the tier is the highest tier with steps, the
// steps of a tier are the uses of its techniques, and every cell is placed
// once, by a naked or a hidden single.
void ExpectConsistent(const TechniqueGrader::Grade& grade, int cellCount, const std::string& what) {
    std::array<int, TechniqueGrader::TierCount> byTier{};
    for (int t = 0; t < TechniqueGrader::TechniqueCount; ++t)
        byTier[TechniqueGrader::TierOf(static_cast<Technique>(t)) - 1] += grade.uses[t];
    EXPECT_EQ(byTier, grade.steps) << what;
    int highest = 0;
    for (int t = 1; t <= TechniqueGrader::TierCount; ++t)
        if (grade.steps[t - 1] > 0) highest = t;
    EXPECT_EQ(grade.tier, highest) << what;
    EXPECT_EQ(grade.Uses(Technique::NakedSingle) + grade.Uses(Technique::HiddenSingle), cellCount) << what;
}

}  // namespace

// Each position is stuck for tier 1 until one technique of a higher tier
// moves; after that tier 1 finishes. So that technique is used, and no other
// above tier 1.
TEST(TechniqueGraderTest, EachTechniqueIsTheOnlyMoveAboveTierOneInItsPosition) {
    struct Case {
        const char* what;
        Position position;
        Technique technique;
    } cases[] = {
        {"cage against line",
         {4,
          "4132342123141243",
          {0, 1, 5, 12},
          {{Rule::Sum, 7, {6, 10, 11}}, {Rule::Difference, 1, {14, 15}}}},
         Technique::CageAgainstLine},
        {"naked subset",
         {5,
          "2531442531142535314231425",
          {16, 17, 20, 21},
          {{Rule::Product, 80, {0, 1, 6, 11}},
           {Rule::Sum, 11, {2, 7, 8}},
           {Rule::Sum, 6, {3, 4, 9}},
           {Rule::Quotient, 2, {18, 19}},
           {Rule::Quotient, 2, {22, 23}}}},
         Technique::NakedSubset},
        {"hidden subset",
         {5,
          "1532432541431522143554213",
          {0, 1, 5, 6},
          {{Rule::Quotient, 2, {3, 4}},
           {Rule::Sum, 7, {8, 9, 14}},
           {Rule::Sum, 12, {11, 12, 13, 18}},
           {Rule::Sum, 7, {17, 22, 23}}}},
         Technique::HiddenSubset},
        {"line total",
         {6,
          "426513315462264351642135153246531624",
          {3, 4, 5, 10, 11, 13, 14, 16, 17, 20, 21, 22, 28, 32},
          {{Rule::Quotient, 3, {6, 7}}, {Rule::Sum, 14, {12, 18, 24, 30}}}},
         Technique::LineTotal},
        {"short chain",
         {4,
          "1342312424134231",
          {6, 10, 11, 14, 15},
          {{Rule::Difference, 1, {4, 8}}, {Rule::Sum, 5, {5, 9}}}},
         Technique::ShortChain},
        // Cells 0, 1, 8 and 9 may hold 1 2 / 2 1 or 2 1 / 1 2: only a
        // guess decides.
        {"search", {4, kSquare, AllCellsExcept(4, {0, 1, 8, 9}), {}}, Technique::Search},
    };
    for (const auto& c : cases) {
        const auto grade = c.position.Grade();
        ExpectConsistent(grade, c.position.size * c.position.size, c.what);
        EXPECT_EQ(grade.tier, TechniqueGrader::TierOf(c.technique)) << c.what;
        EXPECT_EQ(grade.Uses(c.technique), 1) << c.what;
        for (int t = 0; t < TechniqueGrader::TechniqueCount; ++t) {
            const auto other = static_cast<Technique>(t);
            if (other != c.technique && TechniqueGrader::TierOf(other) > 1) {
                EXPECT_EQ(grade.uses[t], 0) << c.what << ": technique " << t;
            }
        }
    }
}

// Subsets of four and more need a line with eight or more open cells, so
// they show on the largest boards, here beside one cage-against-line step
// and one line total.
TEST(TechniqueGraderTest, LargeSubsetsMoveWhereNothingSmallerDoes) {
    const Position position{
        9,
        "132549786465873129819327564576984231354762918798216453687195342243651897921438675",
        {5, 6, 7, 14, 24, 26, 30, 31, 33, 35, 39, 40, 41, 42, 54, 61, 63, 64, 69, 70, 72, 73, 76, 77, 78, 79},
        {{Rule::Difference, 5, {12, 21}},
         {Rule::Sum, 10, {19, 20}},
         {Rule::Product, 48, {43, 44, 53, 62}},
         {Rule::Difference, 1, {46, 55}},
         {Rule::Sum, 9, {48, 49, 50}},
         {Rule::Sum, 9, {51, 52}},
         {Rule::Sum, 16, {56, 65, 66}}}};
    const auto grade = position.Grade();
    ExpectConsistent(grade, 81, "large subset");
    EXPECT_EQ(grade.tier, 3);
    EXPECT_EQ(grade.Uses(Technique::LargeSubset), 1);
    EXPECT_EQ(grade.steps[1], grade.Uses(Technique::CageAgainstLine));
}

TEST(TechniqueGraderTest, GradesPositionsOfKnownTier) {
    struct Case {
        const char* what;
        Position position;
    } cases[] = {
        // Each cage fixes its cell; the lines fix the rest.
        {"all given", {4, kSquare, AllCells(4), {}}},
        // The last value of its row, once the givens have struck the rest.
        {"one open cell", {4, kSquare, AllCellsExcept(4, {5}), {}}},
        // A cage tying the open rectangle to an open cell of column 0.
        {"tied rectangle", {4, kSquare, AllCellsExcept(4, {0, 1, 4, 8, 9}), {{Rule::Sum, 4, {0, 4}}}}},
    };
    for (const auto& c : cases) {
        const auto grade = c.position.Grade();
        ExpectConsistent(grade, 16, c.what);
        EXPECT_EQ(grade.tier, 1) << c.what;
        EXPECT_GE(grade.Uses(Technique::CageCombination), 1) << c.what;
    }
}

// A puzzle with two solutions cannot be finished without search, since no
// technique removes a value that a solution uses; over generated puzzles
// of every size the grade stays consistent and never breaks on the way.
TEST(TechniqueGraderTest, AmbiguousPuzzlesNeedSearchAndEveryGradeAddsUp) {
    int ambiguous = 0, unique = 0;
    for (int size = 4; size <= 9; ++size) {
        for (int seed = 1; seed <= 40; seed += 3) {
            const Zemra::ZemraGenerator generator(size, seed);
            const auto& problem = *generator.Problem();
            const auto grade = TechniqueGrader(problem).Run();
            const std::string what =
                std::to_string(size) + "x" + std::to_string(size) + " seed " + std::to_string(seed);
            ExpectConsistent(grade, size * size, what);
            if (Zemra::SolutionCounter(problem).Count(2).solutions > 1) {
                ++ambiguous;
                EXPECT_EQ(grade.tier, 5) << what;
            } else {
                ++unique;
            }
        }
    }
    EXPECT_GT(ambiguous, 0);
    EXPECT_GT(unique, 0);
}

TEST(TechniqueGraderTest, IsDeterministic) {
    const Zemra::ZemraGenerator generator(9, 123);
    const TechniqueGrader grader(*generator.Problem());
    const auto first = grader.Run();
    const auto again = grader.Run();
    const auto other =
        TechniqueGrader(CageTable::FromProblem(*generator.Problem()), generator.Problem()->GetSolution())
            .Run();
    EXPECT_EQ(first.steps, again.steps);
    EXPECT_EQ(first.uses, again.uses);
    EXPECT_EQ(first.uses, other.uses);
    EXPECT_EQ(first.tier, other.tier);
}

TEST(TechniqueGraderTest, RefusesASolutionThatDoesNotFit) {
    const Position given{4, kSquare, AllCells(4), {}};
    std::vector<int> repeated = given.Solution();
    repeated[0] = 2;  // row 0 holds 2 twice
    EXPECT_THROW(TechniqueGrader(CageTable(4), repeated), std::invalid_argument);
    const std::vector<int> otherSquare{2, 1, 4, 3, 4, 3, 2, 1, 1, 2, 3, 4, 3, 4, 1, 2};
    EXPECT_THROW(TechniqueGrader(given.Table(), otherSquare), std::invalid_argument);
    EXPECT_NO_THROW(TechniqueGrader(CageTable(4), otherSquare));
    EXPECT_THROW(TechniqueGrader(given.Table(), std::vector<int>(15, 1)), std::invalid_argument);
    EXPECT_THROW(TechniqueGrader(CageTable(10), std::vector<int>(100, 1)), std::invalid_argument);
    std::vector<int> outOfRange = given.Solution();
    outOfRange[3] = 7;
    EXPECT_THROW(TechniqueGrader(CageTable(4), outOfRange), std::invalid_argument);
}

// Tier 1 in two parts: 1a when singles and the digits each cage can hold
// solve the puzzle, 1b when a cage must also say which cell takes which
// digit. The part does not change the grade's steps.
TEST(TechniqueGraderTest, TierOneSplitsIntoCageDigitsAndCellByCellCombinations) {
    struct Case {
        const char* what;
        Position position;
        const char* part;
    } cases[] = {
        {"all given", {4, kSquare, AllCells(4), {}}, "1a"},
        // Singles place cell 4 (3); of the cage's two orders only (1, 3)
        // fits, so its digits 1 and 3 leave cell 0 the 1.
        {"digits tie the rectangle", {4, kSquare, AllCellsExcept(4, {0, 1, 4, 8, 9}), {{Rule::Sum, 4, {0, 4}}}},
         "1a"},
        // Singles place cells 6 (1) and 5 (4); the cage's digits 1, 2 and 4
        // leave cell 1 its 1 and 2, and only the combination (2, 4, 1) of
        // cells 1, 5 and 6 places the 2 there.
        {"combination ties the rectangle",
         {4, kSquare, AllCellsExcept(4, {0, 1, 5, 6, 8, 9}), {{Rule::Sum, 7, {1, 5, 6}}}},
         "1b"},
        {"cage against line",
         {4,
          "4132342123141243",
          {0, 1, 5, 12},
          {{Rule::Sum, 7, {6, 10, 11}}, {Rule::Difference, 1, {14, 15}}}},
         "2"},
        {"search", {4, kSquare, AllCellsExcept(4, {0, 1, 8, 9}), {}}, "5"},
    };
    for (const auto& c : cases) {
        const auto grade = c.position.Grade();
        ExpectConsistent(grade, c.position.size * c.position.size, c.what);
        EXPECT_EQ(grade.PartName(), c.part) << c.what;
        EXPECT_EQ(grade.cageDigitsSuffice, std::string(c.part) == "1a") << c.what;
    }
}
