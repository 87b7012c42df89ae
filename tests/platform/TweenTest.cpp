/*
 * Runs tweens on objects by stepping a World a sixtieth of a second at a time, then checks the
 * values they reach and whether they are gone afterwards. The fixture resets Time before each
 * test, and its world steps the objects that a test creates.
 */
#include <gtest/gtest.h>

#include "platform/engine/CanvasGroup.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"
#include "platform/engine/Tween.h"
#include "platform/engine/World.h"

using namespace Engine;

namespace {

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    void Run(double seconds) {
        // The small margin keeps rounding in t from adding a step: 0.25 s is 15 steps, the last
        // one starting at 14/60.
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) {
            world.Step(1.0 / 60);
        }
    }
    World world;
};

TEST_F(TweenTest, EachKindReachesItsEndValueExactlyAndThenRemovesItself) {
    Object& panel = Object::Create("panel");
    auto& group = panel.Add<CanvasGroup>();
    group.SetAlpha(0);
    Object& box = Object::Create("box");
    box.SetLocalScale({0, 0, 0});
    box.SetLocalPosition({1500, 0, 0});
    Object& rect = Object::Create("rect");
    rect.Add<RectTransform>().SetAnchoredPosition({10, 20});

    int completed = 0;
    Ref<Tween> fade(Tween::Fade(group, 1, 0.5).OnComplete([&] { ++completed; }));
    Tween::Scale(box, {1, 1, 1}, 0.25).SetEase(Ease::InOutQuad);
    Tween::MoveBy(box, {-1500, 0, 0}, 0.5);
    Tween::MoveBy(rect, {5, -5, 0}, 0.3).SetEase(Ease::Linear);

    // The scale tween of 0.25 s is done here, while the fade of 0.5 s is half way.
    Run(0.25);
    EXPECT_GT(group.Alpha(), 0.5f) << "out-quad is past half way at half time";
    EXPECT_LT(group.Alpha(), 1);
    EXPECT_EQ(box.LocalScale(), (Vec3{1, 1, 1}));
    Run(0.25);
    EXPECT_EQ(group.Alpha(), 1);
    EXPECT_EQ(box.LocalPosition(), (Vec3{0, 0, 0}));
    // The offset is added to the anchored position: 10 + 5 and 20 - 5.
    EXPECT_EQ(rect.Get<RectTransform>()->AnchoredPosition(), (Vec2{15, 15}));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(fade);
    EXPECT_EQ(box.Get<Tween>(), nullptr);
}

TEST_F(TweenTest, FadeOutThenDelayedDestroyKeepsThePanelVisibleMeanwhile) {
    Object& panel = Object::Create("panel");
    auto& group = panel.Add<CanvasGroup>();
    Ref<Object> handle(panel);
    Tween::Fade(group, 0, 0.25);
    panel.Destroy(0.25);
    Run(0.2);
    EXPECT_TRUE(handle);
    EXPECT_GT(group.Alpha(), 0);
    // 12 steps have run and these are 3 more, which reach the delay of 0.25 s.
    Run(0.05);
    EXPECT_FALSE(handle);
}

} // namespace
