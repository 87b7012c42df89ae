#pragma once

#include "platform/engine/Component.h"

namespace Engine {

// Opacity (and pointer behaviour) for an object and everything under it.
// Opacities of nested groups multiply.
class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value < 0 ? 0 : value > 1 ? 1 : value; }
    // Not interactable: controls below ignore the pointer but still cover
    // what lies behind them.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    // Not blocking: presses pass through the whole subtree.
    bool BlocksPointer() const { return blocksPointer; }
    void SetBlocksPointer(bool value) { blocksPointer = value; }

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;
};

} // namespace Engine
