#pragma once

#include <optional>
#include <vector>

#include "core/board/BoardCell.h"

// What one move changed on the board, so that a view redraws exactly that.
// The parts are listed in the order a view takes them: the counters, the
// pads closing, the selection ending, the number entered, the notes it
// removed, the marks coming off, the completion, the pads closing after an entry, the marks shown,
// the notes, the new selection.
class BoardChange {
public:
    // The hints or error views left changed (only counted while limited).
    bool HintCounterChanged() const { return hintCounterChanged; }
    void SetHintCounterChanged(bool v) { hintCounterChanged = v; }
    bool ErrorViewCounterChanged() const { return errorViewCounterChanged; }
    void SetErrorViewCounterChanged(bool v) { errorViewCounterChanged = v; }

    // The pads close before the selection ends.
    bool PadsClosed() const { return padsClosed; }
    void SetPadsClosed(bool v) { padsClosed = v; }

    // The selection ended (the note pad lets go of its cell even when none
    // was selected); Deselected is the cell that was selected, if any.
    bool Unselected() const { return unselected; }
    std::optional<BoardCell> Deselected() const { return deselected; }
    void SetUnselected(std::optional<BoardCell> cell);

    // A number was entered (or tried without a selection): the pads close
    // afterwards. Entered is the cell that took it, if any.
    bool EntryTried() const { return entryTried; }
    std::optional<BoardCell> Entered() const { return entered; }
    void SetEntry(std::optional<BoardCell> cell);

    // The cells whose notes of the entered number the entry removed (the
    // aid RemoveNotesOnEntry): its column from the top, then its row from
    // the left.
    const std::vector<BoardCell>& NotesRemoved() const { return notesRemoved; }
    void AddNotesRemoved(BoardCell cell) { notesRemoved.push_back(cell); }

    bool MarksCleared() const { return marksCleared; }
    void SetMarksCleared(bool v) { marksCleared = v; }
    // This move finished the game (once per game).
    bool Completed() const { return completed; }
    void SetCompleted(bool v) { completed = v; }
    bool MarksShown() const { return marksShown; }
    void SetMarksShown(bool v) { marksShown = v; }

    // The cell whose notes changed; AllNotes holds the value every note was
    // set to, when the move set them all.
    std::optional<BoardCell> Noted() const { return noted; }
    std::optional<bool> AllNotes() const { return allNotes; }
    void SetNoted(BoardCell cell, std::optional<bool> all);

    // The cell newly selected.
    std::optional<BoardCell> Selected() const { return selected; }
    void SetSelected(std::optional<BoardCell> cell) { selected = cell; }

private:
    bool hintCounterChanged = false;
    bool errorViewCounterChanged = false;
    bool padsClosed = false;
    bool unselected = false;
    std::optional<BoardCell> deselected;
    bool entryTried = false;
    std::optional<BoardCell> entered;
    std::vector<BoardCell> notesRemoved;
    bool marksCleared = false;
    bool completed = false;
    bool marksShown = false;
    std::optional<BoardCell> noted;
    std::optional<bool> allNotes;
    std::optional<BoardCell> selected;
};
