// When a still world next needs a frame (World::NextFrameDue) and how long
// the windowed loop then waits (FrameWait).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/services/MainThread.h"
#include "platform/engine/Component.h"
#include "platform/engine/FrameTime.h"
#include "platform/engine/FrameWait.h"
#include "platform/engine/Input.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Tween.h"
#include "platform/engine/World.h"

namespace Engine {
namespace {

// What NextFrameDue returns when nothing is due; 0 means a frame is due at once.
constexpr double Never = std::numeric_limits<double>::infinity();
// The frame interval of the loop's default pace.
constexpr double interval = 1.0 / 60;

// Asks for what its fields say at every frame.
class Asker : public Component {
public:
    bool frames = false;
    // Negative asks for no wake. 0 is a real request, for the very next frame.
    double wakeIn = -1;

protected:
    void OnFrame() override {
        if (frames) RequestFrames();
        if (wakeIn >= 0) WakeIn(wakeIn);
    }
};

class FrameDueTest : public ::testing::Test {
protected:
    // These services keep state outside the world, so anything an earlier test left there could
    // make a frame due.
    void SetUp() override {
        Time::Reset();
        Input::Reset();
        SceneManager::Reset();
        MainThread::Clear();
    }
    // Posted work can hold references to a test's locals, such as the counter in the last world
    // test, so none may stay queued past the test.
    void TearDown() override {
        SceneManager::Reset();
        MainThread::Clear();
    }
    // Steps until the frames that follow a creation have run.
    void Settle() {
        world.Step(1.0 / 60);
        world.Step(1.0 / 60);
    }

    World world;
};

TEST_F(FrameDueTest, AStillWorldNeedsNoFrameAndANewComponentNeedsItsFirst) {
    EXPECT_EQ(world.NextFrameDue(), Never);
    Object::Create("still").Add<Asker>();
    EXPECT_EQ(world.NextFrameDue(), 0);
    Settle();
    EXPECT_EQ(world.NextFrameDue(), Never);
}

TEST_F(FrameDueTest, RequestsAndTimedWakesHoldForTheFramesAfterTheStepThatMadeThem) {
    Asker& asker = Object::Create("asker").Add<Asker>();
    Settle();
    struct Case {
        bool frames;
        double wakeIn;
        double due;
    };
    // A frame request beats a timed wake: with both, the due time is 0, not 0.75. The last row
    // asks for nothing and gets Never, which shows that earlier requests do not linger.
    const Case cases[] = {
        {true, -1, 0},
        {false, 0.75, 0.75},
        {true, 0.75, 0},
        {false, 0, 0},
        {false, -1, Never},
    };
    for (const Case& c : cases) {
        asker.frames = c.frames;
        asker.wakeIn = c.wakeIn;
        world.Step(1.0 / 60);
        EXPECT_DOUBLE_EQ(world.NextFrameDue(), c.due) << c.frames << " " << c.wakeIn;
    }
}

TEST_F(FrameDueTest, TheNearestOfSeveralTimedWakesCounts) {
    // Both frames of Settle ask again and the time counts from the later one, so the result is a
    // full 0.5 and not 0.5 less a frame.
    Object::Create("later").Add<Asker>().wakeIn = 2;
    Object::Create("sooner").Add<Asker>().wakeIn = 0.5;
    Settle();
    EXPECT_DOUBLE_EQ(world.NextFrameDue(), 0.5);
}

TEST_F(FrameDueTest, ATweenKeepsTheFramesComingUntilItEnds) {
    Object& box = Object::Create("box");
    Settle();
    Tween::MoveBy(box, {10, 0, 0}, 0.1);
    // Six frames of 1/60 s end it.
    for (int i = 0; i < 5; ++i) {
        // After five steps 5/60 s, about 0.083, has passed of the tween's 0.1 s, so it still needs
        // frames; the sixth step reaches the end.
        world.Step(1.0 / 60);
        EXPECT_EQ(world.NextFrameDue(), 0) << "frame " << i;
    }
    world.Step(1.0 / 60);
    // Compared exactly: the tween must land on its target, not near it.
    EXPECT_EQ(box.LocalPosition().x, 10);
    EXPECT_EQ(world.NextFrameDue(), Never);
}

TEST_F(FrameDueTest, DelayedDestructionSceneLoadsAndPostedWorkAreDue) {
    // The reference turns false once the object is destroyed, so it can be tested after the step.
    Ref<Object> panel(Object::Create("panel"));
    Settle();
    panel->Destroy(0.5);
    EXPECT_NEAR(world.NextFrameDue(), 0.5, 1e-9);
    world.Step(0.5);
    EXPECT_FALSE(panel);
    EXPECT_EQ(world.NextFrameDue(), Never);

    SceneManager::Register("next", [] {});
    // The registered scene builds nothing, so the due frame comes from the request itself.
    world.RequestScene("next", true);
    EXPECT_EQ(world.NextFrameDue(), 0);
    Settle();
    EXPECT_EQ(world.NextFrameDue(), Never);

    int ran = 0;
    MainThread::Post([&] { ++ran; });
    EXPECT_EQ(world.NextFrameDue(), 0);
    world.Step(1.0 / 60);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(world.NextFrameDue(), Never);
}

TEST(FrameWaitTest, AStillFrameSleepsUntilDueAndADrawnOneKeepsThePace) {
    struct Case {
        const char* what;
        FrameWait::Frame frame;
        double wait;
    };
    // A frame gives whether it was drawn, the seconds already spent, the pace's interval (0 for
    // none) and the seconds until the next is due. Due in 0.6 with 0.002 spent leaves 0.598. Due
    // in 0.005 is held back to the pace, 1/60 - 0.002 or about 0.0147. A frame that took 0.03 is
    // past its interval and waits 0, never a negative time.
    const Case cases[] = {
        {"nothing due blocks", {false, 0.002, interval, Never}, FrameWait::LongestSleepSeconds - 0.002},
        {"a tween keeps the pace", {false, 0.002, interval, 0}, interval - 0.002},
        {"a timed wake", {false, 0.002, interval, 0.6}, 0.598},
        {"a wake sooner than the pace", {false, 0.002, interval, 0.005}, interval - 0.002},
        {"a drawn frame keeps the pace", {true, 0.002, interval, Never}, interval - 0.002},
        {"a late drawn frame goes on", {true, 0.03, interval, Never}, 0},
        {"no pace goes on", {false, 0.002, 0, Never}, 0},
        {"a long wake is held to the longest sleep", {false, 0, interval, 60}, FrameWait::LongestSleepSeconds},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(FrameWait::Seconds(c.frame), c.wait, 1e-12) << c.what;
    }
}

TEST(FrameWaitTest, ADrawnFrameWithNothingDueSleepsAsTheStillFrameAfterItWould) {
    struct Case {
        const char* what;
        FrameWait::Frame frame;
        double stillInterval;
        FrameWait::Sleep sleep;
    };
    // The expected sleep lists its seconds, whether input may end it, and the part that keeps the
    // pace. A drawn frame due again in 1 s sleeps 0.998 and still owes about 0.0147 of pace; when
    // vertical sync did the pacing, its own interval is 0 and so is that part. The second interval
    // is the one a still frame would have, and with that at 0 too there is no sleep.
    const Case cases[] = {
        {"a still frame wakes for input", {false, 0.002, interval, 0.6}, interval, {0.598, true, 0}},
        {"a tween keeps the pace", {true, 0.002, interval, 0}, interval, {interval - 0.002, false, 0}},
        {"a wake sooner than the pace", {true, 0.002, interval, 0.005}, interval, {interval - 0.002, false, 0}},
        {"the clock's next second", {true, 0.002, interval, 1}, interval, {0.998, true, interval - 0.002}},
        {"nothing due", {true, 0.002, interval, Never}, interval,
         {FrameWait::LongestSleepSeconds - 0.002, true, interval - 0.002}},
        {"vertical sync paced the present", {true, 0.002, 0, 1}, interval, {0.998, true, 0}},
        {"a late frame with a tween goes on", {true, 0.03, interval, 0}, interval, {0, false, 0}},
        {"no pace goes on", {true, 0.002, 0, Never}, 0, {0, false, 0}},
    };
    for (const Case& c : cases) {
        const FrameWait::Sleep sleep = FrameWait::After(c.frame, c.stillInterval);
        EXPECT_NEAR(sleep.seconds, c.sleep.seconds, 1e-12) << c.what;
        EXPECT_EQ(sleep.wakes, c.sleep.wakes) << c.what;
        EXPECT_NEAR(sleep.pace, c.sleep.pace, 1e-12) << c.what;
    }
}

// Time slept is counted whole and just the rest is capped at MaxStallSeconds. After a sleep of
// 5.0, a frame of 5.6 leaves 0.6 awake, which is cut to 0.25 and gives 5.25.
TEST(FrameTimeTest, AStallIsCutShortAndASleepCountsInFull) {
    FrameTime time;
    EXPECT_DOUBLE_EQ(time.Count(1.0 / 60), 1.0 / 60);
    EXPECT_DOUBLE_EQ(time.Count(2.0), FrameTime::MaxStallSeconds) << "a stall";
    time.Slept(0.98);
    EXPECT_DOUBLE_EQ(time.Count(0.99), 0.99) << "a sleep until the clock's next second";
    time.Slept(5.0);
    EXPECT_DOUBLE_EQ(time.Count(5.6), 5.25) << "a sleep and a stall after it";
    // Count uses up the recorded sleep, so this frame is capped like a plain stall.
    EXPECT_DOUBLE_EQ(time.Count(1.0), FrameTime::MaxStallSeconds) << "a sleep counts for one frame only";
    time.Slept(0.5);
    time.Slept(0.5);
    // If the second sleep replaced the first, this would be 0.5 + 0.25 = 0.75.
    EXPECT_DOUBLE_EQ(time.Count(1.0), 1.0) << "the sleeps since the last frame add up";
}

} // namespace
} // namespace Engine
