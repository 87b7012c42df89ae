#pragma once

// The player's solving aids, class-wide switches the game screen reads: the
// marks on entries that repeat a number in their row or column, notes
// removed when a number is entered, the selected cell's row and column
// highlighted, and the number pad opened beside the board instead of at
// the cell. They live in memory and start off.
class SolvingAids {
public:
    static bool DuplicateMarks() { return duplicateMarks; }
    static void SetDuplicateMarks(bool value) { duplicateMarks = value; }
    static bool RemoveNotesOnEntry() { return removeNotesOnEntry; }
    static void SetRemoveNotesOnEntry(bool value) { removeNotesOnEntry = value; }
    static bool HighlightUnits() { return highlightUnits; }
    static void SetHighlightUnits(bool value) { highlightUnits = value; }
    static bool PadBesideBoard() { return padBesideBoard; }
    static void SetPadBesideBoard(bool value) { padBesideBoard = value; }

    // Every aid off again.
    static void Reset();

private:
    static bool duplicateMarks;
    static bool removeNotesOnEntry;
    static bool highlightUnits;
    static bool padBesideBoard;
};
