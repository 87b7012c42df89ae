#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/services/MemoryLog.h"
#include "core/services/Services.h"
#include "game/Field.h"
#include "game/GameApp.h"
#include "game/ZemraGame.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"

namespace {

std::vector<std::uint8_t> Pixels(SDL_Surface* s) {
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
class RedrawnFrameTest : public ::testing::TestWithParam<Scene> {
protected:
    void SetUp() override {
        Engine::Time::Reset();
        Engine::Input::Reset();
        Services::SetLogger(std::make_shared<MemoryLog>());
    }
    void TearDown() override { Engine::Screen::Reset(); }
};

TEST_P(RedrawnFrameTest, PausePanelOverThePadsRedrawsToTheSamePixels) {
    const Scene& scene = GetParam();
    GameApp::Options options;
    options.size = scene.size;
    options.seed = 20199;
    options.width = scene.width;
    options.height = scene.height;
    std::unique_ptr<GameApp> app = GameApp::StartHeadless(options);
    Engine::Application& engine = app->App();
    engine.Frame();
    engine.Frame();
    ZemraGame& game = *app->Game();
    const int middle = scene.size / 2;
    const Engine::Vec3 point =
        game.gameCamera->WorldToScreenPoint(game.FieldAt(middle, middle).Transform()->WorldPosition());
    Engine::Input::InjectClick({point.x, point.y});
    engine.Frame();
    engine.Frame();
    game.ShowPausePanel();
    for (int i = 0; i < 40; ++i) {
        engine.Frame();
    }
    Engine::Renderer& renderer = engine.GetRenderer();
    const std::vector<std::uint8_t> kept = Pixels(engine.Offscreen());

    renderer.Invalidate();
    engine.Frame();
    EXPECT_TRUE(Pixels(engine.Offscreen()) == kept) << "redrawn in full";

    renderer.SetSkipsHidden(false);
    SDL_FillRect(engine.Offscreen(), nullptr, 0xFF123456u);
    renderer.Invalidate();
    engine.Frame();
    EXPECT_TRUE(Pixels(engine.Offscreen()) == kept) << "drawn with the parts the card hides";
}

INSTANTIATE_TEST_SUITE_P(Scenes, RedrawnFrameTest,
                         ::testing::Values(Scene{9, 720, 1280}, Scene{6, 1280, 720}, Scene{4, 480, 640}),
                         [](const ::testing::TestParamInfo<Scene>& info) {
                             const Scene& s = info.param;
                             return std::to_string(s.size) + "on" + std::to_string(s.width) + "x" + std::to_string(s.height);
                         });

} // namespace
