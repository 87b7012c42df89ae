// The level list scene, started from the game as the app runs.
//   Fixture          Open/Reopen the list for a size and progress pointer
//   Cells            finished/open/locked by the pointer; a size without seeds
//   Statistics       times, averages or "-", the culture's separator
//   Starting         locked cells do nothing, finished ones replay; back key
//   Opening          slide-in, the grid on the third frame, first open level in view
//   Scrolling        wheel and keys; wide and tall layouts; screenshots
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "core/data/GlobalData.h"
#include "core/data/PlayerData.h"
#include "core/services/FixedCulture.h"
#include "core/services/MemoryResourceLoader.h"
#include "core/services/Services.h"
#include "game/panels/menu/LoadingScreen.h"
#include "game/scenes/LevelSelection/LevelButton.h"
#include "game/scenes/LevelSelection/LevelSelection.h"
#include "platform/engine/Button.h"
#include "platform/engine/GridView.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Text.h"
#include "platform/engine/World.h"

namespace {

class LevelSelectionTest : public GameHarness<> {
protected:
    // The level list of size with the progress pointer at pointer, three
    // frames after it was built (the grid filled).
    LevelSelection& Open(int size, int pointer, int width = 720, int height = 1280,
                         const std::string& language = "English") {
        Launch(size, 11, width, height, language);
        Frame();
        return Reopen(size, pointer);
    }
    LevelSelection& Reopen(int size, int pointer) {
        PlayerData::LevelPointer[static_cast<std::size_t>(size - 4)] = pointer;
        GlobalData::Size = size;
        Engine::SceneManager::Load("LevelSelection");
        Frame(4);
        LevelSelection* screen = Find();
        EXPECT_NE(screen, nullptr);
        EXPECT_EQ(Engine::SceneManager::Current(), "LevelSelection");
        return *screen;
    }
    static LevelSelection* Find() { return GameHarness::Find<LevelSelection>(); }

    struct CellLook {
        bool number;
        bool padlock;
        bool checkmark;
        bool operator==(const CellLook&) const = default;
    };
    static CellLook Look(const Engine::Object& cell) {
        return {cell.Find("Views/LevelText")->Shown(), cell.Find("Views/Padlock")->Shown(),
                cell.Find("Views/Checkmark")->Shown()};
    }
    static std::string Progress(int pointer, std::size_t count) {
        return "You have solved " + std::to_string(pointer) + "/" + std::to_string(count) + " puzzles.";
    }
};

TEST_F(LevelSelectionTest, CellsAreFinishedUpToThePointerThenOneOpenThenLocked) {
    const std::size_t count = 120;
    struct Case {
        int pointer;
        int open;  // index of the open cell, -1 for none
    } cases[] = {{0, 0}, {5, 5}, {static_cast<int>(count), -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("pointer " + std::to_string(c.pointer));
        LevelSelection& screen = Open(6, c.pointer);
        ASSERT_EQ(GlobalData::Seeds()[2].size(), count);
        EXPECT_EQ(TextOf(screen.line1), "Choose your next 6x6 puzzle.");
        EXPECT_EQ(TextOf(screen.line2), Progress(c.pointer, count));
        const auto& models = screen.Adapter().Models();
        ASSERT_EQ(models.size(), count);
        for (std::size_t i = 0; i < count; ++i) {
            const int index = static_cast<int>(i);
            EXPECT_EQ(models[i].level, std::to_string(index + 1));
            EXPECT_EQ(models[i].seed, GlobalData::Seeds()[2][i]);
            EXPECT_EQ(models[i].finished, index < c.pointer) << i;
            EXPECT_EQ(models[i].locked, index > c.pointer) << i;
        }
        // Every cell the grid shows looks like its model and starts its own seed.
        Engine::GridView* grid = screen.Grid();
        ASSERT_NE(grid, nullptr);
        int shown = 0;
        for (int i = 0; i < static_cast<int>(count); ++i) {
            const Engine::Object* cell = grid->CellFor(i);
            if (!cell) continue;
            ++shown;
            const CellLook expected{i <= c.pointer, i > c.pointer, i < c.pointer};
            EXPECT_EQ(Look(*cell), expected) << "cell " << i + 1;
            if (!models[static_cast<std::size_t>(i)].locked) {
                EXPECT_EQ(cell->Find("Views/LevelText")->Get<Engine::Text>()->GetText(), std::to_string(i + 1));
            }
            EXPECT_EQ(cell->Get<LevelButton>()->seed, GlobalData::Seeds()[2][static_cast<std::size_t>(i)]);
            EXPECT_EQ(cell->Get<LevelButton>()->level, i + 1);
        }
        EXPECT_GT(shown, 10);
        EXPECT_LT(static_cast<std::size_t>(shown), count) << "only the visible cells exist";
        if (c.open >= 0) {
            EXPECT_NE(grid->CellFor(c.open), nullptr) << "the open level is in view";
        }
        app.reset();
    }
}

TEST_F(LevelSelectionTest, ASizeWithoutSeedsShowsNoCellsAndNoneOfNone) {
    Launch(4, 11);
    Frame();
    auto resources = std::make_shared<MemoryResourceLoader>();
    resources->Set("4x4seeds", "1111 1\n2222 2\n");
    Services::SetResources(resources);
    GlobalData::ResetToDefaults();
    LevelSelection& screen = Reopen(5, 0);
    EXPECT_EQ(TextOf(screen.line2), Progress(0, 0));
    EXPECT_EQ(screen.Adapter().CellCount(), 0);
    ASSERT_NE(screen.Grid(), nullptr);
    EXPECT_EQ(screen.Grid()->PoolSize(), 0u);
    EXPECT_FLOAT_EQ(screen.Grid()->ContentHeight(), 0);

    LevelSelection& four = Reopen(4, 0);
    EXPECT_EQ(four.Adapter().CellCount(), 2);
    EXPECT_EQ(four.Adapter().Models()[0].seed, 2222);
}

TEST_F(LevelSelectionTest, StatisticsShowTimesAndAveragesOrADash) {
    struct Case {
        float average;
        const char* separator;
        const char* text;
    } cases[] = {
        {0, ".", "-"}, {-1, ".", "-"}, {1.0f / 3, ".", "0.33"}, {1.5f, ".", "1.5"}, {2, ".", "2"},
        {1.5f, ",", "1,5"}, {0.005f, ".", "0.01"}, {12.345f, ",", "12,35"},
    };
    Launch(7, 11);
    Frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Services::SetCulture(std::make_shared<FixedCulture>("xx", c.separator));
        PlayerData::AverageHintsUsedForType[3] = c.average;
        PlayerData::AverageErrorViewsUsedForType[3] = c.average;
        PlayerData::BestTimeForType[3] = Duration(0);
        PlayerData::AverageTimeForType[3] = Duration::FromSeconds(3725);
        LevelSelection& screen = Reopen(7, 3);
        const std::string labels[4] = {"BestTime", "AverageTime", "AverageHints", "AverageErrorViews"};
        for (std::size_t k = 0; k < 4; ++k)
            EXPECT_EQ(TextOf(screen.texts[2 * k]), Services::Texts().Text(labels[k]) + " 7x7:");
        EXPECT_EQ(TextOf(screen.texts[1]), "00:00:00");
        EXPECT_EQ(TextOf(screen.texts[3]), "01:02:05");
        EXPECT_EQ(TextOf(screen.texts[5]), c.text);
        EXPECT_EQ(TextOf(screen.texts[7]), c.text);
    }
}

TEST_F(LevelSelectionTest, ALockedCellDoesNothingAFinishedOneReplays) {
    LevelSelection& screen = Open(5, 5);
    const auto& seeds = GlobalData::Seeds()[1];
    const GameData before = PlayerData::CurrentGame;
    Engine::Object* locked = screen.Grid()->CellFor(7);
    ASSERT_NE(locked, nullptr);
    locked->Get<Engine::Button>()->Click();
    Frame(3);
    EXPECT_EQ(Engine::SceneManager::Current(), "LevelSelection");
    EXPECT_EQ(PlayerData::CurrentGame.Seed, before.Seed);
    EXPECT_EQ(PlayerData::CurrentGame.Level, before.Level);

    LoadingScreen* loading = GameHarness::Find<LoadingScreen>();
    ASSERT_NE(loading, nullptr);
    EXPECT_FALSE(loading->Owner().Shown());

    Engine::Object* finished = Find()->Grid()->CellFor(2);
    ASSERT_NE(finished, nullptr);
    finished->Get<Engine::Button>()->Click();
    EXPECT_EQ(PlayerData::CurrentGame.Size, 5);
    EXPECT_EQ(PlayerData::CurrentGame.Level, 3);
    EXPECT_EQ(PlayerData::CurrentGame.Seed, seeds[2]);
    EXPECT_TRUE(loading->Owner().Shown());
    Frame();
    if (Engine::SceneManager::Current() == "LevelSelection") {
        EXPECT_EQ(loading->text->GetText(), Services::Texts().Text("GeneratePuzzle"));
    }
    Frame(3);
    EXPECT_EQ(Engine::SceneManager::Current(), "Game");
    ASSERT_NE(app->Game(), nullptr);
    EXPECT_EQ(PlayerData::LevelPointer[1], 5) << "replaying moves no pointer";
}

TEST_F(LevelSelectionTest, TheBackKeyGoesToTheMainMenu) {
    Open(6, 0);
    Engine::Input::InjectKey(Engine::Key::Escape, true);
    Frame();
    Engine::Input::InjectKey(Engine::Key::Escape, false);
    Frame(2);
    EXPECT_EQ(Engine::SceneManager::Current(), "MainMenu");
}

TEST_F(LevelSelectionTest, SlidesInFromTheRightAndFillsTheGridOnTheThirdFrame) {
    Launch(6, 11);
    Frame();
    GlobalData::Size = 6;
    Engine::SceneManager::Load("LevelSelection");
    Frame();
    LevelSelection* screen = Find();
    ASSERT_NE(screen, nullptr);
    auto* root = screen->rootTransform->Get<Engine::RectTransform>();
    EXPECT_FLOAT_EQ(root->AnchoredPosition().x, 1500) << "built, not started yet";
    ASSERT_NE(screen->Grid(), nullptr);
    EXPECT_FALSE(screen->Grid()->Initialized());
    Frame(2);
    EXPECT_FALSE(screen->Grid()->Initialized());
    EXPECT_LT(root->AnchoredPosition().x, 1500);
    Frame();
    EXPECT_TRUE(screen->Grid()->Initialized());
    EXPECT_EQ(screen->Adapter().CellCount(), 120);
    Frame(40);
    EXPECT_FLOAT_EQ(root->AnchoredPosition().x, 0);
}

TEST_F(LevelSelectionTest, OpensWithTheFirstOpenLevelInView) {
    struct Case {
        int pointer;
        int open;
    } cases[] = {{100, 100}, {119, 119}, {120, 119}, {40, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointer);
        LevelSelection& screen = Open(8, c.pointer);
        Engine::GridView* grid = screen.Grid();
        Engine::Object* cell = grid->CellFor(c.open);
        ASSERT_NE(cell, nullptr);
        const Engine::Rect view = grid->Owner().Get<Engine::RectTransform>()->ScreenRect();
        const Engine::Rect rect = cell->Get<Engine::RectTransform>()->ScreenRect();
        EXPECT_GE(rect.y, view.y - 0.5f);
        EXPECT_LE(rect.YMax(), view.YMax() + 0.5f);
        app.reset();
    }
}

TEST_F(LevelSelectionTest, ScrollingRefillsOnlyTheCellsComingIntoView) {
    LevelSelection& screen = Open(9, 0);
    Engine::GridView* grid = screen.Grid();
    ASSERT_EQ(grid->ScrollOffset(), 0);
    const Engine::Rect view = grid->Owner().Get<Engine::RectTransform>()->ScreenRect();
    Engine::Input::InjectPointerMove(view.Center());
    Engine::Input::InjectScroll(-1);
    Frame();
    const float afterWheel = grid->ScrollOffset();
    EXPECT_GT(afterWheel, 0) << "the wheel scrolls";
    Engine::Input::InjectKey(Engine::Key::PageDown, true);
    Frame();
    Engine::Input::InjectKey(Engine::Key::PageDown, false);
    Frame();
    EXPECT_GT(grid->ScrollOffset(), afterWheel + 200) << "page down scrolls by most of a page";
    // The cells in view show their own numbers after the reuse.
    for (int i = 0; i < 120; ++i) {
        if (Engine::Object* cell = grid->CellFor(i)) {
            EXPECT_EQ(cell->Get<LevelButton>()->level, i + 1);
        }
    }
    const float before = grid->ScrollOffset();
    Engine::Input::InjectKey(Engine::Key::Up, true);
    Frame();
    Engine::Input::InjectKey(Engine::Key::Up, false);
    Frame();
    EXPECT_LT(grid->ScrollOffset(), before);
}

TEST_F(LevelSelectionTest, WideScreensPutTheGridBesideTheHeaderAndResizingSwitches) {
    struct Case {
        int width;
        int height;
        bool wide;
    } cases[] = {{1280, 720, true}, {720, 1280, false}, {1920, 1080, true}, {1024, 768, false}, {1280, 720, true}};
    LevelSelection& screen = Open(6, 30, cases[0].width, cases[0].height);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        app->App().Resize(c.width, c.height);
        Frame(40);
        EXPECT_EQ(screen.Wide(), c.wide);
        const Engine::Rect header = screen.header->ScreenRect();
        const Engine::Rect grid = screen.Grid()->Owner().Get<Engine::RectTransform>()->ScreenRect();
        const Engine::Rect back = screen.backButton->ScreenRect();
        const Engine::Rect window{0, 0, static_cast<float>(c.width), static_cast<float>(c.height)};
        for (const Engine::Rect& part : {header, grid, back}) {
            EXPECT_GE(part.x, -0.5f);
            EXPECT_LE(part.XMax(), window.XMax() + 0.5f);
            EXPECT_GE(part.y, -0.5f);
            EXPECT_LE(part.YMax(), window.YMax() + 0.5f);
        }
        EXPECT_FALSE(Overlap(header, grid));
        EXPECT_FALSE(Overlap(back, grid));
        EXPECT_FALSE(Overlap(back, header));
        if (c.wide) {
            EXPECT_LT(header.XMax(), grid.x);
        } else {
            EXPECT_LT(grid.YMax(), header.y + 0.5f);
        }
        EXPECT_GT(grid.height, 150) << "room for rows of cells";
        EXPECT_NE(screen.Grid()->CellFor(30), nullptr);
    }
}

TEST_F(LevelSelectionTest, Screenshots) {
    struct Case {
        int pointer;
        int width;
        int height;
        const char* language;
    } cases[] = {
        {0, 720, 1280, "English"},  {5, 720, 1280, "German"}, {119, 720, 1280, "English"},
        {5, 1280, 720, "English"},  {119, 1280, 720, "German"},
    };
    for (const Case& c : cases) {
        Open(6, c.pointer, c.width, c.height, c.language);
        Frame(40);
        SaveShot("levels_" + std::to_string(c.pointer) + "_" + std::to_string(c.width) + "x" +
                 std::to_string(c.height) + "_" + c.language);
        app.reset();
    }
}

}  // namespace
