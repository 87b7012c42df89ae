#pragma once

#include <functional>
#include <vector>

#include "core/board/BoardCell.h"
#include "core/board/BoardChange.h"
#include "core/board/Move.h"
#include "core/data/PlayerData.h"
#include "core/util/Duration.h"

namespace Zemra {
class Problem;
}

// One game on its board, without any view: the cells' numbers and notes,
// the selection, the error view, the aids, the clock and the completion
// test, and what the solving aids read from it (repeated numbers, the
// selected cell's row, column and cage). Every input arrives as a Move through Apply, which answers with
// what changed. The board keeps the game's record (numbers, notes, the
// aids' counters, the clock) in step with itself as it changes.
class Board {
public:
    // The largest number a cell takes; any other number leaves it empty.
    static constexpr int MaxNumber = 9;
    // What the error view shows on a cell.
    enum class Mark { None, Right, Wrong };
    // The cell a hint attempt tries on a board of the given size.
    using CellDraw = std::function<BoardCell(int size)>;

    // An empty board of size x size cells. problem (may be null: then no
    // hint, mark or completion) gives the cages and the solution; record is
    // the game's record the board writes to; draw picks a hint's cells.
    Board(int size, const Zemra::Problem* problem, GameData& record, CellDraw draw = nullptr);

    // Fills the board from the record, taking what a damaged or short
    // record holds and leaving the rest empty, then rewrites the record's
    // numbers and notes in the board's shape.
    void Restore();
    // Carries out move and tells what it changed.
    BoardChange Apply(const Move& move);
    // Whether the hints and the error views are limited by their counters.
    void SetLimits(bool hints, bool errorViews);
    // Whether a number entered in a cell (by the player or a hint) takes the
    // notes of that number off the other cells of its row and column.
    void SetRemoveNotesOnEntry(bool on) { removeNotesOnEntry = on; }
    bool RemoveNotesOnEntry() const { return removeNotesOnEntry; }
    // Adds a frame of the given length to the game clock, which keeps whole
    // milliseconds: the frame with the fraction of a millisecond carried
    // from the frames before is rounded (halves up), and what the rounding
    // left off or added carries over to the next frame, so that the clock
    // keeps exact time over many frames; the clock's new time.
    Duration AdvanceClock(double seconds);
    // Seconds of play until AdvanceClock brings the clock to its next whole
    // second (the next change of the seconds it shows).
    double SecondsToNextClockSecond() const;

    int Size() const { return size; }
    int Number(int x, int y) const { return numbers[Index(x, y)]; }
    // Entry k: the number k + 1 is noted.
    const std::vector<bool>& Notes(int x, int y) const { return notes[Index(x, y)]; }
    // The selected cell, or BoardCell::None().
    const BoardCell& Selection() const { return selection; }
    bool HasSelection() const { return Contains(selection); }
    // The cell a step in direction selects: the neighbour of the selected
    // cell, or of the cell selected last when none is, kept on the board;
    // the first cell (0, 0) when none was selected yet (the direction then
    // does not count). BoardCell::None() on an empty board.
    BoardCell StepTarget(Direction direction) const;
    bool ErrorsMarked() const { return errorsMarked; }
    Mark MarkAt(int x, int y) const;
    // Set by the move that completed the game.
    bool Finished() const { return finished; }
    int FreeCells() const;
    bool HintsLimited() const { return hintsLimited; }
    bool ErrorViewsLimited() const { return errorViewsLimited; }
    int HintsLeft() const { return record->HintsLeft; }
    int ErrorViewsLeft() const { return record->ErrorViewsLeft; }

    // The cell's number is also in another cell of its row or column.
    bool Repeated(int x, int y) const;
    // The cell lies in the selected cell's row, column or cage (cages only
    // with a problem), and is not the selected cell; false without a
    // selection.
    bool InSelectedUnits(int x, int y) const;

    // Every cell filled, every cage satisfied, every row and column adding
    // up and the Latin rule kept.
    bool IsComplete() const;
    // Every row and column adds up to 1 + ... + size.
    bool SumsHold() const;
    // Every row and column holds each number 1..size once.
    bool IsLatinSquare() const;

private:
    bool Contains(BoardCell cell) const { return cell.x >= 0 && cell.x < size && cell.y >= 0 && cell.y < size; }
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(x) * static_cast<std::size_t>(size) + y; }
    int SolutionAt(BoardCell cell) const;

    void Enter(int number, BoardChange& change);
    void SetNote(BoardCell cell, int index, bool on, BoardChange& change);
    // Note k of the cell at index at, in the board and in the saved record.
    void StoreNote(std::size_t at, std::size_t k, bool on);
    void RemoveNotesAround(BoardCell cell, int number, BoardChange& change);
    void SetAllNotes(bool on, BoardChange& change);
    void Hint(BoardChange& change);
    bool TryHint(BoardChange& change);
    void Check(BoardChange& change);
    void ShowMarks(BoardChange& change);
    void ClearMarks(BoardChange& change);
    void Select(BoardCell cell, BoardChange& change);
    void Step(Direction direction, BoardChange& change);
    void Unselect(BoardChange& change);

    int size;
    const Zemra::Problem* problem;
    GameData* record;
    CellDraw draw;
    // size x size, indexed [x * size + y] as the record's notes are.
    std::vector<int> numbers;
    std::vector<std::vector<bool>> notes;
    BoardCell selection = BoardCell::None();
    // The cell the player selected most recently, kept after the selection
    // ends so that a step goes on from it.
    BoardCell lastSelected = BoardCell::None();
    bool errorsMarked = false;
    bool finished = false;
    bool hintsLimited = false;
    bool errorViewsLimited = false;
    bool removeNotesOnEntry = false;
    // The exact time the clock is ahead of (below 0) or behind, in
    // milliseconds, at most half a millisecond either way.
    double clockCarry = 0;
};
