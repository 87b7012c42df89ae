#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Math.h"

namespace Engine {

enum class Key {
    Escape,  // also the mobile back key
    Alpha0,  // digits of the main keyboard row, not the keypad
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Delete,
    Backspace,
    LeftShift,
    RightShift,
    Return,  // also the keypad's Enter
    Up,      // arrow keys
    Down,
    Left,
    Right,
    PageUp,
    PageDown,
    Space,
    Tab,
    Count
};

// Keyboard, primary pointer and touches, class-wide. Events (from SDL or
// injected by tests) are queued and applied at the start of the next frame,
// so "pressed this frame" holds for exactly one frame. Pointer positions are
// screen pixels with the origin at the bottom left, y up.
class Input {
public:
    static bool KeyPressed(Key key);   // went down this frame
    static bool KeyHeld(Key key);      // down now
    static bool KeyReleased(Key key);  // went up this frame
    // Either Shift is down, or went down this frame: a Shift pressed and
    // released within one frame (a fast typist, a scripted Shift+digit)
    // still modifies the keys pressed with it.
    static bool ShiftHeld() {
        return KeyHeld(Key::LeftShift) || KeyHeld(Key::RightShift) || KeyPressed(Key::LeftShift) ||
               KeyPressed(Key::RightShift);
    }

    static bool PointerPressed() { return pointerPressed; }
    static bool PointerHeld() { return pointerHeld; }
    static bool PointerReleased() { return pointerReleased; }
    static Vec2 PointerPosition() { return pointerPosition; }
    // Wheel movement this frame, positive away from the user.
    static float Scroll() { return scroll; }

    static int TouchCount() { return static_cast<int>(touches.size()); }
    // The oldest finger still down.
    static Vec2 FirstTouchPosition() { return touches.empty() ? Vec2{} : touches.front().position; }

    // Whether the last pointer press landed on a screen-space control or
    // graphic; the world behind it should then ignore the press.
    static bool PointerOverControl() { return pointerOverControl; }

    // Event feed.
    static void InjectKey(Key key, bool down);
    static void InjectPointerMove(Vec2 position);
    static void InjectPointerDown(Vec2 position);
    static void InjectPointerUp(Vec2 position);
    static void InjectScroll(float amount);
    static void InjectTouch(std::int64_t finger, Vec2 position, bool down);
    // Down and up at one point, both applied in the next frame.
    static void InjectClick(Vec2 position);

    static void Reset();

private:
    friend class World;
    static void NewFrame();
    static void SetPointerOverControl(bool value) { pointerOverControl = value; }

    enum class Kind { Key, Move, Down, Up, Scroll, Touch };
    struct Event {
        Kind kind;
        Key key;
        bool down;
        Vec2 position;
        float amount;
        std::int64_t finger;
    };
    struct Touch {
        std::int64_t finger;
        Vec2 position;
    };

    static std::vector<Event> queue;
    static std::vector<Touch> touches;
    static bool held[static_cast<int>(Key::Count)];
    static bool pressed[static_cast<int>(Key::Count)];
    static bool released[static_cast<int>(Key::Count)];
    static bool pointerPressed, pointerHeld, pointerReleased, pointerOverControl;
    static Vec2 pointerPosition;
    static float scroll;
};

} // namespace Engine
