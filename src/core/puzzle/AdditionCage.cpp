/*
 * Applies the sum rule to a cage in three ways: listing the combinations that reach the total,
 * narrowing candidates by bounds, and testing complete values. The total is computed from the
 * solution elements during construction. The base class runs the search and reads the cells.
 */
#include "core/puzzle/AdditionCage.h"

#include <utility>

namespace Zemra {

namespace {

int TotalOf(const std::vector<int>& elements) {
    int sum = 0;
    for (int v : elements) sum += v;
    return sum;
}

}  // namespace

AdditionCage::AdditionCage(Constraint&& src, int size, int id)
    : Cage(std::move(src), size, id, TotalOf(src.GetCellElements())) {}

void AdditionCage::setPossibleNums() { *possibleNums = getAllAddCombos(gridSize, total, GetNumCells()); }

Cage::CombinationList AdditionCage::getAllAddCombos(int max_val, int target_sum, int n_cells) const {
    Combination getAllCombos_Numbers(static_cast<std::size_t>(n_cells > 0 ? n_cells : 0), 0);
    CombinationList getAllCombos_ResultSet;
    getAddCombos(max_val, target_sum, n_cells, getAllCombos_Numbers, getAllCombos_ResultSet);
    return getAllCombos_ResultSet;
}

void AdditionCage::getAddCombos(int max_val, int target_sum, int n_cells, Combination& getAllCombos_Numbers,
                           CombinationList& getAllCombos_ResultSet) const {
    SearchCombos(false, max_val, target_sum, n_cells, getAllCombos_Numbers, getAllCombos_ResultSet);
}

void AdditionCage::PreProcess(int size, CandidateMap& state) const {
    // The other cells hold at most size each, so this one must supply the rest: total 15 over 3
    // cells at size 6 gives 15 - 12 = 3, ruling out 1 and 2.
    const int minPossible = total - size * (GetNumCells() - 1);
    RemoveCandidates(size, state, [&](int v) { return v >= total || v < minPossible; });
}

bool AdditionCage::Accepts(const int* values, int count) const {
    long long sum = 0;
    for (int k = 0; k < count; ++k) sum += values[k];
    return sum == total;
}

}  // namespace Zemra
