// The app on the headless engine at 720 x 1280: its start until the main
// menu's first frame; its scene changes, each until its first complete
// frame: the main menu to the level list of 4 x 4 (until the grid is
// filled) and the level list to the game (a level cell pressed, until the
// board is built and drawn); and one frame of the main menu, as it runs
// (the renderer keeps what did not change) and drawn in full.
// Report medians: --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/data/GlobalData.h"
#include "core/services/MemoryLog.h"
#include "core/services/Services.h"
#include "game/GameApp.h"
#include "game/scenes/Game/ZemraGame.h"
#include "game/scenes/LevelSelection/LevelButton.h"
#include "game/scenes/LevelSelection/LevelSelection.h"
#include "game/scenes/MainMenu/MainMenu.h"
#include "platform/engine/GridView.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"

namespace {

// More frames than any scene change takes; a change that needs more fails.
constexpr int FrameLimit = 120;

template <class T>
T* FindLive() {
    Engine::World* world = Engine::World::Current();
    return world ? world->FindLive<T>() : nullptr;
}

// The game launched without a size, run into its main menu; none if the
// menu does not come.
std::unique_ptr<GameApp> StartInMenu() {
    Services::SetLogger(std::make_shared<MemoryLog>());
    GameApp::Options options;
    options.startInMenu = true;
    options.width = 720;
    options.height = 1280;
    std::unique_ptr<GameApp> game = GameApp::StartHeadless(options);
    for (int i = 0; i < FrameLimit && !FindLive<MainMenu>(); ++i) game->App().Frame();
    // The menu's own start and its first drawn frame.
    game->App().Frame();
    if (!FindLive<MainMenu>()) return nullptr;
    GlobalData::Size = 4;
    return game;
}

bool ListFilled() {
    LevelSelection* list = FindLive<LevelSelection>();
    return list && list->Grid() && list->Grid()->Initialized();
}

// Frames until the level list's grid is filled; false if it never is.
bool OpenList(GameApp& game) {
    Engine::SceneManager::Load("LevelSelection");
    for (int i = 0; i < FrameLimit; ++i) {
        game.App().Frame();
        if (ListFilled()) return true;
    }
    return false;
}

// The game started in-process as the executable starts it, until the main
// menu's first drawn frame; the end of each run is not timed.
void BM_StartToMainMenuFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        std::unique_ptr<GameApp> game = StartInMenu();
        state.PauseTiming();
        if (!game) {
            state.SkipWithError("no main menu");
            break;
        }
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToMainMenuFirstFrame)->Unit(benchmark::kMillisecond);

void BM_SceneChangeMenuToLevelList(benchmark::State& state) {
    std::unique_ptr<GameApp> game = StartInMenu();
    if (!game) {
        state.SkipWithError("no main menu");
        return;
    }
    for (auto _ : state) {
        if (!OpenList(*game)) {
            state.SkipWithError("the grid did not fill");
            break;
        }
        state.PauseTiming();
        Engine::SceneManager::LoadNow("MainMenu");
        game->App().Frame();
        state.ResumeTiming();
    }
    game.reset();
}
BENCHMARK(BM_SceneChangeMenuToLevelList)->Unit(benchmark::kMillisecond);

void BM_SceneChangeLevelListToGame(benchmark::State& state) {
    std::unique_ptr<GameApp> game = StartInMenu();
    if (!game || !OpenList(*game)) {
        state.SkipWithError("no level list");
        return;
    }
    for (auto _ : state) {
        LevelButton* first = nullptr;
        std::vector<LevelButton*> buttons;
        if (Engine::World* world = Engine::World::Current()) {
            for (std::size_t i = 0; i < world->RootCount(); ++i) world->Root(i).GetAllInChildren(buttons);
        }
        for (LevelButton* button : buttons)
            if (button->level == 1) first = button;
        if (!first) {
            state.SkipWithError("no cell of level 1");
            break;
        }
        first->StartLevel();
        bool built = false;
        for (int i = 0; i < FrameLimit && !built; ++i) {
            game->App().Frame();
            ZemraGame* played = game->Game();
            built = played && played->HasBoard();
        }
        if (!built) {
            state.SkipWithError("the board was not built");
            break;
        }
        state.PauseTiming();
        const bool back = OpenList(*game);
        state.ResumeTiming();
        if (!back) {
            state.SkipWithError("the grid did not fill");
            break;
        }
    }
    game.reset();
}
BENCHMARK(BM_SceneChangeLevelListToGame)->Unit(benchmark::kMillisecond);

void BM_MainMenuFrame(benchmark::State& state) {
    std::unique_ptr<GameApp> game = StartInMenu();
    if (!game) {
        state.SkipWithError("no main menu");
        return;
    }
    for (int i = 0; i < 40; ++i) game->App().Frame();  // the banner request and tweens settled
    for (auto _ : state) game->App().Frame();
    game.reset();
}
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMillisecond);

// The same frame drawn in full, as after any change on the screen: the
// renderer keeps nothing from the frame before.
void BM_MainMenuFrameRedrawn(benchmark::State& state) {
    std::unique_ptr<GameApp> game = StartInMenu();
    if (!game) {
        state.SkipWithError("no main menu");
        return;
    }
    for (int i = 0; i < 40; ++i) game->App().Frame();
    for (auto _ : state) {
        game->App().GetRenderer().Invalidate();
        game->App().Frame();
    }
    game.reset();
}
BENCHMARK(BM_MainMenuFrameRedrawn)->Unit(benchmark::kMillisecond);

}  // namespace
