#pragma once

#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace Engine {

class World;

// Keyboard focus over the buttons and toggles on screen. Tab moves it to
// the next control a press could reach, Shift+Tab to the one before, in
// reading order and round; Enter and Space press the focused control as a
// click would. Reachable means shown, interactable, not fading away with a
// closing panel, and the control a pointer press at the centre of its shown
// part would go to, so a control under a dialog's veil is not. Nothing is
// focused until the first Tab, and the focus is dropped when the control
// stops being reachable (a panel opened over it or closed with it, a new
// scene) and by any pointer press: the next Tab starts again at the first
// control. One lives on a kept object; the renderer draws its Ring over
// everything.
class Focus : public Component {
public:
    // The outline drawn around the focused control, in screen pixels.
    struct Ring {
        Rect rect;
        float radius = 0;
        float thickness = 0;
        Color color;
    };

    // Outline thickness and its distance from the control, in pixels.
    static constexpr float RingThickness = 4;
    static constexpr float RingGap = 2;

    // The reachable controls of the world in reading order: rows from the
    // top (a control whose middle lies within the height of a row's first
    // control joins that row), each row from the left.
    static std::vector<Object*> Controls(const World& world);

    Object* Focused() const { return focused.Get(); }
    Color RingColor() const { return ringColor; }
    void SetRingColor(Color value) { ringColor = value; }
    // The focused control's ring while it is reachable; none otherwise.
    std::optional<Ring> CurrentRing(const World& world) const;

protected:
    void OnFrame() override;

private:
    Ref<Object> focused;
    Color ringColor = Color::Hex(0xD97706);
};

} // namespace Engine
