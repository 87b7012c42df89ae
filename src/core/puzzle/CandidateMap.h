#pragma once

#include "core/puzzle/CandidateSet.h"
#include "core/puzzle/RowList.h"

namespace Zemra {

// Map from cell id (row * N + column) to the candidate set of that cell. The
// keys are always 0 .. Count()-1: a map for a whole puzzle has N * N of them,
// and a default-constructed map has none.
//
// Everything is held inline (at most MaxCells cells of CandidateSet), so a
// copy allocates nothing and copies Count() sets; solvers clone it freely.
// Iteration order of each set is that of CandidateSet: insertion order,
// kept by removals and by copies (Full builds every set n, n-1, ..., 1, so
// values come largest first).
class CandidateMap {
public:
    static constexpr int MaxCells = 81;

    CandidateMap() noexcept : count(0) {}
    // cellCount cells, each with an empty set; throws std::length_error
    // above MaxCells.
    explicit CandidateMap(int cellCount);
    // Every cell of a size x size square holding size, size-1, ..., 1.
    static CandidateMap Full(int size);
    // One single-value set per cell; cell id r * width + c holds rows[r][c].
    // The rows must all have the same length.
    static CandidateMap FromRows(const RowList& rows);

    CandidateMap(const CandidateMap& other) noexcept;
    CandidateMap& operator=(const CandidateMap& other) noexcept;

    int Count() const { return count; }
    bool Empty() const { return count == 0; }
    bool Contains(int cellId) const { return cellId >= 0 && cellId < count; }

    // Unchecked access, 0 <= cellId < Count().
    CandidateSet& operator[](int cellId) { return sets[cellId]; }
    const CandidateSet& operator[](int cellId) const { return sets[cellId]; }
    // Checked access; throws std::out_of_range for a missing cell.
    CandidateSet& At(int cellId);
    const CandidateSet& At(int cellId) const;
    // The first value of the cell's set; 0 for an empty set or a cell that
    // is not in the map.
    int ValueAt(int cellId) const { return Contains(cellId) ? sets[cellId].First() : 0; }

    void Clear() { count = 0; }

    const CandidateSet* begin() const { return sets; }
    const CandidateSet* end() const { return sets + count; }
    CandidateSet* begin() { return sets; }
    CandidateSet* end() { return sets + count; }

    // Same keys, and the same members in every set.
    bool operator==(const CandidateMap& other) const;

private:
    int count;
    CandidateSet sets[MaxCells];
};

}  // namespace Zemra
