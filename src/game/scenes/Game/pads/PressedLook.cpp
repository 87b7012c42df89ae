/*
 * Tints all graphics under the control when it is pressed or released, collecting them afresh each
 * time so that children added since are included.
 */
#include "game/scenes/Game/pads/PressedLook.h"

#include <vector>

#include "platform/engine/Graphic.h"
#include "platform/engine/Object.h"

namespace {
// The same darkening as a pressed button's.
constexpr Engine::Color PressedTint{0.82f, 0.82f, 0.82f, 1};
}  // namespace

void PressedLook::SetPressed(bool on) {
    pressed = on;
    std::vector<Engine::Graphic*> graphics;
    Owner().GetAllInChildren(graphics);
    for (Engine::Graphic* graphic : graphics) graphic->SetTint(on ? PressedTint : Engine::Color{});
}
