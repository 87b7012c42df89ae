/*
 * Fills and compares small ordered sets of distinct values. Values pass a range check before being
 * narrowed to 8 bits, except in Descending, where the capacity limit already bounds them.
 */
#include "core/puzzle/CandidateSet.h"

#include <stdexcept>
#include <string>

namespace Zemra {

namespace {

std::int8_t CheckedValue(int v) {
    if (v < -128 || v > 127) throw std::out_of_range("candidate value out of range: " + std::to_string(v));
    return static_cast<std::int8_t>(v);
}

}  // namespace

CandidateSet::CandidateSet(std::initializer_list<int> init) : count(0) {
    for (int v : init) Add(v);
}

CandidateSet CandidateSet::Descending(int n) {
    if (n > Capacity) throw std::length_error("candidate set holds at most 9 values");
    CandidateSet set;
    for (int v = n; v >= 1; --v) set.values[set.count++] = static_cast<std::int8_t>(v);
    return set;
}

bool CandidateSet::Add(int v) {
    const std::int8_t value = CheckedValue(v);
    // Tested before capacity, so adding a duplicate to a full set returns false instead of
    // throwing.
    if (Contains(v)) return false;
    if (count == Capacity) throw std::length_error("candidate set holds at most 9 values");
    values[count++] = value;
    return true;
}

void CandidateSet::SetSingle(int v) {
    values[0] = CheckedValue(v);
    count = 1;
}

bool CandidateSet::operator==(const CandidateSet& other) const {
    // Members are distinct, so with equal counts checking one direction proves equality.
    if (count != other.count) return false;
    for (int v : *this)
        if (!other.Contains(v)) return false;
    return true;
}

}  // namespace Zemra
