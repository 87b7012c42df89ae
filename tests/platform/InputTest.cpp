/*
 * Feeds Input with injected key, pointer and touch events and checks the state it reports after
 * each World::Step. Injected events wait for the next step, which applies them together; pressed
 * then lasts one frame, while held lasts until the release. The state is reached through static
 * calls and outlives a test, so the fixture resets it before and after each one.
 */
#include <gtest/gtest.h>

#include "platform/engine/Input.h"
#include "platform/engine/World.h"

using namespace Engine;

namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
    void Frame() { world.Step(1.0 / 60); }
    World world;
};

TEST_F(InputTest, KeysArePressedForOneFrameAndHeldUntilReleased) {
    Input::InjectKey(Key::Alpha3, true);
    Input::InjectKey(Key::LeftShift, true);
    EXPECT_FALSE(Input::KeyPressed(Key::Alpha3)) << "events apply at the next frame";
    Frame();
    EXPECT_TRUE(Input::KeyPressed(Key::Alpha3));
    EXPECT_TRUE(Input::KeyHeld(Key::Alpha3));
    EXPECT_TRUE(Input::ShiftHeld());
    EXPECT_FALSE(Input::KeyPressed(Key::Alpha4));
    Frame();
    EXPECT_FALSE(Input::KeyPressed(Key::Alpha3));
    EXPECT_TRUE(Input::KeyHeld(Key::Alpha3));
    Input::InjectKey(Key::Alpha3, false);
    Input::InjectKey(Key::LeftShift, false);
    // One shift goes up and the other down in the same frame, so ShiftHeld has to stay true across
    // the swap.
    Input::InjectKey(Key::RightShift, true);
    Frame();
    EXPECT_TRUE(Input::KeyReleased(Key::Alpha3));
    EXPECT_FALSE(Input::KeyHeld(Key::Alpha3));
    EXPECT_TRUE(Input::ShiftHeld()) << "either shift counts";

    // Shift down and up in the same frame as a digit still counts for it.
    Input::InjectKey(Key::RightShift, false);
    Frame();
    EXPECT_FALSE(Input::ShiftHeld());
    Input::InjectKey(Key::LeftShift, true);
    Input::InjectKey(Key::Alpha3, true);
    Input::InjectKey(Key::Alpha3, false);
    Input::InjectKey(Key::LeftShift, false);
    Frame();
    EXPECT_TRUE(Input::KeyPressed(Key::Alpha3));
    // Unlike KeyHeld, ShiftHeld is true for a frame in which shift went down and up again;
    // otherwise the digit typed with it would look unshifted. The next frame clears it.
    EXPECT_TRUE(Input::ShiftHeld());
    Frame();
    EXPECT_FALSE(Input::ShiftHeld());

    // Down and up within one frame: pressed that frame, not held.
    Input::InjectKey(Key::Escape, true);
    Input::InjectKey(Key::Escape, false);
    Frame();
    EXPECT_TRUE(Input::KeyPressed(Key::Escape));
    EXPECT_FALSE(Input::KeyHeld(Key::Escape));
}

TEST_F(InputTest, ScrollKeysAreKeysOfTheirOwn) {
    const Key keys[] = {Key::Up, Key::Down, Key::PageUp, Key::PageDown};
    for (Key key : keys) {
        Input::InjectKey(key, true);
        Frame();
        // Covers all 16 pairs, so a key that also reports one of the others fails here.
        for (Key other : keys) EXPECT_EQ(Input::KeyPressed(other), other == key) << static_cast<int>(key);
        Input::InjectKey(key, false);
        Frame();
        EXPECT_TRUE(Input::KeyReleased(key));
    }
}

TEST_F(InputTest, PointerAndFirstTouch) {
    Input::InjectPointerMove({5, 6});
    Frame();
    EXPECT_EQ(Input::PointerPosition(), (Vec2{5, 6}));
    EXPECT_FALSE(Input::PointerPressed());
    Input::InjectPointerDown({10, 20});
    Frame();
    EXPECT_TRUE(Input::PointerPressed());
    EXPECT_TRUE(Input::PointerHeld());
    Frame();
    EXPECT_FALSE(Input::PointerPressed());
    EXPECT_TRUE(Input::PointerHeld());
    // The release brings its own position, so no move event is needed before it.
    Input::InjectPointerUp({11, 21});
    Frame();
    EXPECT_TRUE(Input::PointerReleased());
    EXPECT_EQ(Input::PointerPosition(), (Vec2{11, 21}));

    // Touches are told apart by their id. When 7 lifts, its last position is not used and 9, still
    // down, becomes the first touch.
    Input::InjectTouch(7, {100, 100}, true);
    Input::InjectTouch(9, {200, 200}, true);
    Frame();
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::FirstTouchPosition(), (Vec2{100, 100}));
    Input::InjectTouch(7, {0, 0}, false);
    Frame();
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::FirstTouchPosition(), (Vec2{200, 200}));
}

} // namespace
