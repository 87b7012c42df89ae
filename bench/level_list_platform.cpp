// The level list on the headless engine at 720 x 1280 with the 120 levels
// of 6 x 6: one drawn frame while the grid scrolls on by a row and a half
// (cells coming into view refilled), and the scene change from the game to
// the level list until its grid is filled (four frames: the one that builds
// the scene and the three before the grid fills).
// Report medians: --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <memory>

#include "core/data/GlobalData.h"
#include "core/data/PlayerData.h"
#include "core/services/MemoryLog.h"
#include "core/services/Services.h"
#include "game/GameApp.h"
#include "game/scenes/LevelSelection/LevelSelection.h"
#include "platform/engine/Application.h"
#include "platform/engine/GridView.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"

namespace {

std::unique_ptr<GameApp> Start() {
    Services::SetLogger(std::make_shared<MemoryLog>());
    GameApp::Options options;
    options.size = 6;
    options.width = 720;
    options.height = 1280;
    std::unique_ptr<GameApp> game = GameApp::StartHeadless(options);
    game->App().Frame();
    GlobalData::Size = 6;
    PlayerData::LevelPointer[2] = 60;
    return game;
}

LevelSelection* FindList() {
    Engine::World* world = Engine::World::Current();
    for (std::size_t i = 0; world && i < world->RootCount(); ++i) {
        if (auto* found = world->Root(i).GetInChildren<LevelSelection>()) return found;
    }
    return nullptr;
}

void OpenList(GameApp& game) {
    Engine::SceneManager::Load("LevelSelection");
    for (int i = 0; i < 4; ++i) game.App().Frame();
}

void BM_ScrollingFrame(benchmark::State& state) {
    std::unique_ptr<GameApp> game = Start();
    OpenList(*game);
    for (int i = 0; i < 40; ++i) game->App().Frame();  // the slide-in done
    LevelSelection* list = FindList();
    if (!list || !list->Grid() || list->Grid()->CellCount() == 0) {
        state.SkipWithError("no level list");
        return;
    }
    Engine::GridView& grid = *list->Grid();
    const float step = 1.5f * (list->gridParams.cellSize.y + list->gridParams.spacing.y);
    for (auto _ : state) {
        float next = grid.ScrollOffset() + step;
        if (next > grid.MaxScrollOffset()) next = 0;
        grid.SetScrollOffset(next);
        game->App().Frame();
    }
    game.reset();
}
BENCHMARK(BM_ScrollingFrame)->Unit(benchmark::kMillisecond);

void BM_SceneChangeToLevelList(benchmark::State& state) {
    std::unique_ptr<GameApp> game = Start();
    for (auto _ : state) {
        OpenList(*game);
        state.PauseTiming();
        LevelSelection* list = FindList();
        if (!list || !list->Grid() || !list->Grid()->Initialized()) {
            state.SkipWithError("the grid did not fill");
            break;
        }
        Engine::SceneManager::LoadNow("Game");
        state.ResumeTiming();
    }
    game.reset();
}
BENCHMARK(BM_SceneChangeToLevelList)->Unit(benchmark::kMillisecond);

}  // namespace
