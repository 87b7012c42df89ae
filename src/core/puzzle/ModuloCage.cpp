/*
 * Derives a remainder from the two solution values and checks candidates and entered values
 * against it.
 */
#include "core/puzzle/ModuloCage.h"

#include <utility>

namespace Zemra {

namespace {

int TotalOf(const std::vector<int>& elements) {
    const int smallest = Cage::Smallest(elements);
    return smallest == 0 ? 0 : Cage::Largest(elements) % smallest;
}

}  // namespace

ModuloCage::ModuloCage(Constraint&& src, int size, int id)
    : Cage(std::move(src), size, id, TotalOf(src.GetCellElements())) {}

void ModuloCage::PreProcess(int size, CandidateMap& state) const {
    // Removes something only if 2 * total > size: with size 9 and total 4 the range 5 < v <= 4 is
    // empty.
    RemoveCandidates(size, state, [&](int v) { return size - total < v && v <= total; });
}

bool ModuloCage::Accepts(const int* values, int count) const {
    const int a = ValueOf(values, count, 0);
    const int b = ValueOf(values, count, 1);
    const int hi = a > b ? a : b;
    const int lo = a > b ? b : a;
    // Keeps zero from becoming the divisor below.
    if (lo <= 0) return false;
    return hi % lo == total;
}

}  // namespace Zemra
