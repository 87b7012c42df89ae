/*
 * Builds small trees of controls and checks where they are laid out, which of them gets a pointer
 * press, and what buttons, toggles and groups make of it. A test puts controls under the fixture's
 * canvas, injects pointer input and steps the world, and in that step the input reaches the
 * controls. Layout is read directly through Corners and Layout, without a step. Positions are
 * screen pixels with y up, so (360, 640) is the screen's centre, where many of the controls sit.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Button.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/CanvasGroup.h"
#include "platform/engine/Image.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Text.h"
#include "platform/engine/Time.h"
#include "platform/engine/Toggle.h"
#include "platform/engine/World.h"

using namespace Engine;

namespace {

class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Input::Reset();
        // The expected corners and click positions in the tests are worked out for this size and
        // must change with it.
        Screen::SetSize(720, 1280);
        canvasObj = &Object::Create("Canvas");
        canvas = &canvasObj->Add<Canvas>();
    }
    void TearDown() override {
        Screen::Reset();
        Input::Reset();
    }

    // Without a parent the control goes straight onto the canvas. The pivot stays at its default,
    // the centre: a panel 200 wide placed at x 460 spans 360 to 560.
    Object& Control(const char* name, Vec2 anchor, Vec2 pos, Vec2 size, Object* parent = nullptr) {
        Object& o = Object::Create(name, parent ? parent : canvasObj);
        o.Add<RectTransform>().Place(anchor, pos, size);
        o.Add<Image>();
        return o;
    }
    // Press and release are injected together and handled in one step, so the click actions have
    // run when this returns.
    void Click(Vec2 p) {
        Input::InjectClick(p);
        world.Step(1.0 / 60);
    }

    // As a member it is built before SetUp runs, which already creates the canvas. The two
    // pointers below are not owned by the fixture.
    World world;
    Object* canvasObj = nullptr;
    Canvas* canvas = nullptr;
};

TEST_F(CanvasTest, CornersFollowAnchorsPivotPositionAndSize) {
    struct Case {
        // These five are the inputs, and the two after them are the expected corners.
        Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Vec2 bottomLeft, topRight;
    };
    const Case cases[] = {
        // Centre anchor, centre pivot: a 100 x 50 box about the screen centre.
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {310, 615}, {410, 665}},
        // Bottom-left anchor, pivot at the box's bottom left, moved by (10, 20).
        {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20}, {110, 70}},
        // Top-right anchor, pivot top right: the box hangs from the corner.
        {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 50}, {620, 1230}, {720, 1280}},
        // Stretched over the bottom half, inset by a negative size delta.
        {{0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20}, {710, 620}},
    };
    for (const Case& c : cases) {
        Object& o = Object::Create("box", canvasObj);
        auto& rt = o.Add<RectTransform>();
        rt.SetAnchors(c.anchorMin, c.anchorMax);
        rt.SetPivot(c.pivot);
        rt.SetAnchoredPosition(c.position);
        // The size delta is added to the area between the anchors. In the last case that area is
        // 720 by 640, so the box is 700 by 600 about (360, 320), from (10, 20) to (710, 620). When
        // both anchors are the same point, the area is zero and the delta is the size itself.
        rt.SetSizeDelta(c.sizeDelta);
        auto corners = rt.Corners();
        // The corners run clockwise from the bottom left: top left, top right, then bottom right.
        EXPECT_EQ(corners[0], c.bottomLeft);
        EXPECT_EQ(corners[1], (Vec2{c.bottomLeft.x, c.topRight.y}));
        EXPECT_EQ(corners[2], c.topRight);
        EXPECT_EQ(corners[3], (Vec2{c.topRight.x, c.bottomLeft.y}));
    }
}

TEST_F(CanvasTest, ChildRectsNestAndLocalScaleShrinksAboutThePivot) {
    Object& panel = Control("panel", {0.5f, 0.5f}, {100, 0}, {200, 200});
    Object& child = Control("child", {0, 1}, {0, 0}, {20, 20}, &panel);
    // Pivot and anchor are now both the top left, so the child's corner lies exactly on the
    // panel's.
    child.Get<RectTransform>()->SetPivot({0, 1});
    // Panel spans x 360..560, y 540..740; the child hangs from its top left.
    EXPECT_EQ(child.Get<RectTransform>()->Corners()[1], (Vec2{360, 740}));
    // The panel shrinks about its centre (460, 640) to 100 by 100, so it spans x 410 to 510 and y
    // 590 to 690. The child shrinks with it, from 20 wide to 10, and so ends at x 420.
    panel.SetLocalScale({0.5f, 0.5f, 1});
    EXPECT_EQ(panel.Get<RectTransform>()->Corners()[0], (Vec2{410, 590}));
    EXPECT_EQ(child.Get<RectTransform>()->Corners()[1], (Vec2{410, 690}));
    EXPECT_EQ(child.Get<RectTransform>()->Corners()[2], (Vec2{420, 690}));
}

TEST_F(CanvasTest, ReferenceSizeScalesCanvasUnits) {
    canvas->SetReferenceSize({360, 640}, 0.5f);  // screen is twice the reference
    // Width and height give the same ratio, 720 / 360 and 1280 / 640, so the factor is 2 whichever
    // side counts.
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2);
    EXPECT_EQ(canvas->Size(), (Vec2{360, 640}));
    Object& o = Control("o", {0.5f, 0.5f}, {10, 0}, {10, 10});
    // Canvas units count double on the screen: the centre is at 360 + 10 * 2 = 380, and half the
    // width, 5 * 2, takes it back to 370.
    EXPECT_EQ(o.Get<RectTransform>()->Corners()[0], (Vec2{370, 630}));
    // The way back: (380 - 360) / 2 is 10 canvas units from the centre.
    EXPECT_EQ(canvas->ScreenToLocal({380, 640}), (Vec2{10, 0}));
}

TEST_F(CanvasTest, ButtonRunsTheActionsItHoldsAtTheTimeOfTheClick) {
    Object& o = Control("button", {0.5f, 0.5f}, {0, 0}, {100, 100});
    auto& button = o.Add<Button>();
    std::vector<int> calls;
    // Add returns a handle, kept here because Remove needs it to find this one action among the
    // others.
    auto first = button.ClickActions().Add([&] { calls.push_back(1); });
    button.ClickActions().Add([&] { calls.push_back(2); });
    world.Step(1.0 / 60);

    Click({360, 640});
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    button.ClickActions().Remove(first);
    Click({360, 640});
    // The third entry comes from the second action alone, so removing one leaves the other in
    // place.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
    button.ClickActions().RemoveAll();
    Click({360, 640});
    EXPECT_EQ(calls.size(), 3u);

    // A press that starts on the button and ends elsewhere is no click.
    button.ClickActions().Add([&] { calls.push_back(3); });
    // Press and release go into separate steps here, so that Pressed can be read between them.
    Input::InjectPointerDown({360, 640});
    world.Step(1.0 / 60);
    EXPECT_TRUE(button.Pressed());
    Input::InjectPointerUp({10, 10});
    world.Step(1.0 / 60);
    EXPECT_FALSE(button.Pressed());
    // The action added above would have made this four.
    EXPECT_EQ(calls.size(), 3u);
    // Hidden buttons take no clicks.
    o.SetShown(false);
    Click({360, 640});
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(CanvasTest, TopmostControlTakesThePressAndBecomesSelected) {
    Object& back = Control("back", {0.5f, 0.5f}, {0, 0}, {300, 300});
    int backClicks = 0, frontClicks = 0;
    back.Add<Button>().ClickActions().Add([&] { ++backClicks; });
    // Made after the back button and so on top of it. It covers x 335 to 385, the back one 210 to
    // 510, so a click at x 250 reaches the back button alone.
    Object& front = Control("front", {0.5f, 0.5f}, {0, 0}, {50, 50});
    front.Add<Button>().ClickActions().Add([&] { ++frontClicks; });
    // A label on the front button catches nothing itself.
    Object& label = Object::Create("label", &front);
    // Stretched over the whole front button, so the click at the centre hits the label's area too
    // and must still count for the button.
    label.Add<RectTransform>().Stretch();
    label.Add<Text>().SetText("x");
    world.Step(1.0 / 60);

    Click({360, 640});
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 0);
    EXPECT_EQ(world.Selected(), &front);
    EXPECT_TRUE(Input::PointerOverControl());
    Click({250, 640});
    EXPECT_EQ(backClicks, 1);
    EXPECT_EQ(world.Selected(), &back);
    // A press on an empty spot also takes the selection away from the control that had it.
    Click({10, 10});
    EXPECT_FALSE(Input::PointerOverControl()) << "nothing there: the press belongs to the world";
    EXPECT_EQ(world.Selected(), nullptr);
}

TEST_F(CanvasTest, PointerReachesControlsBeforeFrameCalls) {
    // A component sitting on a control that records the pointer, and a
    // world-side component that reads it in the same frame.
    struct Held : Component {
        bool held = false;
        bool TakesPointer() const override { return true; }
        void OnPointerDown() override { held = true; }
        void OnPointerUp() override { held = false; }
    };
    struct Board : Component {
        Held* pad = nullptr;
        bool sawHeld = false;
        void OnFrame() override {
            if (Input::PointerPressed()) {
                // Copies the flag during the frame call. It is true only if OnPointerDown has
                // already run in this same step, which is the order under test.
                sawHeld = pad->held;
            }
        }
    };
    Object& pad = Control("pad", {0.5f, 0.5f}, {0, 0}, {100, 100});
    auto& held = pad.Add<Held>();
    auto& board = Object::Create("board").Add<Board>();
    // Must be set before the press arrives, as OnFrame then follows the pointer without a null
    // check.
    board.pad = &held;
    world.Step(1.0 / 60);
    Input::InjectPointerDown({360, 640});
    world.Step(1.0 / 60);
    EXPECT_TRUE(board.sawHeld);
    Input::InjectPointerUp({360, 640});
    world.Step(1.0 / 60);
    EXPECT_FALSE(held.held);
}

TEST_F(CanvasTest, ToggleNotifiesOnChangesOnlyAndCanBeSetSilently) {
    Object& o = Control("toggle", {0.5f, 0.5f}, {0, 0}, {100, 100});
    Object& mark = Object::Create("mark", &o);
    auto& toggle = o.Add<Toggle>();
    toggle.SetCheckmark(&mark);
    std::vector<bool> seen;
    toggle.ChangeActions().Add([&](bool on) { seen.push_back(on); });
    // The toggle starts off, and the mark is hidden without waiting for a step.
    EXPECT_FALSE(mark.Shown());

    toggle.SetIsOn(true);
    toggle.SetIsOn(true);  // no change, no call
    EXPECT_EQ(seen, (std::vector<bool>{true}));
    EXPECT_TRUE(mark.Shown());
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(toggle.IsOn());
    // The silent change still updates the mark. It is just the actions that are left out.
    EXPECT_FALSE(mark.Shown());
    EXPECT_EQ(seen.size(), 1u);
    world.Step(1.0 / 60);
    Click({360, 640});
    EXPECT_TRUE(toggle.IsOn());
    // The toggle was off after the silent change, so the click turns it on and adds the second
    // true. The silent false is missing from the list.
    EXPECT_EQ(seen, (std::vector<bool>{true, true}));
}

TEST_F(CanvasTest, OpacityGroupsMultiplyAndControlPointerPassage) {
    Object& panel = Control("panel", {0.5f, 0.5f}, {0, 0}, {400, 400});
    auto& outer = panel.Add<CanvasGroup>();
    Object& inner = Control("inner", {0.5f, 0.5f}, {0, 0}, {100, 100}, &panel);
    auto& innerGroup = inner.Add<CanvasGroup>();
    int clicks = 0;
    inner.Add<Button>().ClickActions().Add([&] { ++clicks; });
    outer.SetAlpha(0.5f);
    innerGroup.SetAlpha(0.5f);
    // The alphas of nested groups are multiplied: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(Canvas::Layout(inner).alpha, 0.25f);
    // Values above 1 are cut to 1. This also puts the outer group back to full opacity for the end
    // of the test.
    outer.SetAlpha(2);
    EXPECT_FLOAT_EQ(outer.Alpha(), 1);
    world.Step(1.0 / 60);

    // Set on the outer group alone, it also stops the button inside the inner group.
    outer.SetInteractable(false);
    Click({360, 640});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(Input::PointerOverControl()) << "a non-interactable panel still covers the world";
    outer.SetInteractable(true);
    // Now the press goes past the panel and the button in it, so it counts as one for the world.
    outer.SetBlocksPointer(false);
    Click({360, 640});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(Input::PointerOverControl());
    outer.SetBlocksPointer(true);
    Click({360, 640});
    EXPECT_EQ(clicks, 1);

    // A disabled group has no say at all.
    outer.SetEnabled(false);
    // None of these three settings may count while the group is disabled. The layout's alpha is
    // then the inner group's 0.5 and not 0.25, and the click goes through to the button.
    outer.SetAlpha(0.5f);
    outer.SetInteractable(false);
    outer.SetBlocksPointer(false);
    EXPECT_FLOAT_EQ(Canvas::Layout(inner).alpha, 0.5f);
    Click({360, 640});
    EXPECT_EQ(clicks, 2);
}

} // namespace
