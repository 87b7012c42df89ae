#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/puzzle/BoardSize.h"
#include "game/scenes/Game/PlayerInput.h"
#include "platform/engine/Input.h"
#include "platform/engine/World.h"

namespace {

using Engine::Key;

Key Digit(int digit) { return static_cast<Key>(static_cast<int>(Key::Alpha0) + digit); }

std::string Describe(const std::vector<PlayerInput::Key>& keys) {
    std::string text;
    for (const PlayerInput::Key& key : keys) {
        if (key.note) text += 'n';
        text += std::to_string(key.number);
        text += ' ';
    }
    return text;
}

// The keys typed in one frame, in the order the game acts on them: of 1 to
// 4 only the lowest pressed, the erase keys (never a note, shift or not),
// then each of 5 up to the board size; shift turns numbers into notes.
TEST(PlayerInputTest, KeysTypedComeInTheOrderTheyActAndStayWithinTheBoardSize) {
    struct Case {
        int size;
        std::vector<Key> pressed;
        std::string typed;
    };
    const Case cases[] = {
        {4, {Digit(3), Digit(2)}, "2 "},
        {9, {Digit(7), Digit(5), Digit(1), Key::Delete}, "1 0 5 7 "},
        {6, {Digit(7), Digit(9)}, ""},
        {6, {Digit(6)}, "6 "},
        {4, {Key::LeftShift, Digit(3), Key::Backspace}, "n3 0 "},
        {9, {Key::RightShift, Digit(9), Digit(6)}, "n6 n9 "},
        {5, {Key::Delete, Key::Backspace}, "0 "},
        {5, {Key::Alpha0, Key::Escape}, ""},
    };
    for (const Case& c : cases) {
        Engine::Input::Reset();
        Engine::World world;
        for (const Key key : c.pressed) Engine::Input::InjectKey(key, true);
        world.Step(0.016);
        EXPECT_EQ(Describe(PlayerInput::KeysTyped(*BoardSize::FromInt(c.size))), c.typed) << c.typed;
    }
    Engine::Input::Reset();
}

// The arrows pressed in one frame as directions, up, down, left, right;
// other keys, Shift among them, are no arrows.
TEST(PlayerInputTest, ArrowsPressedComeAsDirectionsInTheirOrder) {
    using D = Direction;
    struct Case {
        std::vector<Key> pressed;
        std::vector<D> directions;
    };
    const Case cases[] = {
        {{Key::Up}, {D::Up}},
        {{Key::Down}, {D::Down}},
        {{Key::Left}, {D::Left}},
        {{Key::Right}, {D::Right}},
        {{Key::Right, Key::Up}, {D::Up, D::Right}},
        {{Key::LeftShift, Key::Left, Digit(2)}, {D::Left}},
        {{Key::PageUp, Key::PageDown, Key::Tab, Key::Space, Key::Return, Digit(1)}, {}},
    };
    for (const Case& c : cases) {
        Engine::Input::Reset();
        Engine::World world;
        for (const Key key : c.pressed) Engine::Input::InjectKey(key, true);
        world.Step(0.016);
        EXPECT_EQ(PlayerInput::ArrowsPressed(), c.directions) << c.pressed.size();
    }
    Engine::Input::Reset();
}

}  // namespace
