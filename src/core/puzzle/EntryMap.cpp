/*
 * Provides the range-checked parts of a fixed-capacity cell map: construction, throwing access and
 * comparison.
 */
#include "core/puzzle/EntryMap.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Zemra {

EntryMap::EntryMap(int cellCount) {
    if (cellCount < 0 || cellCount > MaxCells)
        throw std::length_error("entry map holds at most 81 cells, asked for " + std::to_string(cellCount));
    count = cellCount;
}

int& EntryMap::At(int cellId) {
    if (!Contains(cellId)) throw std::out_of_range("no cell " + std::to_string(cellId) + " in entry map");
    return values[static_cast<std::size_t>(cellId)];
}

bool EntryMap::operator==(const EntryMap& other) const {
    // Counts are compared first, so both ranges have the same length; array slots from count
    // onwards take no part in equality.
    return count == other.count && std::equal(values.begin(), values.begin() + count, other.values.begin());
}

}  // namespace Zemra
