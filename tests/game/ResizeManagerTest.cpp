#include <gtest/gtest.h>

#include <memory>

#include "core/data/GlobalData.h"
#include "game/ResizeManager.h"
#include "game/ResizeSpriteToScreen.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Object.h"
#include "platform/engine/Picture.h"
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

TEST(ResizeSpriteToScreenTest, PictureCoversTheCameraView) {
    struct Case {
        int screenW, screenH;
        float pictureW, pictureH, orthoSize;
        float expectX, expectY;
    };
    const Case cases[] = {
        // A square picture on a 2:1 landscape screen: twice the stretch across.
        {2000, 1000, 1, 1, 5, 20, 10},
        {1000, 2000, 1, 1, 5, 5, 10},
        // A 4 × 2 picture on 720 × 1280 with size 8: 9 wide, 16 high to cover.
        {720, 1280, 4, 2, 8, 2.25f, 8},
    };
    for (const Case& c : cases) {
        Engine::Screen::SetSize(c.screenW, c.screenH);
        Engine::World world;
        Engine::Camera& camera = Engine::Object::Create("Camera").Add<Engine::Camera>();
        camera.SetOrthographicSize(c.orthoSize);
        Engine::Object& background = Engine::Object::Create("Background");
        background.SetLocalScale({3, 3, 3});
        Engine::Picture& picture = background.Add<Engine::Picture>();
        picture.SetSize({c.pictureW, c.pictureH});
        ResizeSpriteToScreen& fit = background.Add<ResizeSpriteToScreen>();
        fit.SetCam(&camera);
        fit.SetSpriteRenderer(&picture);
        world.Step(0.02);  // runs at start
        Engine::Vec3 scale = background.LocalScale();
        EXPECT_FLOAT_EQ(scale.x, c.expectX) << c.screenW << "x" << c.screenH;
        EXPECT_FLOAT_EQ(scale.y, c.expectY) << c.screenW << "x" << c.screenH;
        EXPECT_FLOAT_EQ(scale.z, 1);
        // The covered world rectangle is exactly what the camera shows.
        EXPECT_FLOAT_EQ(scale.x * c.pictureW, 2 * c.orthoSize * camera.Aspect());
    }
    Engine::Screen::Reset();
}

TEST(ResizeSpriteToScreenTest, WithoutAPictureTheScaleStaysOne) {
    Engine::World world;
    Engine::Camera& camera = Engine::Object::Create("Camera").Add<Engine::Camera>();
    Engine::Object& background = Engine::Object::Create("Background");
    background.SetLocalScale({2, 2, 2});
    background.Add<ResizeSpriteToScreen>().SetCam(&camera);
    world.Step(0.02);
    EXPECT_EQ(background.LocalScale(), (Engine::Vec3{1, 1, 1}));
}

}  // namespace
