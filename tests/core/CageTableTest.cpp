#include "core/solver/CageTable.h"

#include <gtest/gtest.h>

#include <random>

#include "core/puzzle/EntryMap.h"
#include "core/puzzle/ZemraGenerator.h"

using namespace Zemra;

namespace {

// The flat cages the solvers test against must judge every filling of
// values 1 ... n as the cage objects do, for every kind.
TEST(CageTableTest, JudgesFillingsAsTheCagesDo) {
    std::mt19937 random(11);
    int judged[7] = {};
    for (int size = 4; size <= 9; ++size) {
        for (int seed = 0; seed < 30; seed += 2) {
            auto problem = ZemraGenerator(size, seed, seed % 4 == 0).Problem();
            const CageTable table = CageTable::FromProblem(*problem);
            ASSERT_EQ(table.CageCount(), static_cast<int>(problem->GetCages().size()));
            std::vector<int> values(size * size);
            EntryMap entries(size * size);
            for (int trial = 0; trial < 40; ++trial) {
                for (int k = 0; k < size * size; ++k) {
                    // Mostly the solution, so that cages often hold.
                    values[k] = random() % 3 == 0 ? static_cast<int>(random() % size) + 1 : problem->GetSolution()[k];
                    entries[k] = values[k];
                }
                for (int c = 0; c < table.CageCount(); ++c) {
                    const bool expected = problem->GetCages()[c]->IsSatisfied(size, entries);
                    EXPECT_EQ(table.Holds(c, values.data()), expected) << problem->GetCages()[c]->GetKindName();
                    ++judged[static_cast<int>(table.RuleOf(c))];
                }
                EXPECT_EQ(table.AllHold(values.data()), problem->CheckGrid(CandidateMap::FromRows([&] {
                    RowList rows(size, std::vector<int>(size));
                    for (int k = 0; k < size * size; ++k) rows[k / size][k % size] = values[k];
                    return rows;
                }())));
            }
        }
    }
    for (int rule = 0; rule < 6; ++rule) EXPECT_GT(judged[rule], 0) << rule;
}

TEST(CageTableTest, CellsOutsideTheSquareMakeACageThatNeverHolds) {
    CageTable table(4);
    table.AddCage(CageTable::Rule::Sum, 3, {0, 16});
    table.AddCage(CageTable::Rule::Difference, 1, {2});  // reads two cells, has one
    const int values[16] = {3, 1, 2};
    EXPECT_EQ(table.RuleOf(0), CageTable::Rule::Never);
    EXPECT_FALSE(table.Holds(0, values));
    EXPECT_EQ(table.RuleOf(1), CageTable::Rule::Never);
    EXPECT_FALSE(table.Holds(1, values));
}

}  // namespace
