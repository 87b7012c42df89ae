/*
 * Runs click actions while interactable and active, and tints the owner's own graphics, not its
 * children's, for as long as a press lasts.
 */
#include "platform/engine/Button.h"

#include "platform/engine/Graphic.h"

namespace Engine {

namespace {
constexpr Color PressedTint{0.82f, 0.82f, 0.82f, 1};
}

void Button::Click() {
    if (interactable && IsActive()) {
        clickActions.Invoke();
    }
}

void Button::OnPointerDown() { SetPressedLook(true); }

void Button::OnPointerUp() { SetPressedLook(false); }

// Disabling in mid-press clears the tint here, so it does not outlast the press.
void Button::OnDisable() { SetPressedLook(false); }

void Button::SetPressedLook(bool on) {
    pressed = on;
    for (std::size_t i = 0; i < Owner().ComponentCount(); ++i) {
        if (auto* g = dynamic_cast<Graphic*>(&Owner().ComponentAt(i))) {
            g->SetTint(on ? PressedTint : Color{});
        }
    }
}

} // namespace Engine
