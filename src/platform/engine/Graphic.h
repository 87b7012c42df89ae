#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Engine {

// Base of the screen-space things that draw into their object's rectangle
// (Image, Text). RaycastTarget: whether the graphic catches pointer presses
// for its object or the nearest ancestor that takes the pointer.
class Graphic : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }
    // Multiplies the colour while drawing (a button's pressed look).
    Color Tint() const { return tint; }
    void SetTint(Color value) { tint = value; }

protected:
    explicit Graphic(bool catchesPointer) : raycastTarget(catchesPointer) {}

private:
    Color color;
    Color tint;
    bool raycastTarget;
};

} // namespace Engine
