// The level list scene, started from the game as the app runs.
//   Fixture          Open/Reopen the list for a size and progress pointer
//   Cells            finished/open/locked by the pointer; a size without seeds
//   Statistics       times, averages or "-", the culture's separator
//   Starting         locked cells do nothing, finished ones replay; back key;
//                    the game's level beside the puzzle number, by how it started
//   Opening          slide-in, the grid on the third frame, first open level in view
//   Scrolling        wheel and keys; the range of levels in view; wide and
//                    tall layouts; screenshots
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "core/data/GlobalData.h"
#include "core/data/Helper.h"
#include "core/data/PlayerData.h"
#include "core/services/FixedCulture.h"
#include "core/services/MemoryResourceLoader.h"
#include "core/services/Services.h"
#include "game/GameApp.h"
#include "game/panels/menu/LoadingScreen.h"
#include "game/panels/menu/StartGamePanel.h"
#include "game/scenes/Game/ZemraGame.h"
#include "game/scenes/Game/hud/InfoPanel.h"
#include "game/scenes/MainMenu/MainMenu.h"
#include "game/scenes/LevelSelection/LevelButton.h"
#include "game/scenes/LevelSelection/LevelSelection.h"
#include "platform/engine/Button.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/GridView.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Text.h"
#include "platform/engine/World.h"

namespace {

// Runs the real app frame by frame, loads the level list scene and checks what its cells, texts
// and rectangles hold. Open launches a game and hands over to Reopen, which writes the progress
// pointer and the size into the shared state before it loads the scene. Results are read from the
// adapter's models, the grid's cells and PlayerData::CurrentGame. PlayerData, GlobalData and
// Services are shared by the app and the tests, so the tests write them after the launch, and a
// loop that launches again drops the old app first with app.reset().
class LevelSelectionTest : public GameHarness<> {
protected:
    // The level list of size with the progress pointer at pointer, three
    // frames after it was built (the grid filled).
    LevelSelection& Open(int size, int pointer, int width = 720, int height = 1280,
                         const std::string& language = "English") {
        // The launch starts a game by seed 11, which gets a frame of its own before the list takes
        // its place.
        Launch(size, 11, width, height, language);
        Frame();
        return Reopen(size, pointer);
    }
    LevelSelection& Reopen(int size, int pointer) {
        // Pointers are stored by size counted from 4, so size 6 uses index 2; the seed lists in
        // GlobalData::Seeds() have the same offset. A size below 4 would wrap round to a huge
        // index.
        PlayerData::LevelPointer[static_cast<std::size_t>(size - 4)] = pointer;
        GlobalData::Size = size;
        Engine::SceneManager::Load("LevelSelection");
        // The load takes effect in the first of these frames and the grid fills three frames
        // later, so with fewer than four the caller would get a list without cells.
        Frame(4);
        LevelSelection* screen = Find();
        EXPECT_NE(screen, nullptr);
        EXPECT_EQ(Engine::SceneManager::Current(), "LevelSelection");
        return *screen;
    }
    // Hides the harness's template of the same name, so a test that looks for another component
    // has to write GameHarness::Find.
    static LevelSelection* Find() { return GameHarness::Find<LevelSelection>(); }

    // One comparison covers the whole look of a cell: a finished cell is {true, false, true}, the
    // open one {true, false, false}, a locked one {false, true, false}.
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
    // The game scene's info panel, or a fatal failure.
    InfoPanel* Panel() const {
        // Null when there is no app, no game scene or no panel; ShownLevel turns that into a text
        // of its own.
        ZemraGame* game = app ? app->Game() : nullptr;
        return game ? game->hud.infoPanel.Get() : nullptr;
    }
    // The level text the game shows beside the puzzle number; "" when hidden.
    std::string ShownLevel() const {
        InfoPanel* panel = Panel();
        // A missing panel gives a text that no case expects, so it can't pass for a hidden level,
        // which is the empty string.
        if (!panel || !panel->levelText) return "<no panel>";
        return panel->levelText->Owner().ShownInTree() ? panel->levelText->GetText() : "";
    }
    // Clicks the list's cell of level (from 1) and waits for the game.
    void StartFromList(LevelSelection& screen, int level) {
        // Levels count from 1 and cells from 0, so level 12 is cell 11. CellFor gives null for a
        // cell the grid has not built, so a level far down the list must be scrolled to first.
        Engine::Object* cell = screen.Grid()->CellFor(level - 1);
        // A failed ASSERT ends only this helper; the test that called it goes on.
        ASSERT_NE(cell, nullptr);
        cell->Get<Engine::Button>()->Click();
        Frame(4);
        ASSERT_EQ(Engine::SceneManager::Current(), "Game");
        Frame();
    }
    std::string RangeText() const { return TextOf(Find()->rangeText); }
    // Builds the English sentence, so it only fits tests that run in that language.
    static std::string Progress(int pointer, std::size_t count) {
        return "You have solved " + std::to_string(pointer) + "/" + std::to_string(count) + " puzzles.";
    }
};

// Takes the pointer through the start, the middle and the end of the list. With pointer 5 the
// levels 1 to 5 are finished, level 6 (index 5) is open and the rest are locked; with pointer 120
// all are finished and none is open.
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
        // There is a model for each level but a cell only for those in or near the view, so the
        // two are checked apart: first all 120 models, then the cells that exist.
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
            // On a locked cell LevelText is hidden and the number stands in LockedText, so the
            // text here matters only for cells that can be started.
            if (!models[static_cast<std::size_t>(i)].locked) {
                EXPECT_EQ(cell->Find("Views/LevelText")->Get<Engine::Text>()->GetText(), std::to_string(i + 1));
            }
            EXPECT_EQ(cell->Get<LevelButton>()->seed, GlobalData::Seeds()[2][static_cast<std::size_t>(i)]);
            EXPECT_EQ(cell->Get<LevelButton>()->level, i + 1);
        }
        // Guards the loop above, which would check nothing and still pass if the grid had no
        // cells.
        EXPECT_GT(shown, 10);
        EXPECT_LT(static_cast<std::size_t>(shown), count) << "only the visible cells exist";
        if (c.open >= 0) {
            EXPECT_NE(grid->CellFor(c.open), nullptr) << "the open level is in view";
        }
        app.reset();
    }
}

// Swaps in a loader with seeds for 4x4 only and lets GlobalData start over, so size 5 has an empty
// list. Size 4, opened from the same data, then shows that the loader was really used.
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
    // The first level has the seed from the second line of the text, so the list does not follow
    // the order of the lines.
    EXPECT_EQ(four.Adapter().Models()[0].seed, 2222);
}

// Averages of zero or less show a dash. Others are rounded to at most two places and lose their
// trailing zeros: 1/3 gives 0.33, 1.5 stays 1.5, and 2 has no separator at all.
TEST_F(LevelSelectionTest, StatisticsShowTimesAndAveragesOrADash) {
    // As a float, 0.005f lies slightly below 0.005, so formatting its exact value to two places
    // would give 0.00. The expected 0.01 asks for the decimal value as written to be rounded up.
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
        // Everything the statistics depend on is written before Reopen loads the scene. Index 3 in
        // the arrays below is size 7, counted from 4.
        Services::SetCulture(std::make_shared<FixedCulture>("xx", c.separator));
        PlayerData::AverageHintsUsedForType[3] = c.average;
        PlayerData::AverageErrorViewsUsedForType[3] = c.average;
        // A best time of zero shows as 00:00:00, not as the dash that a zero average of hints
        // gets.
        PlayerData::BestTimeForType[3] = Duration(0);
        // 3725 seconds are 3600 + 120 + 5, which gives the 01:02:05 expected below.
        PlayerData::AverageTimeForType[3] = Duration::FromSeconds(3725);
        LevelSelection& screen = Reopen(7, 3);
        // The texts alternate between label and value: for k = 2 the label is texts[4] and its
        // value texts[5].
        const std::string labels[4] = {"BestTime", "AverageTime", "AverageHints", "AverageErrorViews"};
        for (std::size_t k = 0; k < 4; ++k)
            EXPECT_EQ(TextOf(screen.texts[2 * k]), Services::Texts().Text(labels[k]) + " 7x7:");
        EXPECT_EQ(TextOf(screen.texts[1]), "00:00:00");
        EXPECT_EQ(TextOf(screen.texts[3]), "01:02:05");
        EXPECT_EQ(TextOf(screen.texts[5]), c.text);
        EXPECT_EQ(TextOf(screen.texts[7]), c.text);
    }
}

// Pointer 5 leaves cell 7 (level 8) locked and cell 2 (level 3) finished. The first click must
// leave both the scene and the current game alone; the second must write size, level and seed into
// CurrentGame at once, before another frame runs.
TEST_F(LevelSelectionTest, ALockedCellDoesNothingAFinishedOneReplays) {
    LevelSelection& screen = Open(5, 5);
    const auto& seeds = GlobalData::Seeds()[1];
    // A copy, not a reference, or a click that wrongly changed the current game would change both
    // sides of the comparison.
    const GameData before = PlayerData::CurrentGame;
    Engine::Object* locked = screen.Grid()->CellFor(7);
    ASSERT_NE(locked, nullptr);
    locked->Get<Engine::Button>()->Click();
    Frame(3);
    EXPECT_EQ(Engine::SceneManager::Current(), "LevelSelection");
    EXPECT_EQ(PlayerData::CurrentGame.Seed, before.Seed);
    EXPECT_EQ(PlayerData::CurrentGame.Level, before.Level);

    // Looked up before the second click, so that the same screen can be seen hidden now and shown
    // right after it.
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
    // The game scene may already be there after one frame. The loading screen was found while the
    // list was current, so its text is read only as long as that still holds.
    if (Engine::SceneManager::Current() == "LevelSelection") {
        EXPECT_EQ(loading->text->GetText(), Services::Texts().Text("GeneratePuzzle"));
    }
    Frame(3);
    EXPECT_EQ(Engine::SceneManager::Current(), "Game");
    ASSERT_NE(app->Game(), nullptr);
    EXPECT_EQ(PlayerData::LevelPointer[1], 5) << "replaying moves no pointer";
}

// Looks at each cell the grid has built. Up to index 5 the extra number must be hidden; from index
// 6 on it must hold the level, and its drawn box is measured against the padlock and the plate.
TEST_F(LevelSelectionTest, LockedCellsShowTheirNumberBesideThePadlock) {
    LevelSelection& screen = Open(6, 5);
    Engine::GridView* grid = screen.Grid();
    int locked = 0;
    for (int i = 0; i < 120; ++i) {
        const Engine::Object* cell = grid->CellFor(i);
        if (!cell) continue;
        SCOPED_TRACE("cell " + std::to_string(i + 1));
        const Engine::Object* number = cell->Find("Views/LockedText");
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->Shown(), i > 5);
        if (i <= 5) continue;
        ++locked;
        EXPECT_EQ(number->Get<Engine::Text>()->GetText(), std::to_string(i + 1));
        // The drawn number, centred in its field, stays clear of the padlock
        // and inside the plate.
        const Engine::Rect field = number->Get<Engine::RectTransform>()->ScreenRect();
        const auto* text = number->Get<Engine::Text>();
        // A text of no width would give an empty box, and the checks below would say nothing about
        // a number one can see.
        ASSERT_GT(text->RenderedWidth(), 0) << "drawn";
        // The field can be wider than the text in it, so the box is built from the rendered size
        // around the field's centre: a text 40 wide centred on x 100 covers 80 to 120.
        const Engine::Vec2 centre = field.Center();
        const Engine::Rect drawn{centre.x - static_cast<float>(text->RenderedWidth()) / 2,
                                 centre.y - static_cast<float>(text->RenderedHeight()) / 2,
                                 static_cast<float>(text->RenderedWidth()), static_cast<float>(text->RenderedHeight())};
        const Engine::Rect padlock = cell->Find("Views/Padlock")->Get<Engine::RectTransform>()->ScreenRect();
        const Engine::Rect plate = cell->Get<Engine::RectTransform>()->ScreenRect();
        EXPECT_FALSE(Overlap(drawn, padlock));
        for (const Engine::Rect& part : {drawn, padlock}) {
            EXPECT_GE(part.x, plate.x);
            EXPECT_LE(part.XMax(), plate.XMax());
            EXPECT_GE(part.y, plate.y);
            EXPECT_LE(part.YMax(), plate.YMax());
        }
    }
    // Without this the measurements above could pass on a grid that shows no locked cell.
    EXPECT_GT(locked, 10);
    // A locked cell still starts nothing.
    grid->CellFor(8)->Get<Engine::Button>()->Click();
    Frame(3);
    EXPECT_EQ(Engine::SceneManager::Current(), "LevelSelection");
}

// Pointer 20 makes levels 3 and 12 finished ones, so both can be started from the list. The two
// languages show that the word in front of the level is translated.
TEST_F(LevelSelectionTest, TheGameShowsItsLevelWhenItCameFromTheList) {
    struct Case {
        const char* name;
        const char* language;
        int level;  // the cell started from the list
        const char* shown;
    } cases[] = {{"English", "English", 3, "Level 3"}, {"German", "German", 12, "Stufe 12"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelSelection& screen = Open(7, 20, 720, 1280, c.language);
        StartFromList(screen, c.level);
        EXPECT_EQ(ShownLevel(), c.shown);
        EXPECT_EQ(PlayerData::CurrentGame.Level, c.level);
        // The number stays what it was, beside the level.
        EXPECT_EQ(TextOf(Panel()->numberText),
                  Services::Texts().Text("NumberShort") + ". " +
                      std::to_string(Helper::GetPuzzleNumber(PlayerData::CurrentGame.Seed, 7)));
        // A restart keeps the level.
        PlayerData::InitNewGame(7, PlayerData::CurrentGame.Seed, PlayerData::CurrentGame.Level);
        // InitNewGame has just been given the running game's own seed and level, so loading the
        // scene again acts as a restart.
        Engine::SceneManager::Load("Game");
        Frame(3);
        EXPECT_EQ(ShownLevel(), c.shown);
        app.reset();
    }
}

// Goes through a start by seed, by size alone and by Continue. The level a game keeps and the
// level it shows are separate things: CurrentGame.Level can be 3 while the text is hidden, so the
// first case checks both.
TEST_F(LevelSelectionTest, TheLevelFollowsTheWayTheGameStarted) {
    // A seed from the command line shows no level, even the seed of a
    // level of the list (which the game still counts as that level).
    Launch(5, 11);
    // The first launch serves only to read a seed: list 1 belongs to size 5, and entry 2 is its
    // level 3.
    const int listed = GlobalData::Seeds()[1][2];
    app.reset();
    Launch(5, listed);
    Frame(3);
    EXPECT_EQ(PlayerData::CurrentGame.Level, 3);
    EXPECT_EQ(ShownLevel(), "");
    EXPECT_EQ(TextOf(Panel()->numberText), "No. " + std::to_string(Helper::GetPuzzleNumber(listed, 5)));
    app.reset();

    // --size alone starts the first open level of the list, and shows it.
    GameApp::Options options;
    options.size = 5;
    // Started directly, because the Launch calls in this test pass a seed and this case must have
    // none.
    app = GameApp::StartHeadless(options);
    Frame(3);
    EXPECT_EQ(ShownLevel(), "Level 1");

    // Continue of a saved game shows the level it keeps, after a game
    // started by seed; a saved game of no level shows none.
    struct Saved {
        int level;
        const char* shown;
    } saved[] = {{17, "Level 17"}, {0, ""}};
    for (const Saved& c : saved) {
        SCOPED_TRACE(c.level);
        // Sets the flag as a start by seed leaves it. The start by size just above showed its
        // level, so a flag left over from there could make the first case pass by accident.
        GlobalData::SetLevelShown(false);
        PlayerData::CurrentGame = GameData(5, 4242, c.level, 4);
        ASSERT_TRUE(PlayerData::CurrentGame.Save());
        // Clears the current game after saving it, so seed 4242 and the level can only come back
        // from what was saved.
        PlayerData::CurrentGame = GameData();
        Engine::SceneManager::Load("MainMenu");
        Frame(3);
        ASSERT_NE(GameHarness::Find<MainMenu>(), nullptr);
        GameHarness::Find<MainMenu>()->PlayButtonAction();
        Frame(30);
        StartGamePanel* start = GameHarness::Find<StartGamePanel>();
        ASSERT_NE(start, nullptr);
        start->ContinueAction();
        Frame(4);
        ASSERT_EQ(Engine::SceneManager::Current(), "Game");
        EXPECT_EQ(PlayerData::CurrentGame.Seed, 4242);
        EXPECT_EQ(ShownLevel(), c.shown);
    }
}

// Runs nine window shapes in two languages, each in a fresh app. Pointer 120 makes each level of
// the list a finished one, so the last can be started and gives the longest level text.
TEST_F(LevelSelectionTest, TheLevelFitsBesideTheNumberInEveryWindow) {
    struct Case {
        int width;
        int height;
    } cases[] = {{360, 640}, {400, 710}, {720, 1280}, {1080, 2400}, {800, 800},
                 {1000, 900}, {1280, 720}, {1536, 864}, {2560, 1440}};
    for (const char* language : {"English", "German"}) {
        for (const Case& c : cases) {
            const std::string name = std::to_string(c.width) + "x" + std::to_string(c.height) + "_" + language;
            SCOPED_TRACE(name);
            // The widest texts: the last level and a five-digit number.
            LevelSelection& screen = Open(9, 120, c.width, c.height, language);
            // Makes sure cell 119 exists in each window shape, since StartFromList can only click
            // a cell that the grid has built.
            screen.Grid()->ScrollToIndex(119);
            Frame();
            StartFromList(screen, 120);
            Frame(40);
            InfoPanel* panel = Panel();
            ASSERT_NE(panel, nullptr);
            ASSERT_EQ(ShownLevel(), Services::Texts().Text("Level") + " 120");
            const Engine::Rect card = panel->rectTransform->ScreenRect();
            const Engine::Rect window{0, 0, static_cast<float>(c.width), static_cast<float>(c.height)};
            Engine::Rect fields[2];
            const Engine::Text* texts[2] = {panel->numberText.Get(), panel->levelText.Get()};
            for (std::size_t k = 0; k < 2; ++k) {
                fields[k] = texts[k]->Owner().Get<Engine::RectTransform>()->ScreenRect();
                // The texture is rendered for the canvas scale and drawn
                // stretched by the panel's own scale.
                const Engine::UiFrame frame = Engine::Canvas::Layout(texts[k]->Owner());
                // Dividing by unit takes out the canvas scale that the texture already has, and
                // scale.x puts in the full scale on screen. A texture 100 wide with unit 2 and
                // scale 1.8 is drawn 90 wide.
                const float drawn = static_cast<float>(texts[k]->RenderedWidth()) * frame.scale.x / frame.unit;
                EXPECT_GT(drawn, 0);
                EXPECT_LE(drawn, fields[k].width + 1) << "fits its field";
                // Sideways the fields must stay inside the card; up and down they only have to
                // stay inside the window.
                EXPECT_GE(fields[k].x, card.x);
                EXPECT_LE(fields[k].XMax(), card.XMax());
                EXPECT_GE(fields[k].y, window.y);
                EXPECT_LE(fields[k].YMax(), window.YMax());
            }
            EXPECT_FALSE(Overlap(fields[0], fields[1]));
            const HudTemplates::Hud& hud = app->Game()->hud;
            // Only the level's field, fields[1], is held against the buttons here.
            for (const auto* button : {hud.pauseButtonRect.Get(), hud.errorButtonRect.Get(), hud.hintButtonRect.Get(),
                                       hud.speakerButtonRect.Get()}) {
                ASSERT_NE(button, nullptr);
                EXPECT_FALSE(Overlap(button->ScreenRect(), fields[1])) << button->Owner().Name();
            }
            // Pictures are kept for one narrow and one wide window only, 360x640 and 1536x864, in
            // both languages.
            if (c.width == 360 || c.width == 1536) SaveShot("hud-level-" + name);
            app.reset();
        }
    }
}

// The key goes down, a frame runs and the key comes up again, because injected input is only
// noticed when a frame runs.
TEST_F(LevelSelectionTest, TheBackKeyGoesToTheMainMenu) {
    Open(6, 0);
    Engine::Input::InjectKey(Engine::Key::Escape, true);
    Frame();
    Engine::Input::InjectKey(Engine::Key::Escape, false);
    Frame(2);
    EXPECT_EQ(Engine::SceneManager::Current(), "MainMenu");
}

// Takes one by one the four frames that Reopen runs in one go: one to build the scene, two in
// which the grid stays empty, and the one that fills it.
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
    // After 40 frames the slide is over and the list stands at 0. The resizing test and the
    // screenshots wait just as long before they look at it.
    Frame(40);
    EXPECT_FLOAT_EQ(root->AnchoredPosition().x, 0);
}

// The open level has the pointer as its index. With pointer 120 nothing is open any more, and the
// last cell, 119, must be in view instead.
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
        // That the cell exists is not enough, as the grid can also hold cells outside its view, so
        // the rectangles are compared. Only the scrolling direction counts, with half a pixel left
        // for rounding.
        const Engine::Rect view = grid->Owner().Get<Engine::RectTransform>()->ScreenRect();
        const Engine::Rect rect = cell->Get<Engine::RectTransform>()->ScreenRect();
        EXPECT_GE(rect.y, view.y - 0.5f);
        EXPECT_LE(rect.YMax(), view.YMax() + 0.5f);
        app.reset();
    }
}

// Scrolls by wheel, Page Down and Up in turn and compares each offset with the one before it, so
// no exact step size is fixed here.
TEST_F(LevelSelectionTest, ScrollingRefillsOnlyTheCellsComingIntoView) {
    LevelSelection& screen = Open(9, 0);
    Engine::GridView* grid = screen.Grid();
    ASSERT_EQ(grid->ScrollOffset(), 0);
    const Engine::Rect view = grid->Owner().Get<Engine::RectTransform>()->ScreenRect();
    // The pointer is put over the grid first, so that the turn of the wheel lands there.
    Engine::Input::InjectPointerMove(view.Center());
    // A step of -1 goes down the list, so the offset grows from 0 towards the later levels.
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
            // A cell that was reused but not filled again would still carry the level it had
            // before the scroll.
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

// Compares the text with the grid's own indices after opening, after Page Down and after a jump to
// the end, and last checks a size without levels.
TEST_F(LevelSelectionTest, TheRangeUnderTheGridFollowsTheScroll) {
    struct Case {
        const char* language;
        const char* of;
    } cases[] = {{"English", "of"}, {"German", "von"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        LevelSelection& screen = Open(9, 0, 720, 1280, c.language);
        Engine::GridView* grid = screen.Grid();
        // "first–last of 120" for the cells in view.
        const auto expected = [&] {
            const auto [first, last] = grid->IndicesInView();
            return std::to_string(first + 1) + "\u2013" + std::to_string(last + 1) + " " + c.of + " 120";
        };
        const std::string top = RangeText();
        // With position 0, rfind can only match at the very start, so a text that begins with 11
        // or 21 does not pass.
        EXPECT_EQ(top.rfind("1\u2013", 0), 0u) << top;
        EXPECT_EQ(top, expected());
        const auto [first, last] = grid->IndicesInView();
        // The grid has five cells to a row: first 0 and last 24 make 25, while a last of 23 would
        // leave a row broken off.
        EXPECT_EQ((last - first + 1) % 5, 0) << "whole rows";
        EXPECT_NE(grid->CellFor(last), nullptr);

        // Page down: the text of the new rows in the same frame.
        Engine::Input::InjectKey(Engine::Key::PageDown, true);
        Frame();
        Engine::Input::InjectKey(Engine::Key::PageDown, false);
        EXPECT_NE(RangeText(), top);
        EXPECT_EQ(RangeText(), expected());
        EXPECT_GT(grid->IndicesInView().first, 0);
        // A drag to the end.
        grid->SetScrollOffset(grid->MaxScrollOffset());
        // No frame runs between the new offset and this line, so the text has to follow the offset
        // at once.
        EXPECT_EQ(RangeText(), expected());
        // The dash in front ties the match to the last level in view; the total at the end is 120
        // as well.
        EXPECT_NE(RangeText().find("\u2013120 "), std::string::npos) << RangeText();
        app.reset();
    }
    // No levels, no range.
    Launch(4, 11);
    Frame();
    // A loader with nothing set leaves size 5 without seeds.
    Services::SetResources(std::make_shared<MemoryResourceLoader>());
    GlobalData::ResetToDefaults();
    Reopen(5, 0);
    EXPECT_EQ(RangeText(), "");
}

// 1024x768 counts as tall although it is wider than high. The last case goes back to the first
// size, so both directions of the switch are covered.
TEST_F(LevelSelectionTest, WideScreensPutTheGridBesideTheHeaderAndResizingSwitches) {
    struct Case {
        int width;
        int height;
        bool wide;
    } cases[] = {{1280, 720, true}, {720, 1280, false}, {1920, 1080, true}, {1024, 768, false}, {1280, 720, true}};
    // Opened once and then only resized, so the same scene has to lay itself out again each time.
    // Starting a new app for each case would not test that.
    LevelSelection& screen = Open(6, 30, cases[0].width, cases[0].height);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        app->App().Resize(c.width, c.height);
        Frame(40);
        EXPECT_EQ(screen.Wide(), c.wide);
        const Engine::Rect header = screen.header->ScreenRect();
        const Engine::Rect grid = screen.Grid()->Owner().Get<Engine::RectTransform>()->ScreenRect();
        const Engine::Rect back = screen.backButton->ScreenRect();
        const Engine::Rect range = screen.rangeText->Owner().Get<Engine::RectTransform>()->ScreenRect();
        const Engine::Rect window{0, 0, static_cast<float>(c.width), static_cast<float>(c.height)};
        for (const Engine::Rect& part : {header, grid, back, range}) {
            EXPECT_GE(part.x, -0.5f);
            EXPECT_LE(part.XMax(), window.XMax() + 0.5f);
            EXPECT_GE(part.y, -0.5f);
            EXPECT_LE(part.YMax(), window.YMax() + 0.5f);
        }
        EXPECT_FALSE(Overlap(header, grid));
        EXPECT_FALSE(Overlap(back, grid));
        EXPECT_FALSE(Overlap(back, header));
        // The range row lies just under the grid, across its width.
        for (const Engine::Rect& part : {header, grid, back}) EXPECT_FALSE(Overlap(range, part));
        // Upwards is the direction in which y grows: the top of the range row, its YMax, meets the
        // bottom of the grid, its y. In the tall layout below, the header lies above the grid in
        // the same sense.
        EXPECT_NEAR(range.YMax(), grid.y, 0.5f);
        EXPECT_NEAR(range.x, grid.x, 0.5f);
        EXPECT_NEAR(range.width, grid.width, 0.5f);
        if (c.wide) {
            EXPECT_LT(header.XMax(), grid.x);
        } else {
            EXPECT_LT(grid.YMax(), header.y + 0.5f);
        }
        EXPECT_GT(grid.height, 150) << "room for rows of cells";
        // Cell 30 is the open level for pointer 30, and the grid must still hold it after each
        // resize.
        EXPECT_NE(screen.Grid()->CellFor(30), nullptr);
    }
}

// Beyond the checks in Reopen this only saves pictures. The name is made of pointer, window size
// and language, which together differ in each case, so no picture replaces another.
TEST_F(LevelSelectionTest, Screenshots) {
    struct Case {
        int pointer;
        int width;
        int height;
        const char* language;
    } cases[] = {
        {0, 720, 1280, "English"},  {5, 720, 1280, "German"}, {119, 720, 1280, "English"},
        {5, 1280, 720, "English"},  {119, 1280, 720, "German"},
        {5, 360, 640, "English"},   {30, 360, 640, "German"}, {30, 1536, 864, "English"},
        {5, 1536, 864, "German"},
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
