#pragma once

#include <utility>
#include <vector>

namespace Zemra {

// A group of cells: their ids, their positions (row, column per cell) and,
// while a cage is being grown, the solution value of each cell. All three
// lists are in the order the cells were added.
class Constraint {
public:
    Constraint() = default;
    Constraint(const Constraint&) = default;
    Constraint(Constraint&&) noexcept = default;
    Constraint& operator=(const Constraint&) = default;
    Constraint& operator=(Constraint&&) noexcept = default;
    virtual ~Constraint() = default;

    const std::vector<int>& GetCells() const { return cells; }
    void SetCells(std::vector<int> newCells) { cells = std::move(newCells); }
    void SetCellPositions(std::vector<int> newPositions) { cellPositions = std::move(newPositions); }

    void Add(int cellID) { cells.push_back(cellID); }
    // cellX is the row, cellY the column.
    void AddPosition(int cellX, int cellY) {
        cellPositions.push_back(cellX);
        cellPositions.push_back(cellY);
    }
    void AddElement(int cellVal) { cellElements.push_back(cellVal); }

    // Empties all three lists.
    void Clear() {
        cells.clear();
        cellElements.clear();
        cellPositions.clear();
    }
    // Makes room for cellCount cells in all three lists.
    void Reserve(int cellCount) {
        cells.reserve(static_cast<std::size_t>(cellCount));
        cellElements.reserve(static_cast<std::size_t>(cellCount));
        cellPositions.reserve(2 * static_cast<std::size_t>(cellCount));
    }

    const std::vector<int>& GetCellElements() const { return cellElements; }
    // Two entries per cell: row, then column.
    const std::vector<int>& GetCellPositions() const { return cellPositions; }
    int GetNumCells() const { return static_cast<int>(cells.size()); }

protected:
    friend class Cage;  // a cage takes over the lists of its scratch constraint

    std::vector<int> cells;
    std::vector<int> cellElements;
    std::vector<int> cellPositions;
};

}  // namespace Zemra
