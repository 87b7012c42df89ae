#pragma once

#include "platform/engine/Template.h"

// Templates of the game board's pieces, one source file each. Sizes are in
// world units with one cell pitch = GameLayout::CellPitch.
namespace BoardTemplates {

// A cell background: a Picture one cell pitch square, with the error
// view's shapes (CellMark).
Engine::Template FieldTemplate();
// A line piece 1/32 of a cell pitch square, stretched by its local scale,
// with round ends.
Engine::Template LineTemplate();
// The number of a cell, centred a little below the cell centre.
Engine::Template NumberTextTemplate(int boardSize);
// A cage's clue: placed 0.4 above its cell's centre, its label hangs from
// the cell's top-left corner. Its font suits the board size.
Engine::Template ClueTextTemplate(int boardSize);
// The notes of a cell: three candidates per line in the lower part.
Engine::Template NoteTextTemplate(int boardSize);

}  // namespace BoardTemplates
