/*
 * Sets the anchor fields for common placements, and reads rectangles from Canvas::Layout on each
 * call.
 */
#include "platform/engine/RectTransform.h"

#include "platform/engine/Canvas.h"

namespace Engine {

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotPoint) {
    anchorMin = anchorMax = anchor;
    anchoredPosition = position;
    sizeDelta = size;
    pivot = pivotPoint;
}

// With left 10 and right 30 the rectangle is 40 narrower than its parent and its centre sits 10 to
// the left, which leaves exactly those margins.
void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    sizeDelta = {-(left + right), -(bottom + top)};
    anchoredPosition = {(left - right) / 2, (bottom - top) / 2};
}

Rect RectTransform::LocalRect() const { return Canvas::Layout(Owner()).local; }

Rect RectTransform::ScreenRect() const { return Canvas::Layout(Owner()).ScreenRect(); }

std::array<Vec2, 4> RectTransform::Corners() const {
    Rect r = ScreenRect();
    return {Vec2{r.x, r.y}, Vec2{r.x, r.YMax()}, Vec2{r.XMax(), r.YMax()}, Vec2{r.XMax(), r.y}};
}

} // namespace Engine
