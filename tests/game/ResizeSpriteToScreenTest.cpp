/*
 * Checks the scale that ResizeSpriteToScreen gives its object so that a picture fills the camera's
 * view. Each test sets up a world with a camera and a background, hands the component its
 * references, runs one step and reads the local scale. The references go in before the step,
 * because the component does its work when it starts.
 */
#include <gtest/gtest.h>

#include "game/ResizeSpriteToScreen.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Image.h"
#include "platform/engine/Object.h"
#include "platform/engine/Picture.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "platform/engine/World.h"

namespace {

TEST(ResizeSpriteToScreenTest, PictureCoversTheCameraView) {
    struct Case {
        int screenW, screenH;
        float pictureW, pictureH, orthoSize;
        float expectX, expectY;
    };
    // The view is 2 x orthoSize high and that height x aspect wide; each side is divided by the
    // picture's. In the last case 16 x 720 / 1280 = 9 wide, so x is 9 / 4 = 2.25 and y is 16 / 2 =
    // 8.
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
        // A starting scale other than one shows that the result replaces it: scaling on top of it
        // would give 60 instead of 20 across in the first case, and z would stay 3.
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
    // The screen size is static and outlives the test, so it is put back for the tests that
    // follow.
    Engine::Screen::Reset();
}

TEST(ResizeSpriteToScreenTest, ImageTakesPrecedenceOverTheWorldPicture) {
    Engine::Screen::SetSize(1000, 1000);
    Engine::World world;
    Engine::Camera& camera = Engine::Object::Create("Camera").Add<Engine::Camera>();
    camera.SetOrthographicSize(5);
    Engine::Object& background = Engine::Object::Create("Background");
    // The view is 10 x 10 here, so this 4 x 2 rectangle needs 10 / 4 = 2.5 across and 10 / 2 = 5
    // up. The 1 x 1 picture would need 10 both ways, which tells the two sources apart.
    background.Add<Engine::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {4, 2});
    Engine::Image& image = background.Add<Engine::Image>();
    Engine::Picture& picture = background.Add<Engine::Picture>();  // 1 x 1, ignored
    ResizeSpriteToScreen& fit = background.Add<ResizeSpriteToScreen>();
    fit.SetCam(&camera);
    fit.SetSpriteRenderer(&picture);
    fit.SetImage(&image);
    world.Step(0.02);
    EXPECT_EQ(background.LocalScale(), (Engine::Vec3{2.5f, 5, 1}));
    Engine::Screen::Reset();
}

TEST(ResizeSpriteToScreenTest, WithoutAPictureTheScaleStaysOne) {
    Engine::World world;
    Engine::Camera& camera = Engine::Object::Create("Camera").Add<Engine::Camera>();
    Engine::Object& background = Engine::Object::Create("Background");
    // Starting at 2 separates a scale set to one from a scale left alone.
    background.SetLocalScale({2, 2, 2});
    background.Add<ResizeSpriteToScreen>().SetCam(&camera);
    world.Step(0.02);
    EXPECT_EQ(background.LocalScale(), (Engine::Vec3{1, 1, 1}));
}

}  // namespace
