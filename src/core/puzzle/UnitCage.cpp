/*
 * Fixes a cage to its first solution value, which becomes its sole combination, candidate and
 * accepted entry.
 */
#include "core/puzzle/UnitCage.h"

#include <utility>

namespace Zemra {

namespace {

int TotalOf(const std::vector<int>& elements) {
    // An empty list gives 0, as front() would be undefined.
    return elements.empty() ? 0 : elements.front();
}

}  // namespace

UnitCage::UnitCage(Constraint&& src, int size, int id)
    : Cage(std::move(src), size, id, TotalOf(src.GetCellElements())) {}

void UnitCage::setPossibleNums() { possibleNums->push_back({total}); }

void UnitCage::PreProcess(int size, CandidateMap& state) const {
    const int key = CellKey(0, size);
    // A cell without an entry in state is left alone.
    if (state.Contains(key)) state[key].SetSingle(total);
}

bool UnitCage::Accepts(const int* values, int count) const { return ValueOf(values, count, 0) == total; }

}  // namespace Zemra
