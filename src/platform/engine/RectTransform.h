#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Engine {

// Placement of a screen-space object inside its parent's rectangle. The
// anchors (0..1 of the parent rectangle) give a box; the rectangle is that
// box grown by SizeDelta, and the pivot point of the rectangle (0..1 of it)
// sits at the box's pivot point moved by AnchoredPosition. All in canvas
// units; the object's local scale scales the rectangle about the pivot.
// Objects under a canvas without a RectTransform fill their parent's
// rectangle, moved by their local position.
class RectTransform : public Component {
public:
    Vec2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vec2 v) { anchorMin = v; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vec2 v) { anchorMax = v; }
    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 v) { pivot = v; }
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 v) { anchoredPosition = v; }
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 v) { sizeDelta = v; }

    // Anchors and pivot at one point of the parent, with a fixed size.
    void Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotPoint = {0.5f, 0.5f});
    // Anchors at the parent's corners, inset by the given margins.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // The rectangle in its own units, relative to the pivot point.
    Rect LocalRect() const;
    // The four corners in screen pixels (origin bottom left, y up):
    // bottom-left, top-left, top-right, bottom-right.
    std::array<Vec2, 4> Corners() const;
    // The rectangle in screen pixels.
    Rect ScreenRect() const;

private:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};
};

} // namespace Engine
