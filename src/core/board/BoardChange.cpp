/*
 * Setters that store two related fields together, so an ended selection or a tried entry is
 * reported even without a cell.
 */
#include "core/board/BoardChange.h"

void BoardChange::SetUnselected(std::optional<BoardCell> cell) {
    unselected = true;
    deselected = cell;
}

void BoardChange::SetEntry(std::optional<BoardCell> cell) {
    entryTried = true;
    entered = cell;
}

void BoardChange::SetNoted(BoardCell cell, std::optional<bool> all) {
    noted = cell;
    allNotes = all;
}
