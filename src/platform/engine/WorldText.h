#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TextBlock.h"

namespace Engine {

// A text placed in the world: its box (BoxSize world units, times the
// object's world scale) is centred on the object's position; the font size
// is in world units too. World things draw by SortOrder, then farther z
// first, then tree order; texts default to SortOrder 1, over pictures (0).
class WorldText : public Component, public TextBlock {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    Vec2 BoxSize() const { return boxSize; }
    void SetBoxSize(Vec2 value) { boxSize = value; }
    int SortOrder() const { return sortOrder; }
    void SetSortOrder(int value) { sortOrder = value; }

private:
    Color color{0, 0, 0, 1};
    Vec2 boxSize{1, 1};
    int sortOrder = 1;
};

} // namespace Engine
