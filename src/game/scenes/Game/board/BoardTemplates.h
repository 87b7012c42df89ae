#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/Template.h"
#include "platform/engine/WorldText.h"

// Templates of the game board's pieces, one source file each. Sizes are in
// world units with one cell pitch = GameLayout::CellPitch world units.
namespace BoardTemplates {

// A cell background: a unit-square Picture at local scale (pitch, pitch, 1),
// with the error view's shapes (CellMark) in cell units under it.
Engine::Template FieldTemplate();
// A line piece 1/32 of a cell pitch square, stretched by its local scale,
// with square ends trimmed to meet crossing lines flush (LinePiece).
Engine::Template LineTemplate();
// The number of a cell, large and centred in the area below the clue.
Engine::Template NumberTextTemplate(int boardSize);
// A cage's clue: placed 0.4 world units above its cell's centre, its label
// hangs from the cell's top-left corner. Its font suits the board size.
Engine::Template ClueTextTemplate(int boardSize);
// The notes of a cell: three candidates per line, centred below the clue.
Engine::Template NoteTextTemplate(int boardSize);

// BelowClueText.cpp: the part the number and the note texts share: under
// root (which sits on the cell centre) a child "Label" centred in the area
// below the clue, with its world text and the area's height in world units.
struct BelowClueText {
    Engine::WorldText& text;
    float areaHeight;
};
BelowClueText BuildBelowClueText(Engine::Object& root, int boardSize);

}  // namespace BoardTemplates
