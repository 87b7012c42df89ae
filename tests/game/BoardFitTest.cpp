#include <gtest/gtest.h>

#include "game/scenes/Game/BoardFit.h"
#include "game/scenes/Game/board/Field.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/Object.h"
#include "platform/engine/Picture.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "platform/engine/World.h"

namespace {

// The key pad hangs under its cell as long as its bottom edge stays 80
// canvas units or more above the canvas's bottom edge; closer than that it
// stands on the cell's top edge instead. On a 400 x 800 screen with camera
// size 4 and a canvas in pixels, one world unit is 100 canvas units and
// world y 0 is the canvas centre; the 1 x 1 cell at world y has its bottom
// edge at canvas y (y - 0.5) * 100, the 100 high pad under it then ends at
// (y - 0.5) * 100 - 100, that is (y - 0.5) * 100 + 300 above the bottom.
TEST(BoardFitTest, KeyPadGoesAboveTheCellWithinEightyUnitsOfTheBottom) {
    struct Case {
        float cellY;
        bool above;
    };
    for (const Case c : {Case{0, false}, Case{-1.69f, false}, Case{-1.71f, true}, Case{-3, true}}) {
        SCOPED_TRACE(c.cellY);
        Engine::Screen::SetSize(400, 800);
        Engine::World world;
        Engine::Camera& camera = Engine::Object::Create("Camera").Add<Engine::Camera>();
        camera.SetOrthographicSize(4);
        Engine::Object& canvas = Engine::Object::Create("Canvas");
        canvas.Add<Engine::Canvas>();
        Engine::Object& padObject = Engine::Object::Create("KeyPad", &canvas);
        Engine::RectTransform& pad = padObject.Add<Engine::RectTransform>();
        pad.Place({0.5f, 0.5f}, {0, 0}, {200, 100});
        Engine::Object& background = Engine::Object::Create("Cell");
        background.Add<Engine::Picture>().SetSize({1, 1});
        background.SetWorldPosition({0, c.cellY, 1});
        const Field cell(background, Engine::Object::Create("Number"), Engine::Object::Create("Notes"), 4);

        BoardFit(camera, &canvas, {1, 1}).PlaceKeyPad(pad, nullptr, cell);

        const float bottom = (c.cellY - 0.5f) * 100, top = (c.cellY + 0.5f) * 100;
        const float expected = c.above ? top + 50 : bottom - 50;
        EXPECT_NEAR(pad.AnchoredPosition().y, expected, 0.01f);
        EXPECT_NEAR(pad.AnchoredPosition().x, 0, 0.01f);
    }
    Engine::Screen::Reset();
}

}  // namespace
