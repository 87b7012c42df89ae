#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Engine {

// A world-space rectangle centred on its object: Size world units at scale
// 1 (times the world scale), a colour, optionally rounded corners (world
// units) or a picture file tinted by the colour.
class Picture : public Component {
public:
    Vec2 Size() const { return size; }
    void SetSize(Vec2 value) { size = value; }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float CornerRadius() const { return cornerRadius; }
    void SetCornerRadius(float value) { cornerRadius = value; }
    const std::string& Sprite() const { return sprite; }
    void SetSprite(std::string path) { sprite = std::move(path); }
    int SortOrder() const { return sortOrder; }
    void SetSortOrder(int value) { sortOrder = value; }
    // A bar is a plain line piece: its thickness snaps to whole pixels as
    // any rectangle's does, and each end where a crossing bar of the same
    // thickness would have its outer edge, so bars that meet flush in the
    // world meet without a pixel's gap or tick on the screen.
    bool Bar() const { return bar; }
    void SetBar(bool value) { bar = value; }

    // Centre and half-extents in the world.
    Bounds GetBounds() const;

private:
    Vec2 size{1, 1};
    Color color;
    float cornerRadius = 0;
    std::string sprite;
    int sortOrder = 0;
    bool bar = false;
};

} // namespace Engine
