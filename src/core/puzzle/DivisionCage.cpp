/*
 * Derives a quotient from the two solution values, then uses that total to list the ordered pairs
 * that fit, prune candidates and test entered values.
 */
#include "core/puzzle/DivisionCage.h"

#include <utility>

namespace Zemra {

namespace {

int TotalOf(const std::vector<int>& elements) {
    const int smallest = Cage::Smallest(elements);
    return smallest == 0 ? 0 : Cage::Largest(elements) / smallest;
}

}  // namespace

DivisionCage::DivisionCage(Constraint&& src, int size, int id)
    : Cage(std::move(src), size, id, TotalOf(src.GetCellElements())) {}

void DivisionCage::setPossibleNums() {
    for (int i = 1; i <= gridSize; ++i)
        for (int j = i + 1; j <= gridSize; ++j)
            if (i * total == j) {
                possibleNums->push_back({i, j});
                possibleNums->push_back({j, i});
            }
}

void DivisionCage::PreProcess(int size, CandidateMap& state) const {
    // A value can stay as the smaller one if v * total fits the grid, or as the larger one if
    // total divides it. With size 6 and total 2, 5 goes but 3 (pair 3, 6) and 4 stay.
    RemoveCandidates(size, state, [&](int v) {
        const bool multiple = total == 0 ? v == 0 : v % total == 0;
        return v > total && v * total > size && !multiple;
    });
}

bool DivisionCage::Accepts(const int* values, int count) const {
    const int a = ValueOf(values, count, 0);
    const int b = ValueOf(values, count, 1);
    const int hi = a > b ? a : b;
    const int lo = a > b ? b : a;
    // Must precede the modulo, which would otherwise divide by zero.
    if (lo <= 0) return false;
    if (hi % lo != 0) return false;
    return hi / lo == total;
}

}  // namespace Zemra
