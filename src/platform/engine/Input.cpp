/*
 * Collects input events in a queue and turns them into per-frame state. The Inject functions only
 * append; NewFrame, which World can call as a friend, clears the one-frame flags and then applies
 * the queue in arrival order. The query functions therefore give the same answers between two
 * NewFrame calls, unless Reset intervenes.
 */
#include "platform/engine/Input.h"

#include <algorithm>

namespace Engine {

std::vector<Input::Event> Input::queue;
std::vector<Input::Touch> Input::touches;
bool Input::held[static_cast<int>(Key::Count)];
bool Input::pressed[static_cast<int>(Key::Count)];
bool Input::released[static_cast<int>(Key::Count)];
bool Input::pointerPressed = false;
bool Input::pointerHeld = false;
bool Input::pointerReleased = false;
bool Input::pointerOverControl = false;
Vec2 Input::pointerPosition;
float Input::scroll = 0;

// Key::Count is one past the end of the arrays, so it is refused before indexing.
bool Input::KeyPressed(Key key) { return key < Key::Count && pressed[static_cast<int>(key)]; }
bool Input::KeyHeld(Key key) { return key < Key::Count && held[static_cast<int>(key)]; }
bool Input::KeyReleased(Key key) { return key < Key::Count && released[static_cast<int>(key)]; }

void Input::InjectKey(Key key, bool down) {
    // Dropping Key::Count here lets NewFrame index the key arrays without a check.
    if (key < Key::Count) {
        queue.push_back({Kind::Key, key, down, {}, 0, 0});
    }
}
void Input::InjectPointerMove(Vec2 position) { queue.push_back({Kind::Move, Key::Count, false, position, 0, 0}); }
void Input::InjectPointerDown(Vec2 position) { queue.push_back({Kind::Down, Key::Count, true, position, 0, 0}); }
void Input::InjectPointerUp(Vec2 position) { queue.push_back({Kind::Up, Key::Count, false, position, 0, 0}); }
void Input::InjectScroll(float amount) { queue.push_back({Kind::Scroll, Key::Count, false, {}, amount, 0}); }
// A moving finger is reported as another down with the same id; there is no separate move kind.
void Input::InjectTouch(std::int64_t finger, Vec2 position, bool down) {
    queue.push_back({Kind::Touch, Key::Count, down, position, 0, finger});
}
void Input::InjectClick(Vec2 position) {
    InjectPointerDown(position);
    InjectPointerUp(position);
}

void Input::NewFrame() {
    std::fill(std::begin(pressed), std::end(pressed), false);
    std::fill(std::begin(released), std::end(released), false);
    pointerPressed = false;
    pointerReleased = false;
    scroll = 0;
    for (const Event& e : queue) {
        switch (e.kind) {
        case Kind::Key: {
            int k = static_cast<int>(e.key);
            // Only a change of state counts, so a repeated down for a held key is no new press.
            // Down and up in one frame set both flags and leave the key not held.
            if (e.down && !held[k]) {
                pressed[k] = true;
            } else if (!e.down && held[k]) {
                released[k] = true;
            }
            held[k] = e.down;
            break;
        }
        case Kind::Move:
            pointerPosition = e.position;
            break;
        case Kind::Down:
            pointerPosition = e.position;
            // The first operand keeps a press from earlier in the same frame. A queued click thus
            // ends with pressed and released both true and held false.
            pointerPressed = pointerPressed || !pointerHeld;
            pointerHeld = true;
            break;
        case Kind::Up:
            pointerPosition = e.position;
            pointerReleased = pointerReleased || pointerHeld;
            pointerHeld = false;
            break;
        case Kind::Scroll:
            // Several wheel events in one frame add up.
            scroll += e.amount;
            break;
        case Kind::Touch: {
            auto it = std::find_if(touches.begin(), touches.end(),
                                   [&](const Touch& t) { return t.finger == e.finger; });
            if (e.down) {
                if (it == touches.end()) {
                    touches.push_back({e.finger, e.position});
                } else {
                    // Updating in place keeps the finger's rank, so the front of the list remains
                    // the oldest touch.
                    it->position = e.position;
                }
            } else if (it != touches.end()) {
                touches.erase(it);
            }
            break;
        }
        }
    }
    queue.clear();
}

// Also drops events not yet applied and clears pointerOverControl, which NewFrame leaves alone.
void Input::Reset() {
    queue.clear();
    touches.clear();
    std::fill(std::begin(held), std::end(held), false);
    std::fill(std::begin(pressed), std::end(pressed), false);
    std::fill(std::begin(released), std::end(released), false);
    pointerPressed = pointerHeld = pointerReleased = pointerOverControl = false;
    pointerPosition = {};
    scroll = 0;
}

} // namespace Engine
