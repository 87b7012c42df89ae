#include "core/puzzle/Cage.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/puzzle/AdditionCage.h"
#include "core/puzzle/DivisionCage.h"
#include "core/puzzle/ModuloCage.h"
#include "core/puzzle/MultiplicationCage.h"
#include "core/puzzle/SubtractionCage.h"
#include "core/puzzle/UnitCage.h"

using namespace Zemra;

namespace {

using Cells = std::vector<std::pair<int, int>>;
using Combos = std::vector<std::vector<int>>;

// A scratch cage as the generator grows it: ids, positions and values.
Constraint Scratch(int n, const Cells& cells, const std::vector<int>& values) {
    Constraint scratch;
    for (std::size_t k = 0; k < cells.size(); ++k) {
        scratch.Add(cells[k].first * n + cells[k].second);
        scratch.AddPosition(cells[k].first, cells[k].second);
        if (k < values.size()) scratch.AddElement(values[k]);
    }
    return scratch;
}

std::unique_ptr<Cage> Make(CageKind kind, int n, const Cells& cells, const std::vector<int>& values) {
    Constraint s = Scratch(n, cells, values);
    switch (kind) {
        case CageKind::Addition: return std::make_unique<AdditionCage>(std::move(s), n, 0);
        case CageKind::Multiplication: return std::make_unique<MultiplicationCage>(std::move(s), n, 0);
        case CageKind::Subtraction: return std::make_unique<SubtractionCage>(std::move(s), n, 0);
        case CageKind::Division: return std::make_unique<DivisionCage>(std::move(s), n, 0);
        case CageKind::Modulo: return std::make_unique<ModuloCage>(std::move(s), n, 0);
        case CageKind::Unit: return std::make_unique<UnitCage>(std::move(s), n, 0);
        case CageKind::Bare: break;
    }
    return std::make_unique<Cage>(std::move(s), n, 0);
}

const Cells kRowPair{{0, 0}, {0, 1}};
const Cells kBentTriple{{0, 0}, {0, 1}, {1, 1}};

std::vector<int> Values(const CandidateSet& set) { return std::vector<int>(set.begin(), set.end()); }

}  // namespace

TEST(CageTest, TotalsCluesAndKindNames) {
    struct Case {
        CageKind kind;
        Cells cells;
        std::vector<int> values;
        int total;
        std::string clue;
        std::string name;
    };
    const Case cases[] = {
        {CageKind::Addition, kBentTriple, {3, 4, 5}, 12, "12 (+)", "AdditionCage"},
        {CageKind::Multiplication, kBentTriple, {2, 3, 4}, 24, "24 (\u00d7)", "MultiplicationCage"},
        {CageKind::Subtraction, kRowPair, {1, 4}, 3, "3 (-)", "SubtractionCage"},
        {CageKind::Subtraction, kRowPair, {4, 1}, 3, "3 (-)", "SubtractionCage"},
        {CageKind::Division, kRowPair, {2, 4}, 2, "2 (\u00f7)", "DivisionCage"},
        {CageKind::Modulo, kRowPair, {5, 2}, 1, "1 %", "ModuloCage"},
        {CageKind::Modulo, kRowPair, {3, 6}, 0, "0 %", "ModuloCage"},
        {CageKind::Unit, {{2, 3}}, {5}, 5, "5 ", "UnitCage"},
    };
    for (const auto& c : cases) {
        const auto cage = Make(c.kind, 9, c.cells, c.values);
        EXPECT_EQ(cage->GetTotal(), c.total) << c.name;
        EXPECT_EQ(cage->GetClueText(), c.clue) << c.name;
        EXPECT_EQ(cage->GetKindName(), c.name);
    }
    Cage bare;
    EXPECT_EQ(bare.GetClueText(), "0");
    EXPECT_EQ(bare.GetKindName(), "Cage");
    bare.SetTotal(-3);
    EXPECT_EQ(bare.GetClueText(), "-3");
}

TEST(CageTest, TakesOverTheScratchCellsAndPositions) {
    const Constraint scratch = Scratch(4, kBentTriple, {1, 2, 3});
    const AdditionCage copied(scratch, 4, 6);
    EXPECT_EQ(copied.GetCells(), (std::vector<int>{0, 1, 5}));
    EXPECT_EQ(copied.GetCellPositions(), (std::vector<int>{0, 0, 0, 1, 1, 1}));
    EXPECT_TRUE(copied.GetCellElements().empty());
    EXPECT_EQ(copied.Id(), 6);
    EXPECT_EQ(copied.GetGridSize(), 4);
    EXPECT_EQ(scratch.GetNumCells(), 3);  // an lvalue scratch is copied, not emptied

    Constraint moving = Scratch(4, kBentTriple, {1, 2, 3});
    const MultiplicationCage moved(std::move(moving), 4, 1);
    EXPECT_EQ(moved.GetCells(), (std::vector<int>{0, 1, 5}));
    EXPECT_EQ(moved.GetTotal(), 6);
    EXPECT_EQ(moving.GetCellElements(), (std::vector<int>{1, 2, 3}));  // the elements stay behind

    const Cage bare;
    EXPECT_EQ(bare.GetNumCells(), 0);
    EXPECT_EQ(bare.GetGridSize(), 0);
    EXPECT_EQ(bare.Id(), 0);
}

TEST(CageTest, CombinationListsInOrder) {
    struct Case {
        CageKind kind;
        int n;
        Cells cells;
        std::vector<int> values;
        Combos expected;
    };
    const Case cases[] = {
        {CageKind::Addition, 4, kRowPair, {1, 2}, {{2, 1}, {1, 2}}},
        // A repeated value only in cells sharing neither row nor column.
        {CageKind::Addition, 4, kBentTriple, {1, 3, 1}, {{1, 3, 1}, {2, 1, 2}}},
        {CageKind::Multiplication, 4, kRowPair, {3, 4}, {{4, 3}, {3, 4}}},
        {CageKind::Multiplication, 4, kBentTriple, {1, 4, 1}, {{1, 4, 1}, {2, 1, 2}}},
        {CageKind::Subtraction, 4, kRowPair, {1, 3}, {{1, 3}, {3, 1}, {2, 4}, {4, 2}}},
        {CageKind::Subtraction, 4, kRowPair, {1, 4}, {{1, 4}, {4, 1}}},
        {CageKind::Division, 4, kRowPair, {2, 4}, {{1, 2}, {2, 1}, {2, 4}, {4, 2}}},
        {CageKind::Division, 4, kRowPair, {1, 3}, {{1, 3}, {3, 1}}},
        {CageKind::Division, 9, kRowPair, {3, 9}, {{1, 3}, {3, 1}, {2, 6}, {6, 2}, {3, 9}, {9, 3}}},
        {CageKind::Unit, 9, {{4, 4}}, {5}, {{5}}},
        {CageKind::Modulo, 9, kRowPair, {5, 2}, {}},
        {CageKind::Bare, 4, kRowPair, {}, {}},
    };
    for (const auto& c : cases) {
        const auto cage = Make(c.kind, c.n, c.cells, c.values);
        const Combos& first = cage->getPossibleNums();
        EXPECT_EQ(first, c.expected) << cage->GetKindName() << " " << cage->GetTotal();
        EXPECT_EQ(&cage->getPossibleNums(), &first) << "built once";
    }
}

TEST(CageTest, SumCombinationsOfFourCellsCoverEveryValidFilling) {
    // A 2x2 block in a 9x9 square: every value pair in a row or column
    // differs, diagonal cells may repeat.
    const Cells block{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const auto cage = Make(CageKind::Addition, 9, block, {1, 2, 1, 2});
    const Combos& combos = cage->getPossibleNums();
    int count = 0;
    for (int a = 1; a <= 9; ++a)
        for (int b = 1; b <= 9; ++b)
            for (int c = 1; c <= 9; ++c)
                for (int d = 1; d <= 9; ++d)
                    if (a + b + c + d == 6 && a != b && b != c && c != d && d != a) ++count;
    EXPECT_EQ(static_cast<int>(combos.size()), count);
    // Last element slowest, element 1 fastest.
    EXPECT_EQ(combos.front(), (std::vector<int>{2, 1, 2, 1}));
    EXPECT_EQ(combos.back(), (std::vector<int>{1, 2, 1, 2}));
}

TEST(CageTest, PreProcessPrunesOnlyTheCageCells) {
    struct Case {
        CageKind kind;
        Cells cells;
        std::vector<int> values;
        int total;  // replaces the computed total when > 0
        std::vector<int> left;
    };
    const Case cases[] = {
        {CageKind::Addition, kRowPair, {1, 2}, 0, {2, 1}},                // v >= 3 goes
        {CageKind::Addition, kRowPair, {3, 4}, 0, {4, 3}},                // v < 7 - 4 goes
        {CageKind::Addition, kBentTriple, {1, 3, 1}, 0, {4, 3, 2, 1}},    // nothing to prune
        {CageKind::Multiplication, kRowPair, {3, 4}, 0, {4, 3}},          // below ceil(12 / 4)
        {CageKind::Multiplication, kBentTriple, {1, 4, 1}, 0, {4, 2, 1}}, // 3 does not divide 4
        {CageKind::Multiplication, kRowPair, {1, 2}, 0, {2, 1}},
        {CageKind::Subtraction, kRowPair, {1, 3}, 0, {4, 3, 2, 1}},
        {CageKind::Subtraction, kRowPair, {1, 4}, 0, {4, 1}},
        {CageKind::Division, kRowPair, {2, 4}, 0, {4, 2, 1}},
        {CageKind::Division, kRowPair, {1, 3}, 0, {3, 2, 1}},
        {CageKind::Modulo, kRowPair, {5, 2}, 3, {4, 1}},
        {CageKind::Unit, {{0, 0}}, {3}, 0, {3}},
    };
    for (const auto& c : cases) {
        auto cage = Make(c.kind, 4, c.cells, c.values);
        if (c.total > 0) cage->SetTotal(c.total);
        CandidateMap state = CandidateMap::Full(4);
        cage->PreProcess(4, state);
        for (int cell = 0; cell < 16; ++cell) {
            const bool inCage = std::find(cage->GetCells().begin(), cage->GetCells().end(), cell) !=
                                cage->GetCells().end();
            EXPECT_EQ(Values(state[cell]), inCage ? c.left : (std::vector<int>{4, 3, 2, 1}))
                << cage->GetKindName() << " " << cage->GetTotal() << " cell " << cell;
        }
    }
}

TEST(CageTest, UnitPreProcessSetsTheGivenValueWhateverWasThere) {
    const auto cage = Make(CageKind::Unit, 9, {{1, 2}}, {5});
    CandidateMap state = CandidateMap::Full(9);
    state[11].Clear();
    cage->PreProcess(9, state);
    EXPECT_EQ(Values(state[11]), (std::vector<int>{5}));
    state[11] = CandidateSet{2, 7};
    cage->PreProcess(9, state);
    EXPECT_EQ(Values(state[11]), (std::vector<int>{5}));
}

TEST(CageTest, SatisfactionIsTheSameInAllThreeMapForms) {
    struct Case {
        CageKind kind;
        std::vector<int> cageValues;  // make the total
        std::vector<int> filled;      // values tested, cell by cell
        bool satisfied;
    };
    const Case cases[] = {
        {CageKind::Addition, {2, 3}, {1, 4}, true},
        {CageKind::Addition, {2, 3}, {3, 3}, false},
        {CageKind::Addition, {2, 3}, {5, 0}, true},  // no validation of the values
        {CageKind::Multiplication, {3, 4}, {4, 3}, true},
        {CageKind::Multiplication, {3, 4}, {2, 4}, false},
        {CageKind::Multiplication, {3, 4}, {12, 1}, true},
        {CageKind::Subtraction, {1, 4}, {4, 1}, true},
        {CageKind::Subtraction, {1, 4}, {1, 4}, true},
        {CageKind::Subtraction, {1, 4}, {2, 4}, false},
        {CageKind::Division, {2, 4}, {4, 2}, true},
        {CageKind::Division, {2, 4}, {1, 2}, true},
        {CageKind::Division, {2, 4}, {3, 4}, false},  // not a multiple
        {CageKind::Division, {2, 4}, {0, 0}, false},  // never divides by zero
        {CageKind::Division, {2, 4}, {-2, -4}, false},
        {CageKind::Modulo, {2, 5}, {3, 2}, true},
        {CageKind::Modulo, {2, 5}, {4, 2}, false},
        {CageKind::Modulo, {2, 5}, {0, 3}, false},
        {CageKind::Modulo, {3, 6}, {2, 4}, true},  // total 0: every multiple pair
        {CageKind::Modulo, {3, 6}, {4, 4}, true},
        {CageKind::Modulo, {3, 6}, {3, 2}, false},
        {CageKind::Unit, {2}, {2}, true},
        {CageKind::Unit, {2}, {3}, false},
        {CageKind::Bare, {}, {1, 1}, false},
    };
    for (const auto& c : cases) {
        const Cells cells = c.kind == CageKind::Unit ? Cells{{1, 2}} : Cells{{1, 2}, {2, 2}};
        const auto cage = Make(c.kind, 4, cells, c.cageValues);
        CandidateMap candidates = CandidateMap::Full(4);
        EntryMap entries(16);
        ValueGrid grid(4);
        for (std::size_t k = 0; k < cells.size(); ++k) {
            const auto [r, col] = cells[k];
            candidates[r * 4 + col].SetSingle(c.filled[k]);
            entries[r * 4 + col] = c.filled[k];
            grid(r, col) = c.filled[k];
        }
        const std::string label = std::string(cage->GetKindName()) + " total " + std::to_string(cage->GetTotal()) +
                                  " values " + std::to_string(c.filled[0]);
        EXPECT_EQ(cage->IsSatisfiedHashMapVersion(4, candidates), c.satisfied) << label;
        EXPECT_EQ(cage->IsSatisfied(4, entries), c.satisfied) << label;
        EXPECT_EQ(cage->IsSatisfied(grid), c.satisfied) << label;
    }
}

TEST(CageTest, EmptyCandidateSetReadsAsZero) {
    const auto sum = Make(CageKind::Addition, 4, kRowPair, {1, 2});
    CandidateMap state = CandidateMap::Full(4);
    state[0].SetSingle(3);
    state[1].Clear();
    EXPECT_TRUE(sum->IsSatisfiedHashMapVersion(4, state));
    state[0].SetSingle(2);
    EXPECT_FALSE(sum->IsSatisfiedHashMapVersion(4, state));
    // A map without the cage's cells reads them as 0 as well.
    EXPECT_FALSE(sum->IsSatisfiedHashMapVersion(4, CandidateMap()));
    const auto product = Make(CageKind::Multiplication, 4, kRowPair, {1, 2});
    EXPECT_FALSE(product->IsSatisfied(4, EntryMap()));
}

TEST(CageTest, IsFilledNeedsAnEntryAboveZeroInEveryCell) {
    const auto cage = Make(CageKind::Addition, 4, kBentTriple, {1, 2, 1});
    const std::vector<std::vector<int>> entries{{1, 1, 1}, {0, 2, 3}, {2, 3, -1}, {4, 4, 4}};
    const std::vector<bool> filled{true, false, false, true};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EntryMap map(16);
        map[0] = entries[i][0];
        map[1] = entries[i][1];
        map[5] = entries[i][2];
        EXPECT_EQ(cage->IsFilled(4, map), filled[i]) << i;
    }
}

TEST(CageTest, CagesWithoutCellsOrPositionsDoNotFail) {
    AdditionCage empty(Constraint(), 4, 0);
    EXPECT_TRUE(empty.getPossibleNums().empty());
    EXPECT_TRUE(empty.IsSatisfied(4, EntryMap(16)));  // an empty sum is 0 = total
    Constraint idsOnly;
    idsOnly.Add(3);
    idsOnly.AddElement(2);
    UnitCage unit(std::move(idsOnly), 4, 0);
    CandidateMap state = CandidateMap::Full(4);
    unit.PreProcess(4, state);  // no position: nothing to set
    EXPECT_EQ(state, CandidateMap::Full(4));
    EXPECT_FALSE(unit.IsSatisfied(ValueGrid(4)));
    DivisionCage zero(Scratch(4, kRowPair, {0, 3}), 4, 0);
    EXPECT_EQ(zero.GetTotal(), 0);
}
