#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Engine {

class World;

// Where a screen-space object lies: its rectangle in its own units relative
// to its pivot (local), the pivot's screen position in pixels (origin) and
// the pixels per unit in x and y (scale, local scales included). unit is the
// canvas scale factor alone.
struct UiFrame {
    Vec2 origin;
    Vec2 scale{1, 1};
    Rect local;
    float unit = 1;
    float alpha = 1;
    bool interactable = true;
    // Set below a RectMask: only this screen rectangle is drawn and hit.
    bool clipped = false;
    Rect clip;

    Rect ScreenRect() const {
        return {origin.x + local.x * scale.x, origin.y + local.y * scale.y, local.width * scale.x,
                local.height * scale.y};
    }
    // The part of ScreenRect a RectMask above leaves showing.
    Rect VisibleRect() const { return clipped ? Intersect(ScreenRect(), clip) : ScreenRect(); }
};

// A screen-space layer covering the whole screen. Its units are pixels, or,
// with a reference size, pixels divided by a scale factor that fits the
// reference resolution to the screen (Match 0: by width, 1: by height,
// between: geometric blend). Canvases draw over the world, in SortOrder,
// then tree order; inside a canvas, parents draw before children.
class Canvas : public Component {
public:
    void SetReferenceSize(Vec2 size, float match = 0.5f) {
        referenceSize = size;
        this->match = match;
    }
    Vec2 ReferenceSize() const { return referenceSize; }
    float ScaleFactor() const;
    // Width and height in canvas units.
    Vec2 Size() const;
    int SortOrder() const { return sortOrder; }
    void SetSortOrder(int value) { sortOrder = value; }
    // A screen pixel point in canvas units relative to the canvas centre.
    Vec2 ScreenToLocal(Vec2 screen) const;

    // The frame of any object under a canvas (the whole screen for others).
    static UiFrame Layout(const Object& object);
    // The frame of child under parent, whose frame is given.
    static UiFrame ChildFrame(const UiFrame& parentFrame, const Object& parent, const Object& child);
    // Active canvases in drawing order.
    static void Collect(const World& world, std::vector<Canvas*>& out);
    // Every shown object of every canvas, in drawing order, with its frame.
    static void Visit(const World& world, const std::function<void(Object&, const UiFrame&)>& visit);
    // The topmost object whose raycast graphic contains the point, or none.
    static Object* FindAt(const World& world, Vec2 screenPoint);

private:
    UiFrame RootFrame() const;

    Vec2 referenceSize;
    float match = 0.5f;
    int sortOrder = 0;
};

} // namespace Engine
