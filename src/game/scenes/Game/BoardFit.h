#pragma once

#include "core/puzzle/BoardSize.h"
#include "game/scenes/Game/board/Field.h"
#include "game/scenes/Game/hud/HudTemplates.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/RectTransform.h"

// Fits the game board into the screen and places the entry pads at it.
// The fit zooms the orthographic camera and moves the board until the board
// fills the view across (portrait) or stands at its table size (landscape),
// clear of the pause button and with its margin above; the pads are placed
// in the screen canvas's units from where the board's cells and frame lines
// appear. A cell without a picture measures as one cell pitch.
class BoardFit {
  public:
    // The board the fit moves and the cells it measures it by; offset gives
    // the x and z the board keeps while the fit moves it up.
    struct Board {
        Engine::Object& transform;
        Engine::Vec3 offset;
        // Column 0, row 0 and column 0, the last row.
        const Field& topLeft;
        const Field& bottomLeft;
        BoardSize size;
    };

    BoardFit(Engine::Camera& camera, const Engine::Object* screenCanvas, Engine::Vec2 cellSize)
        : camera(camera), screenCanvas(screenCanvas), cellSize(cellSize) {}

    // Whether the display is taller than wide.
    static bool IsPortrait();

    // The HUD as a row along the bottom; the board fills the view across,
    // clears the pause button and leaves 1.5 world units above it. Where
    // the note pad standing on the board (notePad, may be null) would then
    // reach the information panel, the board shrinks until it does not.
    void FitPortrait(const Board& board, const HudTemplates::Hud& hud, const Engine::RectTransform* notePad);
    // The camera at the board size's table value, the HUD scaled to the room
    // beside the board; zoomed out until the board clears the pause button,
    // the board then moved up to 0.575 world units under the view's top.
    void FitLandscape(const Board& board, const HudTemplates::Hud& hud);

    // The key pad under cell (above it near the bottom edge), held inside
    // the canvas sides; closeButton goes to the pad's left side when the pad
    // meets the right edge, else to its right side.
    void PlaceKeyPad(Engine::RectTransform& pad, Engine::RectTransform* closeButton, const Field& cell) const;
    // The note pad standing on the top edge of the upper frame line.
    void PlaceNotePadAbove(Engine::RectTransform& pad, const Engine::Object& upperLine) const;
    // The note pad outside the right or the left frame line (right: line is
    // the right one).
    void PlaceNotePadBeside(Engine::RectTransform& pad, const Engine::Object& line, bool right) const;

    // The canvas rectangle (canvas units about its centre, y up) over the
    // pictures of the cells from one to the other (any two corners), grown
    // by margin world units on every side.
    Engine::Rect CanvasRect(const Field& one, const Field& other, float margin) const;
    // A screen-space object's rectangle in the same units.
    Engine::Rect CanvasRect(const Engine::RectTransform& rect) const;
    // The whole canvas in the same units.
    Engine::Rect CanvasRect() const;

  private:
    void ClearPauseButtonPortrait(const Board& board, const Engine::RectTransform& pause);
    // Where a note pad of padHeight canvas units on the board's margin would
    // reach over the information panel's bottom edge: the board moves down
    // under it, zoomed out step by step until it still clears the pause
    // button.
    void ClearInfoPanelPortrait(const Board& board, const HudTemplates::Hud& hud, float padHeight);
    // The screen y of the board's bottom margin (0.1 world units under the
    // bottom row).
    float BottomMargin(const Board& board) const;
    // One fitting step up, at the board's x and z.
    static void RaiseBoard(const Board& board);
    // The half-extents of a cell's picture.
    Engine::Vec2 HalfExtents(const Field& field) const;
    // The view's top and right edges in world units at the near plane.
    float ViewTop() const;
    float ViewRight() const;
    // The screen canvas's size in its units (the screen's without a canvas).
    Engine::Vec2 CanvasSize() const;
    // A viewport x or y in canvas units from the canvas centre.
    static float CanvasAt(float viewport, float canvasSize) { return viewport * canvasSize - canvasSize / 2; }

    Engine::Camera& camera;
    const Engine::Object* screenCanvas;
    Engine::Vec2 cellSize;
};
