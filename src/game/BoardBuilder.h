#pragma once

#include <vector>

#include "game/Field.h"
#include "game/ZemraGame.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

// Builds the scene objects of a ZemraGame's board from the game's
// templates, puzzle and size: one Field per cell with its number and note
// texts, the cage borders, the clue texts and the frame (the geometry is
// described at ZemraGame).
class BoardBuilder {
public:
    // The frame lines the pads are placed against.
    struct Frame {
        Engine::Ref<Engine::Object> upper;
        Engine::Ref<Engine::Object> left;
        Engine::Ref<Engine::Object> right;
    };

    explicit BoardBuilder(const ZemraGame& game) : game(game) {}

    // The cells indexed [x * size + y] (column-major); cellSize gets the
    // cell pitch, the extent of the first cell's picture.
    std::vector<Field> CreateCells(Engine::Vec2& cellSize) const;
    void DrawCageBorders(Engine::Vec2 cellSize) const;
    // Each cage's clue over its first cell.
    void CreateClueTexts(const std::vector<Field>& fields) const;
    Frame DrawFrame(Engine::Vec2 cellSize) const;

private:
    Engine::Object& MakeLine(const char* name, Engine::Vec3 scale, Engine::Vec3 position) const;

    const ZemraGame& game;
};
