/*
 * Renders a paused game, copies the pixels, then redraws the same scene in two other ways and
 * compares each result with that copy. The parameters vary board size and window shape, so
 * portrait and landscape layouts both go through the same steps. The copy must be taken before the
 * first invalidation, since both later frames are judged against it.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "core/services/MemoryLog.h"
#include "core/services/Services.h"
#include "game/GameApp.h"
#include "game/scenes/Game/ZemraGame.h"
#include "game/scenes/Game/board/Field.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/Renderer.h"

namespace {

std::vector<std::uint8_t> Pixels(SDL_Surface* s) {
    // Copies pitch times height bytes, so padding at the row ends, if there is any, is compared
    // too.
    auto* p = static_cast<std::uint8_t*>(s->pixels);
    return {p, p + static_cast<std::size_t>(s->pitch) * s->h};
}

struct Scene {
    int size;
    int width;
    int height;
};

// A game with a cell selected (both pads shown) under the pause panel's
// dimming backdrop and card: the frame kept from the panel's fade-in, a
// full redrawing and a full redrawing that leaves nothing out are the same
// to the byte.
class RedrawnFrameTest : public GameHarness<::testing::TestWithParam<Scene>> {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        Services::SetLogger(std::make_shared<MemoryLog>());
    }
};

TEST_P(RedrawnFrameTest, PausePanelOverThePadsRedrawsToTheSamePixels) {
    const Scene& scene = GetParam();
    Engine::Application& engine = Launch(scene.size, 20199, scene.width, scene.height).App();
    Frame(2);
    ZemraGame& game = *app->Game();
    // Integer division keeps the index on the board: 9 gives 4, 6 gives 3, 4 gives 2.
    const int middle = scene.size / 2;
    const Engine::Vec3 point =
        game.gameCamera->WorldToScreenPoint(game.FieldAt(middle, middle).Transform()->WorldPosition());
    Engine::Input::InjectClick({point.x, point.y});
    Frame(2);
    game.ShowPausePanel();
    // Lets the fade-in finish; a copy taken midway would differ from later frames.
    Frame(40);
    Engine::Renderer& renderer = engine.GetRenderer();
    const std::vector<std::uint8_t> kept = Pixels(engine.Offscreen());

    renderer.Invalidate();
    engine.Frame();
    EXPECT_TRUE(Pixels(engine.Offscreen()) == kept) << "redrawn in full";

    renderer.SetSkipsHidden(false);
    // Overwrites the old picture, so a spot the next frame fails to paint cannot match by leftover
    // pixels.
    SDL_FillRect(engine.Offscreen(), nullptr, 0xFF123456u);
    renderer.Invalidate();
    engine.Frame();
    EXPECT_TRUE(Pixels(engine.Offscreen()) == kept) << "drawn with the parts the card hides";
}

INSTANTIATE_TEST_SUITE_P(Scenes, RedrawnFrameTest,
                         ::testing::Values(Scene{9, 720, 1280}, Scene{6, 1280, 720}, Scene{4, 480, 640}),
                         [](const ::testing::TestParamInfo<Scene>& info) {
                             // Yields names such as 9on720x1280; GoogleTest allows no spaces or
                             // punctuation there.
                             const Scene& s = info.param;
                             return std::to_string(s.size) + "on" + std::to_string(s.width) + "x" + std::to_string(s.height);
                         });

} // namespace
