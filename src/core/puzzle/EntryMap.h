#pragma once

#include <array>

namespace Zemra {

// Map from cell id (row * N + column) to the one value in that cell; a value
// below 1 means the cell holds no value. Keys are 0 .. Count()-1; held
// inline, so copies allocate nothing.
class EntryMap {
public:
    static constexpr int MaxCells = 81;

    EntryMap() noexcept = default;
    // cellCount cells, each 0 (no value); throws std::length_error above MaxCells.
    explicit EntryMap(int cellCount);

    int Count() const { return count; }
    bool Contains(int cellId) const { return cellId >= 0 && cellId < count; }
    // Unchecked access, 0 <= cellId < Count().
    int& operator[](int cellId) { return values[static_cast<std::size_t>(cellId)]; }
    int operator[](int cellId) const { return values[static_cast<std::size_t>(cellId)]; }
    // Checked access; throws std::out_of_range for a missing cell.
    int& At(int cellId);
    // The entry, or 0 (no value) for a cell that is not in the map.
    int ValueAt(int cellId) const { return Contains(cellId) ? values[static_cast<std::size_t>(cellId)] : 0; }

    bool operator==(const EntryMap& other) const;

private:
    int count = 0;
    std::array<int, MaxCells> values{};
};

}  // namespace Zemra
