#include <gtest/gtest.h>

#include <memory>

#include "core/data/GlobalData.h"
#include "game/ResizeManager.h"
#include "platform/engine/Object.h"
#include "platform/engine/Screen.h"
#include "platform/engine/World.h"

namespace {

class ResizeManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        GlobalData::ResetToDefaults();
        Engine::Screen::SetSize(720, 1280);
        world = std::make_unique<Engine::World>();
        Engine::Object::Create("ResizeManager").Add<ResizeManager>();
    }
    void TearDown() override {
        world.reset();
        GlobalData::ResetToDefaults();
        Engine::Screen::Reset();
    }

    // One frame holding exactly one fixed step.
    void FixedStep() { world->Step(Engine::World::FixedStepSeconds); }

    std::unique_ptr<Engine::World> world;
    int calls = 0;
};

TEST_F(ResizeManagerTest, FiresOnceAtTheNextFixedStepAfterASizeChange) {
    GlobalData::Resize = [this] { ++calls; };
    FixedStep();
    FixedStep();
    EXPECT_EQ(calls, 0) << "no change, no layout";

    Engine::Screen::SetSize(1280, 720);  // rotated
    EXPECT_EQ(calls, 0) << "nothing happens before the next step";
    FixedStep();
    EXPECT_EQ(calls, 1);
    FixedStep();
    FixedStep();
    EXPECT_EQ(calls, 1) << "the same size again fires nothing";

    // Several changes between two steps lead to one layout; a frame too short
    // to hold a fixed step checks nothing.
    Engine::Screen::SetSize(1000, 700);
    Engine::Screen::SetSize(1100, 800);
    world->Step(Engine::World::FixedStepSeconds / 4);
    EXPECT_EQ(calls, 1);
    world->Step(Engine::World::FixedStepSeconds);
    EXPECT_EQ(calls, 2);
}

TEST_F(ResizeManagerTest, WithoutAnActionSizeChangesAreOnlyRecorded) {
    FixedStep();
    Engine::Screen::SetSize(1280, 720);
    FixedStep();
    // The action installed now does not see the change already recorded.
    GlobalData::Resize = [this] { ++calls; };
    FixedStep();
    EXPECT_EQ(calls, 0);
    Engine::Screen::SetSize(720, 1280);
    FixedStep();
    EXPECT_EQ(calls, 1);
}

TEST_F(ResizeManagerTest, ActionMayClearItselfWhileRunning) {
    GlobalData::Resize = [this] {
        ++calls;
        GlobalData::Resize = nullptr;  // the winning panel's path: layout handed over
    };
    FixedStep();
    Engine::Screen::SetSize(1280, 720);
    FixedStep();
    Engine::Screen::SetSize(720, 1280);
    FixedStep();
    EXPECT_EQ(calls, 1);
}

}  // namespace
