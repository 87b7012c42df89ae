// The game scene's layout on the headless engine: one full Resize of the
// 9 x 9 board (camera and board fitting in steps of 0.01, the HUD, a new
// note pad, the pads' placement) in portrait (720 x 1280) and landscape
// (1280 x 720), with a cell selected so that both pads are placed.
// Report medians: --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <memory>

#include "core/services/MemoryLog.h"
#include "core/services/Services.h"
#include "game/GameApp.h"
#include "game/scenes/Game/ZemraGame.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"

namespace {

void BM_Resize(benchmark::State& state) {
    Services::SetLogger(std::make_shared<MemoryLog>());
    GameApp::Options options;
    options.size = 9;
    options.width = static_cast<int>(state.range(0));
    options.height = static_cast<int>(state.range(1));
    std::unique_ptr<GameApp> game = GameApp::StartHeadless(options);
    game->App().Frame();
    ZemraGame& controller = *game->Game();
    // Select the centre cell, so Resize also places both pads.
    const Engine::Vec3 cell = controller.FieldAt(4, 4).Transform()->WorldPosition();
    const Engine::Vec3 at = controller.gameCamera->WorldToScreenPoint(cell);
    Engine::Input::InjectPointerDown({at.x, at.y});
    game->App().Frame();
    Engine::Input::InjectPointerUp({at.x, at.y});
    game->App().Frame();
    for (auto _ : state) {
        controller.Resize();
        // The replaced note pads go at the end of a frame.
        state.PauseTiming();
        game->App().Frame();
        state.ResumeTiming();
    }
    game.reset();
}
BENCHMARK(BM_Resize)->Args({720, 1280})->Args({1280, 720})->Unit(benchmark::kMillisecond);

}  // namespace
