#pragma once

#include "core/board/BoardCell.h"

// What a move does on the board (see Move's factories).
enum class MoveKind { Enter, Note, AllNotes, Hint, HintAttempt, Check, ShowMarks, ClearMarks, Select, Step, Unselect, Close };

// A step's way across the board: Up and Down along a column (row 0 at the
// top), Left and Right along a row.
enum class Direction { Up, Down, Left, Right };

// One input to the board: the player's (a number, a note, a hint, the error
// view, a selection) or the scene's own (showing or clearing the error
// view's marks, closing the pads). Board::Apply carries it out.
class Move {
public:
    // Number into the selected cell (0 erases); the selection ends.
    static Move Enter(int number);
    static Move Erase();
    // Note index of cell is now on; an index outside the board's numbers
    // changes no note (the cell's note text is still redrawn).
    static Move Note(BoardCell cell, int index, bool on);
    // Every note of the selected cell on, or every one off.
    static Move SetAllNotes();
    static Move EraseAllNotes();
    // A counted hint: the solution's number into a free cell drawn at random.
    static Move Hint();
    // One draw of a hint's cell, uncounted; enters only when the cell is free.
    static Move HintAttempt();
    // The counted error view.
    static Move Check();
    // The error view's marks without counting, and taking them off.
    static Move ShowMarks();
    static Move ClearMarks();
    // Selects cell, or ends the selection when cell is already selected.
    static Move Select(BoardCell cell);
    // Selects the neighbour in direction of the selected cell, or of the
    // cell selected last when none is (the first cell when none was yet);
    // see Board::StepTarget.
    static Move Step(Direction direction);
    static Move Unselect();
    // Closes the pads: the selection ends and the marks come off.
    static Move Close();

    MoveKind Kind() const { return kind; }
    int Number() const { return number; }
    BoardCell Cell() const { return cell; }
    bool On() const { return on; }
    // A step's direction (Up for any other move).
    Direction Way() const { return static_cast<Direction>(number); }

private:
    explicit Move(MoveKind kind, int number = 0, BoardCell cell = BoardCell::None(), bool on = false)
        : kind(kind), number(number), cell(cell), on(on) {}

    MoveKind kind;
    // The number entered, the note's index, or the step's direction.
    int number;
    BoardCell cell;
    bool on;
};
