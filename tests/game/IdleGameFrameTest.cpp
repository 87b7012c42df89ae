// The game at rest: with the clock running and no input, the screen changes
// only when the clock shows a new second, so one frame a second is drawn
// (and, in a window, presented); input draws at once.
#include <gtest/gtest.h>

#include <cstdint>

#include "GameHarness.h"
#include "platform/engine/Renderer.h"

namespace {

class IdleGameFrameTest : public GameHarness<> {
protected:
    static std::int64_t WholeSeconds() {
        return PlayerData::CurrentGame.TimeSinceStart.Ticks() / Duration::TicksPerSecond;
    }
};

TEST_F(IdleGameFrameTest, TheRunningClockDrawsOneFrameForEachNewSecond) {
    Launch(6, 1);
    // The start: the scene builds, the first panels settle.
    Frame(120);
    Engine::Renderer& renderer = app->App().GetRenderer();
    for (int round = 0; round < 4; ++round) {
        const long drawnBefore = renderer.FramesDrawn();
        const std::int64_t secondsBefore = WholeSeconds();
        Frame(Engine::Application::FrameRate);
        const std::int64_t newSeconds = WholeSeconds() - secondsBefore;
        EXPECT_GE(newSeconds, 1) << "the clock runs";
        EXPECT_EQ(renderer.FramesDrawn() - drawnBefore, newSeconds) << "round " << round;
    }
    const long before = renderer.FramesDrawn();
    Press(Engine::Key::Escape);  // the pause panel
    EXPECT_GE(renderer.FramesDrawn() - before, 1);
}

}  // namespace
