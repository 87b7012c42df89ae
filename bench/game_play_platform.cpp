// Playing the game on the headless engine (SDL's dummy drivers, the
// software renderer at 720 x 1280), 9 x 9 board:
//   - one frame with a cell selected (key pad and note pad shown) and the
//     pause panel open over them, steady (nothing changed since the last
//     frame), fully redrawn, and fully redrawn with what the panel's card
//     hides drawn too;
//   - a key press on the selected cell: the injected digit key, the frame
//     that reads it, the digit entered and drawn; the counter "frames"
//     reports how many frames pass from the key to the digit on the board.
// Report medians: --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/services/MemoryLog.h"
#include "core/services/Services.h"
#include "game/GameApp.h"
#include "game/scenes/Game/ZemraGame.h"
#include "game/scenes/Game/board/Field.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/Renderer.h"

namespace {

std::unique_ptr<GameApp> StartNine() {
    Services::SetLogger(std::make_shared<MemoryLog>());
    GameApp::Options options;
    options.size = 9;
    options.seed = 20199;
    options.width = 720;
    options.height = 1280;
    auto app = GameApp::StartHeadless(options);
    app->App().Frame();
    app->App().Frame();
    return app;
}

// Selects cell (x, y) by a click on its centre.
void Select(GameApp& app, int x, int y) {
    ZemraGame& game = *app.Game();
    const Engine::Vec3 point = game.gameCamera->WorldToScreenPoint(game.FieldAt(x, y).Transform()->WorldPosition());
    Engine::Input::InjectClick({point.x, point.y});
    app.App().Frame();
    app.App().Frame();
}

void BM_FrameWithPadsAndPausePanel(benchmark::State& state) {
    const bool redraw = state.range(0) != 0;
    auto app = StartNine();
    app->App().GetRenderer().SetSkipsHidden(state.range(0) != 2);
    Select(*app, 4, 4);
    app->Game()->ShowPausePanel();
    // The panel's fade-in is over after half a second.
    for (int i = 0; i < 40; ++i) app->App().Frame();
    for (auto _ : state) {
        if (redraw) app->App().GetRenderer().Invalidate();
        app->App().Frame();
    }
    state.SetLabel(!redraw ? "steady" : state.range(0) == 1 ? "fully redrawn" : "fully redrawn, hidden parts too");
}
BENCHMARK(BM_FrameWithPadsAndPausePanel)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_KeyPressToDigitOnTheBoard(benchmark::State& state) {
    auto app = StartNine();
    ZemraGame& game = *app->Game();
    const int digit = game.Generator()->Problem()->TheSolution()[0][0];
    const Engine::Key key = static_cast<Engine::Key>(static_cast<int>(Engine::Key::Alpha0) + digit);
    double frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game.FieldAt(0, 0).SetValue(0);
        Select(*app, 0, 0);
        state.ResumeTiming();
        Engine::Input::InjectKey(key, true);
        int count = 0;
        do {
            app->App().Frame();
            ++count;
        } while (game.FieldAt(0, 0).Value() != digit && count < 10);
        frames = count;
        state.PauseTiming();
        Engine::Input::InjectKey(key, false);
        app->App().Frame();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_KeyPressToDigitOnTheBoard)->Unit(benchmark::kMillisecond);

}  // namespace
