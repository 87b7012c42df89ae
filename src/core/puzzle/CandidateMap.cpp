/*
 * Builds, copies and compares the inline array of candidate sets. The constructor checks the cell
 * count, and both factories go through it before filling sets. Only the first count sets matter:
 * copies transfer just those, and lookups treat the rest as absent.
 */
#include "core/puzzle/CandidateMap.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace Zemra {

CandidateMap::CandidateMap(int cellCount) : count(0) {
    if (cellCount < 0 || cellCount > MaxCells)
        throw std::length_error("candidate map holds at most 81 cells, asked for " + std::to_string(cellCount));
    count = cellCount;
}

CandidateMap CandidateMap::Full(int size) {
    CandidateMap map(size * size);
    const CandidateSet full = CandidateSet::Descending(size);
    for (int k = 0; k < map.count; ++k) map.sets[k] = full;
    return map;
}

CandidateMap CandidateMap::FromRows(const RowList& rows) {
    const std::size_t width = rows.empty() ? 0 : rows[0].size();
    CandidateMap map(static_cast<int>(rows.size() * width));
    int k = 0;
    for (const auto& row : rows) {
        // Checked before the row is written, so k stays below count. With two rows of 3, the last
        // value lands in cell 1 * 3 + 2 = 5.
        if (row.size() != width) throw std::invalid_argument("rows of different lengths");
        for (int v : row) map.sets[k++].SetSingle(v);
    }
    return map;
}

CandidateMap::CandidateMap(const CandidateMap& other) noexcept : count(other.count) {
    std::memcpy(sets, other.sets, sizeof(CandidateSet) * static_cast<std::size_t>(count));
}

CandidateMap& CandidateMap::operator=(const CandidateMap& other) noexcept {
    if (this != &other) {
        count = other.count;
        // A byte copy suffices because CandidateSet is trivially copyable and owns no heap memory.
        // Sets beyond count keep old contents, which Contains hides.
        std::memcpy(sets, other.sets, sizeof(CandidateSet) * static_cast<std::size_t>(count));
    }
    return *this;
}

CandidateSet& CandidateMap::At(int cellId) {
    if (!Contains(cellId)) throw std::out_of_range("no cell " + std::to_string(cellId) + " in candidate map");
    return sets[cellId];
}

const CandidateSet& CandidateMap::At(int cellId) const {
    return const_cast<CandidateMap*>(this)->At(cellId);
}

bool CandidateMap::operator==(const CandidateMap& other) const {
    if (count != other.count) return false;
    for (int k = 0; k < count; ++k)
        if (!(sets[k] == other.sets[k])) return false;
    return true;
}

}  // namespace Zemra
