#pragma once

#include <vector>

#include "game/scenes/Game/pads/KeyPad.h"
#include "platform/engine/Math.h"
#include "platform/engine/RectTransform.h"

// Where the key pad stands while the number pad beside the board is on
// (SolvingAids::PadBesideBoard): in a room off the board, so that it covers
// no cell. The rooms, in order: in landscape the column beside the board on
// the selected cell's side (the note pad stands on the other), then the
// strip under the board; in portrait the strip under the board. In a room
// the pad takes the shape (the grid, or one row where the room is low) that
// leaves its keys largest, shrunk to fit down to
// GameLayout::DockedKeyPadMinScale, centred in the largest part of the room
// left free by the HUD and the note pad. Where no room holds it, it stands
// over the half of the board without the selected cell, under the cell's
// column as far as the screen allows, shrunk to that half's height.
class KeyPadDock {
  public:
    // What the place is chosen from, in canvas units about the canvas
    // centre (y up).
    struct Scene {
        Engine::Rect canvas;
        // The cells with the board's margin.
        Engine::Rect board;
        // The selected cell and the half of the board's cells without it.
        Engine::Rect cell;
        Engine::Rect farHalf;
        bool portrait = true;
        // Landscape: whether the room beside the board is the left one (the
        // note pad stands right of the board).
        bool besideLeft = false;
        // What the pad must not cover besides the board: the HUD's parts
        // and the note pad.
        std::vector<Engine::Rect> obstacles;
    };

    // Where the pad goes: its centre, its scale and shape, and whether the
    // grid's close button sits on the card's top-left corner.
    struct Placement {
        Engine::Vec2 centre;
        float scale = 1;
        KeyPad::Shape shape = KeyPad::Shape::Grid;
        bool closeLeft = false;
    };

    // Chooses the place for pad (its shapes measured by setting them) and
    // applies it to pad and its placement.
    static Placement Place(KeyPad& pad, Engine::RectTransform& rect, const Scene& scene);

    // The parts of region (horizontal bands, full width) left free by
    // obstacles that reach into its columns, each kept margin away from
    // them.
    static std::vector<Engine::Rect> FreeBands(Engine::Rect region, const std::vector<Engine::Rect>& obstacles,
                                               float margin);
};
