/*
 * Builds every move through the one private constructor, filling in what its kind uses and leaving
 * the rest at number 0, no cell and off; Erase goes through Enter, so it has no kind of its own.
 */
#include "core/board/Move.h"

Move Move::Enter(int number) { return Move(MoveKind::Enter, number); }
Move Move::Erase() { return Enter(0); }
Move Move::Note(BoardCell cell, int index, bool on) { return Move(MoveKind::Note, index, cell, on); }
Move Move::SetAllNotes() { return Move(MoveKind::AllNotes, 0, BoardCell::None(), true); }
Move Move::EraseAllNotes() { return Move(MoveKind::AllNotes, 0, BoardCell::None(), false); }
Move Move::Hint() { return Move(MoveKind::Hint); }
Move Move::HintAttempt() { return Move(MoveKind::HintAttempt); }
Move Move::Check() { return Move(MoveKind::Check); }
Move Move::ShowMarks() { return Move(MoveKind::ShowMarks); }
Move Move::ClearMarks() { return Move(MoveKind::ClearMarks); }
Move Move::Select(BoardCell cell) { return Move(MoveKind::Select, 0, cell); }
// Way() casts the number back to the direction.
Move Move::Step(Direction direction) { return Move(MoveKind::Step, static_cast<int>(direction)); }
Move Move::Unselect() { return Move(MoveKind::Unselect); }
Move Move::Close() { return Move(MoveKind::Close); }
