/*
 * Takes the difference of the two solution values as total and uses it to list pairs, prune
 * candidates and test entries.
 */
#include "core/puzzle/SubtractionCage.h"

#include <utility>

namespace Zemra {

namespace {

int TotalOf(const std::vector<int>& elements) {
    return Cage::Largest(elements) - Cage::Smallest(elements);
}

}  // namespace

SubtractionCage::SubtractionCage(Constraint&& src, int size, int id)
    : Cage(std::move(src), size, id, TotalOf(src.GetCellElements())) {}

void SubtractionCage::setPossibleNums() {
    // Adds both orders of a pair: gridSize 4 and total 3 give {1, 4} and {4, 1}.
    for (int i = 1; i + total <= gridSize; ++i) {
        possibleNums->push_back({i, i + total});
        possibleNums->push_back({i + total, i});
    }
}

void SubtractionCage::PreProcess(int size, CandidateMap& state) const {
    // With size 6 and total 4, 3 goes because 3 + 4 exceeds 6 and 3 - 4 is below 1.
    RemoveCandidates(size, state, [&](int v) { return size - total < v && v <= total; });
}

bool SubtractionCage::Accepts(const int* values, int count) const {
    // Widened so that subtracting two ints cannot overflow.
    const long long a = ValueOf(values, count, 0);
    const long long b = ValueOf(values, count, 1);
    return (a > b ? a - b : b - a) == total;
}

}  // namespace Zemra
