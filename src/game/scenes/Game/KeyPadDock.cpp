/*
 * Measures the key pad in both shapes, cuts each room off the board into bands clear of the
 * obstacles and scales both shapes into each band. The first room with a fit at or above the
 * minimum scale wins, and the largest scale within it; failing that, the grid goes over the far
 * half of the board. Shape, close button, scale and position are then all set from that one
 * placement, which is also returned.
 */
#include "game/scenes/Game/KeyPadDock.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "game/GameLayout.h"
#include "platform/engine/Object.h"

namespace {

using Engine::Rect;
using Engine::Vec2;

// A footprint with the close button on the card's other side.
Rect Mirrored(Rect footprint) { return {-footprint.XMax(), footprint.y, footprint.width, footprint.height}; }

// Both comparisons are strict, so ranges that merely touch do not overlap.
bool Overlaps(float low, float high, float otherLow, float otherHigh) { return low < otherHigh && otherLow < high; }

// A room off the board; closeLeft: a grid there has its close button on the
// left, away from the board.
struct Room {
    Rect area;
    bool closeLeft = false;
};

std::vector<Room> Rooms(const KeyPadDock::Scene& scene) {
    const float m = GameLayout::HudMargin;
    const Rect inner{scene.canvas.x + m, scene.canvas.y + m, scene.canvas.width - 2 * m, scene.canvas.height - 2 * m};
    // With y up, a rect's y is its bottom edge. For a canvas bottom of -500, a margin of 10 and a
    // board bottom of -200, the strip runs from -490 to -210, 280 high. A board close to the edge
    // gives zero or less, which Place skips.
    const float belowHeight = scene.board.y - m - inner.y;
    if (scene.portrait) return {{Rect{inner.x, inner.y, inner.width, belowHeight}}};
    const Rect side = scene.besideLeft
                          ? Rect{inner.x, inner.y, scene.board.x - m - inner.x, inner.height}
                          : Rect{scene.board.XMax() + m, inner.y, inner.XMax() - scene.board.XMax() - m, inner.height};
    return {{side, scene.besideLeft}, {Rect{scene.board.x, inner.y, scene.board.width, belowHeight}}};
}

// The footprint at the largest scale up to 1 that band holds, centred in it.
KeyPadDock::Placement FitInto(Rect band, Rect footprint, KeyPad::Shape shape, bool closeLeft) {
    // A 400 by 200 footprint in a 300 by 120 band gets min(1, 0.75, 0.6) = 0.6.
    const float scale = std::min({1.0f, band.width / footprint.width, band.height / footprint.height});
    // The footprint is measured from the pad's origin and need not be centred on it, so its scaled
    // centre is taken off: the result is where the origin goes, not the middle of the footprint.
    return {band.Center() - footprint.Center() * scale, scale, shape, closeLeft};
}

}  // namespace

std::vector<Rect> KeyPadDock::FreeBands(Rect region, const std::vector<Rect>& obstacles, float margin) {
    std::vector<std::pair<float, float>> blocked;
    for (const Rect& o : obstacles) {
        if (!Overlaps(o.x - margin, o.XMax() + margin, region.x, region.XMax())) continue;
        // Clipping to the region leaves low at or above high for an obstacle wholly above or below
        // it, and such a one is dropped.
        const float low = std::max(o.y - margin, region.y), high = std::min(o.YMax() + margin, region.YMax());
        if (low < high) blocked.emplace_back(low, high);
    }
    // The sweep below needs the ranges ordered by their lower end.
    std::sort(blocked.begin(), blocked.end());
    std::vector<Rect> bands;
    float from = region.y;
    for (const auto& [low, high] : blocked) {
        if (low > from) bands.push_back({region.x, from, region.width, low - from});
        // The max keeps a range nested in an earlier one from moving the sweep back. In a region
        // from 0 to 100, blocked ranges 20-50, 30-40 and 70-90 leave 0-20, 50-70 and 90-100.
        from = std::max(from, high);
    }
    if (region.YMax() > from) bands.push_back({region.x, from, region.width, region.YMax() - from});
    return bands;
}

KeyPadDock::Placement KeyPadDock::Place(KeyPad& pad, Engine::RectTransform& rect, const Scene& scene) {
    pad.SetShape(KeyPad::Shape::Row);
    const Rect row = pad.Footprint();
    pad.SetShape(KeyPad::Shape::Grid);
    const Rect grid = pad.Footprint();

    std::optional<Placement> chosen;
    for (const Room& room : Rooms(scene)) {
        if (room.area.width <= 0 || room.area.height <= 0) continue;
        for (const Rect& band : FreeBands(room.area, scene.obstacles, GameLayout::HudMargin)) {
            const Placement fits[] = {FitInto(band, room.closeLeft ? Mirrored(grid) : grid, KeyPad::Shape::Grid,
                                              room.closeLeft),
                                      FitInto(band, row, KeyPad::Shape::Row, false)};
            for (const Placement& fit : fits) {
                // A tie keeps the earlier fit, so at equal scale the lower band wins, and the grid
                // wins over the row.
                if (fit.scale >= GameLayout::DockedKeyPadMinScale && (!chosen || fit.scale > chosen->scale))
                    chosen = fit;
            }
        }
        if (chosen) break;
    }
    if (!chosen) {
        // Over the board's other half, under the cell's column; against the
        // right edge the close button goes to the left.
        // A key's gap from the cells on either side of the half.
        const float gap = GameLayout::KeyGap;
        const Rect half{scene.farHalf.x, scene.farHalf.y + gap, scene.farHalf.width, scene.farHalf.height - 2 * gap};
        // No minimum scale applies here, so this fallback yields a placement however small the
        // half is.
        const float scale = std::min({1.0f, half.height / grid.height, scene.canvas.width / grid.width});
        const float at = scene.cell.Center().x;
        const bool closeLeft = at + grid.XMax() * scale > scene.canvas.XMax();
        const Rect footprint = closeLeft ? Mirrored(grid) : grid;
        // std::clamp requires an upper bound no lower than the lower one; the inner max guarantees
        // that even if rounding leaves the footprint slightly wider than the canvas.
        const float x = std::clamp(at, scene.canvas.x - footprint.x * scale,
                                   std::max(scene.canvas.x - footprint.x * scale,
                                            scene.canvas.XMax() - footprint.XMax() * scale));
        chosen = Placement{{x, half.Center().y - footprint.Center().y * scale}, scale, KeyPad::Shape::Grid, closeLeft};
    }

    // Measuring left the pad as a grid, so a chosen row has to be set again.
    pad.SetShape(chosen->shape);
    if (chosen->closeLeft) {
        if (Engine::RectTransform* close = pad.CloseButton() ? pad.CloseButton()->Owner().Get<Engine::RectTransform>()
                                                              : nullptr) {
            const Vec2 at = close->AnchoredPosition();
            close->SetAnchoredPosition({-at.x, at.y});
        }
    }
    rect.Owner().SetLocalScale({chosen->scale, chosen->scale, 1});
    rect.SetAnchoredPosition(chosen->centre);
    return *chosen;
}
