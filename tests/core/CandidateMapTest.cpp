/*
 * Checks the containers that hold a puzzle's candidates and cell values. The set tests pin down
 * iteration order, capacity and value range. The map tests build on them, covering independent
 * copies and the split between lenient reads, which give 0 for a missing cell, and checked access,
 * which throws. The last test holds two sibling containers to the same reading rule.
 */
#include "core/puzzle/CandidateMap.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "core/puzzle/EntryMap.h"
#include "core/puzzle/ValueGrid.h"

using Zemra::CandidateMap;
using Zemra::CandidateSet;

namespace {

// Copies in iteration order, so comparing the vectors checks the order, which equality of two sets
// ignores.
std::vector<int> Values(const CandidateSet& set) { return std::vector<int>(set.begin(), set.end()); }

}  // namespace

TEST(CandidateSetTest, DescendingOrderSurvivesRemovalsAndCopies) {
    CandidateSet set = CandidateSet::Descending(9);
    EXPECT_EQ(Values(set), (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_TRUE(set.Remove(5));
    EXPECT_FALSE(set.Remove(5));
    EXPECT_TRUE(set.Remove(9));
    EXPECT_TRUE(set.Remove(1));
    // By now 8, 7, 6, 4, 3, 2 are left; the four even ones go, and the result is the number
    // removed.
    EXPECT_EQ(set.RemoveIf([](int v) { return v % 2 == 0; }), 4);
    EXPECT_EQ(Values(set), (std::vector<int>{7, 3}));
    const CandidateSet copy = set;
    EXPECT_EQ(Values(copy), (std::vector<int>{7, 3}));
    EXPECT_EQ(copy.First(), 7);
}

TEST(CandidateSetTest, AddAppendsOnlyNewValues) {
    CandidateSet set{3, 1};
    set.Remove(3);
    // The new value goes behind the survivor 1, not into the place 3 had.
    EXPECT_TRUE(set.Add(4));
    EXPECT_FALSE(set.Add(1));
    EXPECT_EQ(Values(set), (std::vector<int>{1, 4}));
    set.SetSingle(6);
    EXPECT_EQ(Values(set), (std::vector<int>{6}));
    set.Clear();
    EXPECT_TRUE(set.Empty());
    EXPECT_EQ(set.First(), 0);
}

TEST(CandidateSetTest, RejectsValuesItCannotHold) {
    CandidateSet full = CandidateSet::Descending(9);
    // Nine values fill the set, so a tenth distinct one has no room.
    EXPECT_THROW(full.Add(10), std::length_error);
    EXPECT_FALSE(full.Add(3));  // already there: no error
    CandidateSet set;
    // 128 and -129 lie just outside the range of a signed 8-bit integer.
    EXPECT_THROW(set.Add(128), std::out_of_range);
    EXPECT_THROW(set.SetSingle(-129), std::out_of_range);
    EXPECT_THROW(CandidateSet::Descending(10), std::length_error);
    EXPECT_TRUE(set.Empty());
}

TEST(CandidateSetTest, EqualityIgnoresOrder) {
    EXPECT_EQ((CandidateSet{1, 2, 3}), (CandidateSet{3, 1, 2}));
    EXPECT_NE((CandidateSet{1, 2}), (CandidateSet{1, 2, 3}));
    // Equal sizes with one differing member: comparing counts alone would not tell these apart.
    EXPECT_NE((CandidateSet{1, 2}), (CandidateSet{1, 4}));
}

TEST(CandidateMapTest, FullMapAndIndependentCopies) {
    CandidateMap state = CandidateMap::Full(4);
    ASSERT_EQ(state.Count(), 16);
    for (const auto& set : state) EXPECT_EQ(Values(set), (std::vector<int>{4, 3, 2, 1}));

    CandidateMap clone = state;
    // Writes to the clone must not reach the map it was copied from.
    clone[5].SetSingle(2);
    clone[6].Remove(3);
    EXPECT_EQ(Values(state[5]), (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(Values(clone[6]), (std::vector<int>{4, 2, 1}));
    EXPECT_NE(clone, state);
    state = clone;
    EXPECT_EQ(clone, state);
    EXPECT_EQ(Values(state[6]), (std::vector<int>{4, 2, 1}));
}

TEST(CandidateMapTest, KeysAndValueReading) {
    const CandidateMap empty;
    EXPECT_TRUE(empty.Empty());
    EXPECT_EQ(empty.ValueAt(0), 0);

    CandidateMap map = CandidateMap::FromRows({{1, 2}, {2, 1}});
    ASSERT_EQ(map.Count(), 4);
    // Keys run row by row: in a map of side 2, key 2 is row 1, column 0.
    EXPECT_EQ(map.ValueAt(2), 2);
    map[3].Clear();
    EXPECT_EQ(map.ValueAt(3), 0);   // empty set reads as 0
    EXPECT_EQ(map.ValueAt(4), 0);   // no such key
    EXPECT_EQ(map.ValueAt(-1), 0);
    EXPECT_THROW(map.At(4), std::out_of_range);
    // One cell more than the 81 of a full map of side 9.
    EXPECT_THROW(CandidateMap(82), std::length_error);
    EXPECT_THROW(CandidateMap::FromRows({{1, 2}, {1}}), std::invalid_argument);
    EXPECT_EQ(CandidateMap::Full(9).Count(), CandidateMap::MaxCells);
}

TEST(CandidateMapTest, EntryMapAndValueGridReadMissingCellsAsZero) {
    Zemra::EntryMap entries(4);
    entries[2] = 3;
    EXPECT_EQ(entries.ValueAt(2), 3);
    EXPECT_EQ(entries.ValueAt(0), 0);
    EXPECT_EQ(entries.ValueAt(4), 0);
    EXPECT_THROW(entries.At(-1), std::out_of_range);

    const Zemra::ValueGrid grid = Zemra::ValueGrid::FromRows({{1, 2}, {3, 4}});
    // The row comes first; swapped arguments would read 2.
    EXPECT_EQ(grid(1, 0), 3);
    EXPECT_EQ(grid.ValueAt(2, 0), 0);
    // One row of two values is not square.
    EXPECT_THROW(Zemra::ValueGrid::FromRows({{1, 2}}), std::invalid_argument);
    EXPECT_THROW(Zemra::ValueGrid(10), std::length_error);
}
