#include "game/scenes/Game/BoardFit.h"

#include <algorithm>
#include <array>

#include "game/GameLayout.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/Picture.h"
#include "platform/engine/Screen.h"

namespace {

// The fitting loops step by this much (camera size or board height).
constexpr float FitStep = 0.01f;
// Every fitting loop also ends after this many steps, so that a screen on
// which its condition can never hold (too small, or a pause button placed
// where the board cannot clear it) does not stop the game.
constexpr int MaxFitSteps = 100000;

Engine::Vec3 Position(const Field& field) {
    const Engine::Object* cell = field.Transform();
    return cell ? cell->WorldPosition() : Engine::Vec3{};
}

// The landscape camera size of each board size, at its index.
constexpr std::array<float, BoardSize::Count> LandscapeCameraSizes = {3.66f, 4.29f, 4.94f, 5.64f, 6.22f, 7.2f};

// The middle of a frame line's picture edge in direction (one axis, +1 or
// -1).
Engine::Vec3 LineEdge(const Engine::Object& line, Engine::Vec3 direction) {
    const Engine::Picture* picture = line.Get<Engine::Picture>();
    const Engine::Vec3 extents = picture ? picture->GetBounds().extents : Engine::Vec3{};
    const Engine::Vec3 p = line.WorldPosition();
    return Engine::Vec3{p.x + direction.x * extents.x, p.y + direction.y * extents.y, p.z};
}

}  // namespace

bool BoardFit::IsPortrait() {
    return static_cast<float>(Engine::Screen::Height()) / static_cast<float>(Engine::Screen::Width()) > 1;
}

void BoardFit::FitPortrait(const Board& board, const HudTemplates::Hud& hud, const Engine::RectTransform* notePad) {
    // The button row scales down on a screen narrower than the row.
    const float room = CanvasSize().x - 2 * GameLayout::HudMargin;
    HudTemplates::PlaceHud(hud, false, std::clamp(room / GameLayout::ButtonRowWidth, 0.1f, 1.0f));

    // Width fit: zoom in until the board's left margin reaches the view's
    // left edge, then back out a little.
    const Engine::Vec2 half = HalfExtents(board.topLeft);
    const float E = Position(board.topLeft).x - (half.x + 0.1f);
    // A board wider than the view at size 13 (a large board on a very tall
    // screen) would stay cut off, as the fit only zooms in: the view first
    // grows until it holds the board with its margin.
    for (int i = 0; i < MaxFitSteps && E < -ViewRight(); ++i)
        camera.SetOrthographicSize(camera.OrthographicSize() + FitStep);
    float R = ViewRight();
    for (int i = 0; i < MaxFitSteps && camera.OrthographicSize() > 4 && E > -R; ++i) {
        R = ViewRight();
        camera.SetOrthographicSize(camera.OrthographicSize() - FitStep);
    }
    camera.SetOrthographicSize(camera.OrthographicSize() + 0.05f);

    const Engine::RectTransform* pause = hud.pauseButtonRect.Get();
    if (pause) ClearPauseButtonPortrait(board, *pause);

    // Height check: 1.5 world units stay free above the board.
    const float U = Position(board.topLeft).y + half.y + 0.1f;
    if (U > ViewTop() - 1.5f) {
        for (int i = 0; i < MaxFitSteps; ++i) {
            const float top = ViewTop();
            camera.SetOrthographicSize(camera.OrthographicSize() + FitStep);
            if (U <= top - 1.5f) break;
        }
        board.transform.SetWorldPosition({0, 0, 0});
        if (pause) ClearPauseButtonPortrait(board, *pause);
    }
    if (notePad) ClearInfoPanelPortrait(board, hud, notePad->LocalRect().height);
}

void BoardFit::ClearPauseButtonPortrait(const Board& board, const Engine::RectTransform& pause) {
    const float P = pause.Corners()[1].y;
    float B = BottomMargin(board);
    for (int i = 0; i < MaxFitSteps && B < P; ++i) {
        B = BottomMargin(board);
        RaiseBoard(board);
    }
}

void BoardFit::ClearInfoPanelPortrait(const Board& board, const HudTemplates::Hud& hud, float padHeight) {
    const InfoPanel* info = hud.infoPanel.Get();
    const Engine::RectTransform* panel = info ? info->rectTransform.Get() : nullptr;
    if (!panel) return;
    const Engine::Canvas* canvas = screenCanvas ? screenCanvas->Get<Engine::Canvas>() : nullptr;
    const float pixels = padHeight * (canvas ? canvas->ScaleFactor() : 1.0f);
    const float above = HalfExtents(board.topLeft).y + 0.1f;
    auto padTop = [&] {
        const Engine::Vec3 p = Position(board.topLeft);
        return camera.WorldToScreenPoint({p.x, p.y + above, p.z}).y + pixels;
    };
    // The panel's bottom edge (screen y grows upwards).
    const float limit = panel->Corners()[0].y;
    if (padTop() <= limit) return;
    // The pad hangs from the panel and the board from the pad, the board as
    // large as the pause button under it allows.
    const Engine::RectTransform* pause = hud.pauseButtonRect.Get();
    for (int i = 0; i < MaxFitSteps; ++i) {
        const Engine::Vec3 p = board.transform.WorldPosition();
        const float ppu = camera.PixelsPerUnit();
        if (ppu <= 0) return;
        board.transform.SetWorldPosition({board.offset.x, p.y + (limit - padTop()) / ppu, board.offset.z});
        if (!pause || BottomMargin(board) >= pause->Corners()[1].y) return;
        camera.SetOrthographicSize(camera.OrthographicSize() + FitStep);
    }
}

float BoardFit::BottomMargin(const Board& board) const {
    const Engine::Vec3 p = Position(board.bottomLeft);
    return camera.WorldToScreenPoint({p.x, p.y - (HalfExtents(board.bottomLeft).y + 0.1f), p.z}).y;
}

void BoardFit::FitLandscape(const Board& board, const HudTemplates::Hud& hud) {
    camera.SetOrthographicSize(LandscapeCameraSizes[board.size.Index()]);

    // The button block and the information panel scale to the room beside
    // the board at its table size, so the board rarely has to shrink.
    const Engine::Vec2 half = HalfExtents(board.bottomLeft);
    auto corner = [&] {
        const Engine::Vec3 p = Position(board.bottomLeft);
        return camera.WorldToScreenPoint({p.x - (half.x + 0.1f), p.y - (half.y + 0.1f), p.z}).x;
    };
    const Engine::Canvas* canvas = screenCanvas ? screenCanvas->Get<Engine::Canvas>() : nullptr;
    // The block keeps a margin to the screen edge and one to the board.
    const float room = corner() / (canvas ? canvas->ScaleFactor() : 1.0f) - 2 * GameLayout::HudMargin;
    HudTemplates::PlaceHud(hud, true,
                           std::clamp(room / GameLayout::LandscapeBlockWidth,
                                      GameLayout::LandscapeHudMinScale, GameLayout::LandscapeHudMaxScale));

    // Clearing the pause button: zoom out until the board's bottom-left
    // corner lies right of the button.
    if (const Engine::RectTransform* pause = hud.pauseButtonRect.Get()) {
        const float Q = pause->Corners()[2].x;
        float C = corner();
        for (int i = 0; i < MaxFitSteps && C < Q; ++i) {
            C = corner();
            camera.SetOrthographicSize(camera.OrthographicSize() + FitStep);
        }
    }

    // Top alignment: the board moves up until 0.575 world units are left
    // above its margin.
    const float G = HalfExtents(board.topLeft).y + 0.1f;
    if (G + Position(board.topLeft).y < ViewTop()) {
        for (int i = 0; i < MaxFitSteps; ++i) {
            const float top = ViewTop() - 0.575f;
            const float Y = Position(board.topLeft).y;
            RaiseBoard(board);
            if (G + Y >= top) break;
        }
    }
}

void BoardFit::RaiseBoard(const Board& board) {
    Engine::Object& transform = board.transform;
    transform.SetWorldPosition({board.offset.x, transform.WorldPosition().y + FitStep, board.offset.z});
}

void BoardFit::PlaceKeyPad(Engine::RectTransform& pad, Engine::RectTransform* closeButton,
                           const Field& cell) const {
    const Engine::Rect rect = pad.LocalRect();
    const float kw = rect.width, kh = rect.height;
    const float c = kw * 1.05f / 2;
    const Engine::Vec3 p = Position(cell);
    const float halfHeight = HalfExtents(cell).y;
    const Engine::Vec3 v = camera.WorldToViewportPoint({p.x, p.y - halfHeight, p.z});
    const Engine::Vec2 S = CanvasSize();
    if (closeButton) closeButton->SetAnchoredPosition({c, closeButton->AnchoredPosition().y});
    float px = CanvasAt(v.x, S.x);
    if (px < -(S.x / 2 - c)) {
        px = -(S.x / 2 - c);
    } else if (px > S.x / 2 - c) {
        // Against the right edge the close button moves to the left side.
        px = S.x / 2 - c;
        if (closeButton) closeButton->SetAnchoredPosition({-c, closeButton->AnchoredPosition().y});
    }
    // Below the cell, or above it when that would come within 80 canvas
    // units of the bottom edge.
    float py = CanvasAt(v.y, S.y) - kh / 2;
    if (py < -(S.y / 2 - kh / 2 - 80)) {
        const Engine::Vec3 w = camera.WorldToViewportPoint({p.x, p.y + halfHeight, p.z});
        py = CanvasAt(w.y, S.y) + kh / 2;
    }
    pad.SetAnchoredPosition({px, py});
}

void BoardFit::PlaceNotePadAbove(Engine::RectTransform& pad, const Engine::Object& upperLine) const {
    const Engine::Vec3 t = camera.WorldToViewportPoint(LineEdge(upperLine, {0, 1, 0}));
    pad.SetAnchoredPosition(
        {pad.AnchoredPosition().x, CanvasAt(t.y, CanvasSize().y) + pad.LocalRect().height / 2});
}

void BoardFit::PlaceNotePadBeside(Engine::RectTransform& pad, const Engine::Object& line, bool right) const {
    const float side = right ? 1.0f : -1.0f;
    const Engine::Vec3 e = camera.WorldToViewportPoint(LineEdge(line, {side, 0, 0}));
    const float x = CanvasAt(e.x, CanvasSize().x) + side * pad.LocalRect().width / 2;
    pad.SetAnchoredPosition({x, pad.AnchoredPosition().y});
}

Engine::Rect BoardFit::CanvasRect(const Field& one, const Field& other, float margin) const {
    const Engine::Vec2 S = CanvasSize();
    float left = S.x, bottom = S.y, right = -S.x, top = -S.y;
    for (const Field* field : {&one, &other}) {
        const Engine::Vec3 p = Position(*field);
        const Engine::Vec2 half = HalfExtents(*field) + Engine::Vec2{margin, margin};
        for (const Engine::Vec3 corner : {Engine::Vec3{p.x - half.x, p.y - half.y, p.z},
                                          Engine::Vec3{p.x + half.x, p.y + half.y, p.z}}) {
            const Engine::Vec3 v = camera.WorldToViewportPoint(corner);
            const float x = CanvasAt(v.x, S.x), y = CanvasAt(v.y, S.y);
            left = std::min(left, x);
            right = std::max(right, x);
            bottom = std::min(bottom, y);
            top = std::max(top, y);
        }
    }
    return {left, bottom, right - left, top - bottom};
}

Engine::Rect BoardFit::CanvasRect(const Engine::RectTransform& rect) const {
    const Engine::Rect screen = rect.ScreenRect();
    const Engine::Canvas* canvas = screenCanvas ? screenCanvas->Get<Engine::Canvas>() : nullptr;
    const float unit = canvas ? canvas->ScaleFactor() : 1.0f;
    const Engine::Vec2 low = canvas ? canvas->ScreenToLocal({screen.x, screen.y})
                                    : Engine::Vec2{screen.x, screen.y} - CanvasSize() * 0.5f;
    return {low.x, low.y, screen.width / unit, screen.height / unit};
}

Engine::Rect BoardFit::CanvasRect() const {
    const Engine::Vec2 S = CanvasSize();
    return {-S.x / 2, -S.y / 2, S.x, S.y};
}

Engine::Vec2 BoardFit::HalfExtents(const Field& field) const {
    if (const Engine::Picture* picture = field.Sprite()) {
        const Engine::Bounds bounds = picture->GetBounds();
        return {bounds.extents.x, bounds.extents.y};
    }
    return cellSize * 0.5f;
}

float BoardFit::ViewTop() const {
    return camera.ViewportToWorldPoint({1, 1, camera.NearPlane()}).y;
}

float BoardFit::ViewRight() const {
    return camera.ViewportToWorldPoint({1, 1, camera.NearPlane()}).x;
}

Engine::Vec2 BoardFit::CanvasSize() const {
    if (const Engine::Canvas* canvas = screenCanvas ? screenCanvas->Get<Engine::Canvas>() : nullptr)
        return canvas->Size();
    return {static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height())};
}
