#pragma once

#include <vector>

#include "core/puzzle/BoardSize.h"
#include "core/puzzle/Problem.h"
#include "game/scenes/Game/board/Field.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

// Builds the scene objects of a game board from templates: one Field per
// cell with its number and note texts, the cage borders, the clue texts and
// the frame (the geometry is described at ZemraGame). The cells and lines
// go under the board object, the texts under the text layer.
class BoardBuilder {
public:
    // The templates the board's objects are made from.
    struct Templates {
        const Engine::Template& field;
        const Engine::Template& line;
        const Engine::Template& numberText;
        const Engine::Template& clueText;
        const Engine::Template& noteText;
    };
    // The frame lines the pads are placed against.
    struct Frame {
        Engine::Ref<Engine::Object> upper;
        Engine::Ref<Engine::Object> left;
        Engine::Ref<Engine::Object> right;
    };

    BoardBuilder(Templates templates, Engine::Object& board, Engine::Object& texts, BoardSize size,
                 float lineThickness)
        : templates(templates), board(board), texts(texts), size(size.Value()), lineThickness(lineThickness) {}

    // The cells indexed [x * size + y] (column-major); cellSize gets the
    // cell pitch, the extent of the first cell's picture.
    std::vector<Field> CreateCells(Engine::Vec2& cellSize) const;
    // cageIDs: the cage of each cell id (row * size + column).
    void DrawCageBorders(const std::vector<int>& cageIDs, Engine::Vec2 cellSize) const;
    // A cage's clue object and the index in the cells of the cell it stands
    // in, its cage's first.
    struct ClueText {
        Engine::Ref<Engine::Object> object;
        std::size_t cell = 0;
    };
    // Each cage's clue over its first cell.
    std::vector<ClueText> CreateClueTexts(const Zemra::Problem& problem, const std::vector<Field>& fields) const;
    Frame DrawFrame(Engine::Vec2 cellSize) const;

private:
    Engine::Object& MakeLine(const char* name, Engine::Vec3 scale, Engine::Vec3 position) const;

    Templates templates;
    Engine::Object& board;
    Engine::Object& texts;
    int size;
    float lineThickness;
};
