/*
 * Checks the camera's conversions between world, viewport and screen coordinates against values
 * worked out from the screen size, the orthographic size and the camera's position. Points are
 * also sent through a conversion and back, so that the two directions must agree. A second test
 * covers which camera Camera::Main returns and how a picture's bounds follow the scales of its
 * object and the parent. The World is a fixture member, so it exists before a test creates
 * objects.
 */
#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/Picture.h"
#include "platform/engine/Screen.h"
#include "platform/engine/World.h"

using namespace Engine;

namespace {

class CameraTest : public ::testing::Test {
protected:
    void TearDown() override { Screen::Reset(); }
    World world;
};

TEST_F(CameraTest, ConversionsMatchTheVisibleRectangleAndRoundTrip) {
    struct Case {
        int width, height;
        float size;
        Vec3 position;
    };
    // An upright, a wide and a square screen. The last one also moves the camera off the origin,
    // so a forgotten offset would show.
    const Case cases[] = {
        {720, 1280, 13, {0, 0, -10}},
        {1280, 720, 4.94f, {0, 0, -10}},
        {800, 800, 3.66f, {1.5f, -2, -5}},
    };
    for (const Case& c : cases) {
        Screen::SetSize(c.width, c.height);
        Object& o = Object::Create("cam");
        o.SetLocalPosition(c.position);
        auto& cam = o.Add<Camera>();
        cam.SetOrthographicSize(c.size);
        // The cast is needed: as whole numbers 720 / 1280 would be 0 and not 0.5625.
        float aspect = static_cast<float>(c.width) / c.height;
        EXPECT_FLOAT_EQ(cam.Aspect(), aspect);

        // The viewport's top-right corner at the near plane.
        Vec3 topRight = cam.ViewportToWorldPoint({1, 1, cam.NearPlane()});
        // The orthographic size is half the visible height, and half the width is that times the
        // aspect. In the first case the corner is at x 13 * 0.5625 = 7.3125 and y 13.
        EXPECT_NEAR(topRight.x, c.position.x + c.size * aspect, 1e-4);
        EXPECT_NEAR(topRight.y, c.position.y + c.size, 1e-4);
        EXPECT_NEAR(topRight.z, c.position.z + cam.NearPlane(), 1e-4);
        // The camera's centre is the screen's centre.
        Vec3 centre = cam.WorldToScreenPoint({c.position.x, c.position.y, 0});
        EXPECT_NEAR(centre.x, c.width / 2.0f, 1e-3);
        EXPECT_NEAR(centre.y, c.height / 2.0f, 1e-3);
        // Screen z is the distance in front of the camera: from z -10, a point at z 0 is 10 away.
        EXPECT_NEAR(centre.z, -c.position.z, 1e-5);

        for (Vec3 p : {Vec3{0.3f, -1.7f, 1}, Vec3{-4, 2.5f, 0}, Vec3{9, 9, 3}}) {
            Vec3 back = cam.ScreenToWorldPoint(cam.WorldToScreenPoint(p));
            EXPECT_NEAR(back.x, p.x, 1e-4);
            EXPECT_NEAR(back.y, p.y, 1e-4);
            EXPECT_NEAR(back.z, p.z, 1e-4);
            Vec3 v = cam.WorldToViewportPoint(p);
            Vec3 s = cam.ViewportToScreenPoint(v);
            EXPECT_NEAR(s.x, v.x * c.width, 1e-3);
            Vec3 v2 = cam.ScreenToViewportPoint(s);
            EXPECT_NEAR(v2.y, v.y, 1e-5);
        }
        o.Destroy();
        // The camera and its object must not be used after this step. The next round makes its own
        // pair for a new screen size.
        world.Step(0.01);
    }
}

TEST_F(CameraTest, MainIsTheFirstActiveCameraAndPictureBoundsFollowScale) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Object& a = Object::Create("a");
    auto& first = a.Add<Camera>();
    Object& b = Object::Create("b");
    auto& second = b.Add<Camera>();
    EXPECT_EQ(Camera::Main(), &first);
    // While both cameras are shown, the one made first wins. Hiding its object passes the role to
    // the second.
    a.SetShown(false);
    EXPECT_EQ(Camera::Main(), &second);

    Object& board = Object::Create("board");
    board.SetLocalPosition({1, 1, 0});
    board.SetLocalScale({2, 2, 1});
    Object& cell = Object::Create("cell", &board);
    cell.SetLocalPosition({0.5f, 0, 1});
    cell.SetLocalScale({-1, 0.5f, 1});
    auto& picture = cell.Add<Picture>();
    picture.SetSize({1.5f, 1});
    // The centre is the board's (1, 1) plus the cell's 0.5 times scale 2, so x is 2. The half
    // width is 1.5 * 1 * 2 / 2 = 1.5 and the half height 1 * 0.5 * 2 / 2 = 0.5. The scale of -1
    // must not make an extent negative.
    Bounds bounds = picture.GetBounds();
    EXPECT_EQ(bounds.center, (Vec3{2, 1, 1}));
    EXPECT_FLOAT_EQ(bounds.extents.x, 1.5f);
    EXPECT_FLOAT_EQ(bounds.extents.y, 0.5f);
}

} // namespace
