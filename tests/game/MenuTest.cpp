// The road from launch to the level list, driven headless through the real
// game started as the executable starts it without a size: start-up, the
// main menu, the start-game panel with its overwrite warning and loading
// screen, and the size selection panel; then the same road by script, by
// taps and by Tab and Enter alone.
//
// Sections: fixture; start-up; main menu; start-game panel; size
// selection; scripted run and screenshots.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "core/data/GlobalData.h"
#include "core/data/PlayerData.h"
#include "core/services/MemoryPreferenceStore.h"
#include "core/services/Services.h"
#include "game/AppSettings.h"
#include "game/GameApp.h"
#include "game/panels/menu/LoadingScreen.h"
#include "game/panels/menu/RatingPanel.h"
#include "game/panels/menu/SelectionPanelFunctions.h"
#include "game/panels/menu/StartGamePanel.h"
#include "game/panels/parts/InputDialog.h"
#include "game/scenes/MainMenu/MainMenu.h"
#include "platform/ScopedEnv.h"
#include "platform/TempFolder.h"
#include "platform/audio/Audio.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Toggle.h"
#include "platform/engine/World.h"

namespace {

// ---- Fixture -------------------------------------------------------------------

// The system language SDL reports, set through the environment for one test.
class SystemLanguage {
public:
    // The same locale goes into all three variables, so a value already set on the machine running
    // the test cannot contradict the one under test.
    explicit SystemLanguage(const std::string& locale)
        : language("LANGUAGE", locale.c_str()), all("LC_ALL", locale.c_str()), lang("LANG", locale.c_str()) {}

private:
    const ScopedEnv language;
    const ScopedEnv all;
    const ScopedEnv lang;
};

// A test calls Boot or ToMenu before anything else, since these set the inherited app and the
// store that the other helpers work on. A test that loops over cases drops app at the end of each
// round, so that the next round boots from nothing.
class MenuTest : public GameHarness<> {
protected:
    // The game as launched without a size, on a fresh counting store,
    // stopped before the start-up scene runs; before() may fill the store.
    template <class Before>
    void Boot(Before before, int width = 720, int height = 1280) {
        GameApp::Options options;
        options.startInMenu = true;
        options.width = width;
        options.height = height;
        app = GameApp::StartHeadless(options);
        store = std::make_shared<CountingStore>();
        // The counting store must be in place before before() runs, so that what it saves lands
        // there, and before the first frame, in which the start-up scene reads it.
        Services::SetStore(store);
        before();
    }
    // Booted on empty data and run into the main menu.
    MainMenu& ToMenu(int width = 720, int height = 1280) {
        Boot([] {}, width, height);
        // Three frames cover the way from the start-up scene to the main menu; the start-up test
        // below splits them into one for the bookkeeping and two for the scene change.
        Frame(3);
        MainMenu* menu = Find<MainMenu>();
        // An ASSERT macro returns without a value and so cannot stand in a function that returns a
        // reference; hence EXPECT here and in OpenStartPanel.
        EXPECT_NE(menu, nullptr);
        return *menu;
    }
    // Stored player data that has been through three starts.
    static void StoreReturningPlayer(int starts, const std::string& language = "Null") {
        // Writes the whole of PlayerData to the store and then clears it in memory, so the values
        // a test sees later must have been read back by start-up. It belongs in before(), when the
        // store is set. The start itself adds one: 2 stored starts become 3. Other fields set
        // before the call are saved along with these.
        PlayerData::AppStartCount = starts;
        PlayerData::PreferredLanguage = language;
        PlayerData::SavePlayerData();
        PlayerData::ResetToDefaults();
    }
    // Presses Play and waits 30 frames, in which the panel grows to its full size, so positions
    // and scale can be checked and screenshots taken at once.
    StartGamePanel& OpenStartPanel(MainMenu& menu) {
        menu.PlayButtonAction();
        Frame(30);
        StartGamePanel* panel = Find<StartGamePanel>();
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    // Puts a 4x4 game with seed 11 into PlayerData and saves it through the current store, so the
    // game must be booted first. The continue test looks for that seed again.
    static void SaveAGame() {
        PlayerData::CurrentGame = PlayerData::GameData(4, 11, 1, 4);
        ASSERT_TRUE(PlayerData::CurrentGame.Save());
    }
    // An empty reference gives a string no label is expected to show, so a missing text fails the
    // comparison with a readable message instead of crashing.
    static std::string TextOf(const Engine::Ref<Engine::Text>& text) { return text ? text->GetText() : "<none>"; }

    // Held here as well as by Services, so that tests can read its count of player data writes.
    // They compare it before and after a step rather than with a fixed number, since preparing the
    // data writes too.
    std::shared_ptr<CountingStore> store;
};

// ---- Start-up ------------------------------------------------------------------

TEST_F(MenuTest, StartUpMarksTheFirstStartChoosesTheLanguageAndSavesAtOnce) {
    struct Case {
        const char* name;
        int storedStarts;  // -1: nothing stored
        const char* preferred;
        const char* system;
        bool firstStart;
        const char* language;
    };
    // "Null" as the stored preference means that no language was chosen, and the system decides.
    // The two rows with a stored choice pair it with a system of the other language, so a start
    // that ignored the choice would fail.
    const Case cases[] = {
        {"first launch, German system", -1, "Null", "de_DE.UTF-8", true, "German"},
        {"first launch, English system", -1, "Null", "en_GB.UTF-8", true, "English"},
        {"returning, system decides", 2, "Null", "de_AT.UTF-8", false, "German"},
        {"returning, choice beats system", 2, "English", "de_DE.UTF-8", false, "English"},
        {"returning, German chosen", 2, "German", "en_US.UTF-8", false, "German"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before Boot and kept to the end of the round, so the start-up scene sees this locale
        // when it picks the language.
        SystemLanguage system(c.system);
        Boot([&c] {
            if (c.storedStarts >= 0) StoreReturningPlayer(c.storedStarts, c.preferred);
        });
        // Taken after Boot, because StoreReturningPlayer has already written once for the
        // returning players.
        const int writesBefore = store->playerDataWrites;
        // This single frame runs the start-up scene. Language, start count and save are checked
        // before another frame, which shows that the save does not wait for the menu.
        Frame();
        EXPECT_EQ(GlobalData::IsFirstStart, c.firstStart);
        EXPECT_EQ(Services::Texts().CurrentLanguage(), c.language);
        EXPECT_EQ(store->playerDataWrites, writesBefore + 1) << "saved by the start bookkeeping";
        // With nothing stored the count becomes 1; with 2 stored it becomes 3.
        EXPECT_EQ(PlayerData::AppStartCount, c.storedStarts < 0 ? 1 : c.storedStarts + 1);
        Frame(2);
        EXPECT_EQ(Engine::SceneManager::Current(), "MainMenu");
        app.reset();
    }
}

// ---- Main menu -------------------------------------------------------------------

TEST(RatingPromptTest, DueFromTheFourthStartUnlessRatedOrShownThisRun) {
    struct Case {
        int starts;
        bool rated;
        bool shown;
        bool due;
    };
    // Three starts lie just under the limit and four just reach it, while 40 shows that the prompt
    // stays due later on. The last two rows keep the four starts and set one flag each, so either
    // flag alone must hold the prompt back.
    const Case cases[] = {{3, false, false, false}, {4, false, false, true}, {40, false, false, true},
                          {4, true, false, false},  {4, false, true, false}};
    for (const Case& c : cases) {
        PlayerData::AppStartCount = c.starts;
        PlayerData::UserHasRatedGame = c.rated;
        GlobalData::RatingMessageShown = c.shown;
        EXPECT_EQ(MainMenu::RatingPromptDue(), c.due) << c.starts << " starts, rated " << c.rated << ", shown " << c.shown;
    }
    // These values are static and outlive the test, so they are put back for whichever test runs
    // next in the process.
    PlayerData::ResetToDefaults();
    GlobalData::ResetToDefaults();
}

TEST_F(MenuTest, TheFourthStartAsksForARatingOncePerRun) {
    // Three starts are stored and start-up counts this one as the fourth, the first at which the
    // prompt is due.
    Boot([] { StoreReturningPlayer(3); });
    Frame(3);
    ASSERT_EQ(Engine::SceneManager::Current(), "MainMenu");
    RatingPanel* rating = Find<RatingPanel>();
    ASSERT_NE(rating, nullptr);
    // The prompt has to be the menu's active panel and not merely exist, as the active panel tells
    // the menu what is open on top of it.
    EXPECT_EQ(Find<MainMenu>()->ActivePanel(), &rating->Owner());
    EXPECT_TRUE(GlobalData::RatingMessageShown);

    // Back in the menu again in the same run: no prompt.
    rating->RateCancel();
    // Loading the scene again within the same app keeps the static RatingMessageShown, and that
    // must hold the prompt back although the start count is still four.
    Engine::SceneManager::Load("MainMenu");
    Frame(3);
    EXPECT_EQ(Find<RatingPanel>(), nullptr);
    EXPECT_EQ(Find<MainMenu>()->ActivePanel(), nullptr);
}

TEST_F(MenuTest, TheMenuShowsItsTextsAndTheVersionWithTheDateOfTheLanguage) {
    MainMenu& menu = ToMenu();
    EXPECT_EQ(TextOf(menu.titleText), Services::Texts().Text("Title"));
    EXPECT_EQ(TextOf(menu.copyrightText), Services::Texts().Text("Copyright"));
    // Fixed values make the label independent of the real date. As 31 cannot be a month, a swapped
    // order shows clearly: English puts the month first, 8/31, and German the day, 31/8.
    GlobalData::Day = "31";
    GlobalData::Month = "8";
    GlobalData::Year = "2023";
    struct Case {
        const char* language;
        const char* version;
        const char* shown;
    };
    // Each row has its own version as well as its own language, so a label left over from the row
    // before cannot pass.
    const Case cases[] = {{"English", "2.1", "2.1   8/31/2023"}, {"German", "2.2", "2.2   31/8/2023"}};
    for (const Case& c : cases) {
        Services::Texts().SetCurrentLanguage(c.language);
        GlobalData::Version = c.version;
        // Here the language is set on the texts directly, so the menu needs a frame to rebuild its
        // label; the next test goes through AppSettings and needs none.
        Frame();
        EXPECT_EQ(TextOf(menu.versionText), c.shown);
    }
}

TEST_F(MenuTest, ALanguageSetWhileTheMenuShowsRelabelsItAtOnce) {
    MainMenu& menu = ToMenu();
    GlobalData::Day = "31";
    GlobalData::Month = "8";
    GlobalData::Year = "2023";
    Engine::Object* play = Engine::World::Current()->Find("PlayButton");
    ASSERT_NE(play, nullptr);
    struct Case {
        const char* language;
        const char* caption;
        const char* version;
    };
    // German comes before English, so the second row is a real change whatever language the menu
    // started in. The version strings hold only what follows GlobalData::Version, beginning with
    // the three separating spaces.
    const Case cases[] = {{"German", "Spielen", "   31/8/2023"}, {"English", "Play", "   8/31/2023"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // No frame in between: the change is told, not looked for.
        AppSettings::SetLanguage(c.language);
        EXPECT_EQ(play->GetInChildren<Engine::Text>()->GetText(), c.caption);
        EXPECT_EQ(TextOf(menu.versionText), GlobalData::Version + c.version);
    }
}

TEST_F(MenuTest, TheSoundSettingIsAppliedAtStartWithoutSavingAndSavedWhenToggled) {
    Boot([] {
        // Set before StoreReturningPlayer, which saves the whole player data and then resets it;
        // the menu can only learn of the muted sound from the store.
        PlayerData::SoundEnabled = false;
        StoreReturningPlayer(1);
    });
    Frame(3);
    MainMenu* menu = Find<MainMenu>();
    ASSERT_NE(menu, nullptr);
    const int writes = store->playerDataWrites;
    // The toggle works the other way round from the setting: on means muted, so SoundEnabled false
    // shows as on.
    EXPECT_TRUE(menu->soundToggle->IsOn());
    EXPECT_FALSE(PlayerData::SoundEnabled);
    EXPECT_FLOAT_EQ(Audio::SoundVolume(), 0);
    EXPECT_FLOAT_EQ(Audio::MusicVolume(), 0);

    // Changing the toggle runs its handler, which turns the setting on, raises both volumes from 0
    // to 1 and saves exactly once.
    menu->soundToggle->SetIsOn(false);
    EXPECT_TRUE(PlayerData::SoundEnabled);
    EXPECT_FLOAT_EQ(Audio::SoundVolume(), 1);
    EXPECT_FLOAT_EQ(Audio::MusicVolume(), 1);
    EXPECT_EQ(store->playerDataWrites, writes + 1);
}

TEST_F(MenuTest, TheBackKeyClosesOnlyTheTopmostPanelAndQuitsFromTheBareMenu) {
    MainMenu& menu = ToMenu();
    StartGamePanel& start = OpenStartPanel(menu);
    // Without a save no warning comes first, so this puts the size panel directly on top of the
    // start panel: two layers for the back key to take off one by one.
    start.StartNewPuzzle();
    Frame();
    ASSERT_NE(Find<SelectionPanelFunctions>(), nullptr);

    Press(Engine::Key::Escape);
    EXPECT_EQ(Find<SelectionPanelFunctions>(), nullptr);
    EXPECT_NE(Find<StartGamePanel>(), nullptr) << "the start panel stays under the size panel";
    EXPECT_FALSE(Engine::Application::QuitRequested());

    Press(Engine::Key::Escape);
    EXPECT_EQ(Find<StartGamePanel>(), nullptr);
    EXPECT_EQ(menu.ActivePanel(), nullptr);
    EXPECT_FALSE(Engine::Application::QuitRequested());

    // Counted just before the last press, so the one extra write belongs to quitting and not to
    // the panels closed before.
    const int writes = store->playerDataWrites;
    Press(Engine::Key::Escape);
    EXPECT_TRUE(Engine::Application::QuitRequested());
    EXPECT_EQ(store->playerDataWrites, writes + 1);
}

TEST_F(MenuTest, NoControlLiesInTheBannerStrip) {
    struct Case {
        int width;
        int height;
    };
    for (const Case c : {Case{720, 1280}, Case{1280, 720}, Case{400, 710}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        MainMenu& menu = ToMenu(c.width, c.height);
        Frame();
        // 100 px of a 720 px wide portrait screen, scaled with the canvas.
        const float band = 100.0f * std::min(c.width, c.height) / 720.0f;
        std::vector<Engine::Button*> buttons;
        menu.screenCanvas->GetAllInChildren(buttons);
        std::vector<Engine::Toggle*> toggles;
        menu.screenCanvas->GetAllInChildren(toggles);
        std::vector<Engine::RectTransform*> controls;
        for (auto* b : buttons) controls.push_back(b->Owner().Get<Engine::RectTransform>());
        for (auto* t : toggles) controls.push_back(t->Owner().Get<Engine::RectTransform>());
        // Without this count an empty list would let the loop below pass unseen. A control added
        // to or taken from the menu needs the number changed here.
        ASSERT_EQ(controls.size(), 4u);
        for (Engine::RectTransform* rect : controls) {
            const Engine::Rect r = rect->ScreenRect();
            EXPECT_GE(r.y, band) << rect->Owner().Name();
            EXPECT_LE(r.YMax(), static_cast<float>(c.height)) << rect->Owner().Name();
            EXPECT_GE(r.x, 0) << rect->Owner().Name();
            EXPECT_LE(r.XMax(), static_cast<float>(c.width)) << rect->Owner().Name();
        }
        app.reset();
    }
}

// ---- Start-game panel --------------------------------------------------------------

TEST_F(MenuTest, WithoutASaveContinueIsHiddenAndNewGoesStraightToTheSizes) {
    MainMenu& menu = ToMenu();
    StartGamePanel& start = OpenStartPanel(menu);
    EXPECT_EQ(TextOf(start.welcomeText), "Welcome to Zemra!");
    EXPECT_FALSE(start.SaveGameExists());
    EXPECT_FALSE(start.continueButton->Owner().Shown());
    // With the continue button hidden, the button for a new puzzle takes the place at the origin;
    // the next test checks that it stands elsewhere when both are shown.
    EXPECT_EQ(start.startNewButtonTransform->AnchoredPosition(), (Engine::Vec2{0, 0}));
    EXPECT_EQ(start.Owner().LocalScale().x, 1.0f) << "grown to full size";

    start.StartNewPuzzle();
    Frame();
    EXPECT_EQ(Find<InputDialog>(), nullptr);
    EXPECT_NE(Find<SelectionPanelFunctions>(), nullptr);
}

TEST_F(MenuTest, WithASaveNewAsksFirstAndYesDeletesTheSaveBeforeTheSizesOpen) {
    MainMenu& menu = ToMenu();
    // Saved before the panel opens, so that the panel finds the game and offers to continue it.
    SaveAGame();
    StartGamePanel& start = OpenStartPanel(menu);
    EXPECT_TRUE(start.continueButton->Owner().Shown());
    EXPECT_NE(start.startNewButtonTransform->AnchoredPosition(), (Engine::Vec2{0, 0}));

    // Cancel keeps the save.
    start.StartNewPuzzle();
    Frame();
    InputDialog* dialog = Find<InputDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(TextOf(dialog->headlineText), Services::Texts().Text("Caution"));
    EXPECT_EQ(TextOf(dialog->questionText), Services::Texts().Text("SaveGameWarning"));
    dialog->cancelButton->Click();
    Frame();
    EXPECT_EQ(Find<InputDialog>(), nullptr);
    EXPECT_TRUE(GameData::DoesSaveGameExist());

    // Yes deletes it; backing out of the sizes does not bring it back.
    start.StartNewPuzzle();
    Frame();
    // The same question comes up a second time, as cancelling kept the save; only this answer
    // deletes it, hides the continue button in the open panel and goes on to the sizes.
    Find<InputDialog>()->yesButton->Click();
    Frame();
    EXPECT_FALSE(GameData::DoesSaveGameExist());
    EXPECT_FALSE(start.continueButton->Owner().Shown());
    EXPECT_NE(Find<SelectionPanelFunctions>(), nullptr);
    Press(Engine::Key::Escape);
    EXPECT_EQ(Find<SelectionPanelFunctions>(), nullptr);
    EXPECT_FALSE(GameData::DoesSaveGameExist());
    // The flag that asks the game scene to restore a save must stay off, since there is no longer
    // one to restore.
    EXPECT_FALSE(GlobalData::RestoreGame);
}

TEST_F(MenuTest, ContinueOpensTheSavedGameOrTheSizesWhenTheSaveCannotBeRead) {
    struct Case {
        const char* name;
        bool readable;
    };
    for (const Case c : {Case{"readable save", true}, Case{"damaged save", false}}) {
        SCOPED_TRACE(c.name);
        MainMenu& menu = ToMenu();
        if (c.readable) {
            SaveAGame();
        } else {
            // Any text under this key counts as an existing save, so the continue button is still
            // shown; that it cannot be read only comes out in ContinueAction.
            Services::Store().SetString("SaveGame", "not a saved game");
        }
        StartGamePanel& start = OpenStartPanel(menu);
        ASSERT_TRUE(start.continueButton->Owner().Shown());
        start.ContinueAction();
        if (c.readable) {
            EXPECT_TRUE(GlobalData::RestoreGame);
            // Checked before any frame runs: the loading screen has to be up already when the
            // scene change, two frames long, begins.
            ASSERT_TRUE(start.loadingPanel);
            EXPECT_TRUE(start.loadingPanel->Shown());
            Frame(2);
            EXPECT_EQ(Engine::SceneManager::Current(), "Game");
            EXPECT_EQ(PlayerData::CurrentGame.Seed, 11);
        } else {
            Frame();
            // An unreadable save is dropped and the player gets the size panel instead, still in
            // the main menu and with nothing marked for restoring.
            EXPECT_FALSE(GlobalData::RestoreGame);
            EXPECT_FALSE(GameData::DoesSaveGameExist());
            EXPECT_NE(Find<SelectionPanelFunctions>(), nullptr);
            EXPECT_EQ(Engine::SceneManager::Current(), "MainMenu");
        }
        app.reset();
    }
}

TEST_F(MenuTest, TheLoadingScreenSaysThePuzzleIsBeingMade) {
    MainMenu& menu = ToMenu();
    StartGamePanel& start = OpenStartPanel(menu);
    ASSERT_TRUE(start.loadingPanel);
    EXPECT_FALSE(start.loadingPanel->Shown());
    // Shown by hand, so its text can be checked without starting a game, which would leave this
    // scene.
    start.loadingPanel->SetShown(true);
    Frame();
    LoadingScreen* loading = start.loadingPanel->Get<LoadingScreen>();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(TextOf(loading->text), Services::Texts().Text("GeneratePuzzle"));
}

// ---- Size selection ----------------------------------------------------------------

TEST_F(MenuTest, TheSizePanelShowsTheProgressAndOpensTheLevelListOfASize) {
    MainMenu& menu = ToMenu();
    // One entry for each size from 4 to 9, set after start-up and before the size panel opens to
    // show them. The differing values 3, 1 and 7 would reveal labels that were mixed up.
    PlayerData::LevelPointer = {3, 0, 1, 0, 0, 7};
    StartGamePanel& start = OpenStartPanel(menu);
    start.StartNewPuzzle();
    // The wait lets the panel finish fading in, which the alpha check below relies on.
    Frame(40);
    SelectionPanelFunctions* sizes = Find<SelectionPanelFunctions>();
    ASSERT_NE(sizes, nullptr);
    EXPECT_EQ(TextOf(sizes->headline), Services::Texts().Text("ChooseDimension"));
    EXPECT_FLOAT_EQ(sizes->canvasGroup->Alpha(), 1.0f) << "faded in";
    // Index i stands for size i + 4: the first text shows 3/ and the number of 4x4 seeds beside
    // the button Card/Size4, the last 7/ and the number of 9x9 seeds beside Card/Size9.
    for (std::size_t i = 0; i < sizes->progressTexts.size(); ++i) {
        EXPECT_EQ(TextOf(sizes->progressTexts[i]), std::to_string(PlayerData::LevelPointer[i]) + "/" +
                                                       std::to_string(GlobalData::Seeds()[i].size()));
        Engine::Object* button = sizes->Owner().Find("Card/Size" + std::to_string(i + 4));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->Find("Caption")->Get<Engine::Text>()->GetText(), GlobalData::PuzzleNames[i]);
    }

    // A size outside 4-9 changes nothing; a real one opens its list.
    sizes->LoadLevelSelection(3);
    Frame();
    EXPECT_EQ(Engine::SceneManager::Current(), "MainMenu");
    sizes->Owner().Find("Card/Size7")->Get<Engine::Button>()->Click();
    Frame(2);
    EXPECT_EQ(GlobalData::Size, 7);
    EXPECT_EQ(Engine::SceneManager::Current(), "LevelSelection");
}

// ---- Scripted run and screenshots ----------------------------------------------------

// The game launched without a size as the executable is, headless on fresh
// data in a folder of its own, playing a script.
class MenuScriptTest : public ::testing::Test {
protected:
    // Time and input are static and may still hold what an earlier test in this process left,
    // which would shift the script's waits and key presses.
    void SetUp() override {
        Engine::Time::Reset();
        Engine::Input::Reset();
    }
    void TearDown() override { Engine::Screen::Reset(); }
    // Writes the script to a file, starts the game with command-line arguments as the executable
    // gets them and returns its exit code, 0 for success. The saved data goes to the test's own
    // folder, so no earlier save changes the way through the menu.
    int Run(const std::string& lines) {
        const std::string data = folder.File("data");
        std::filesystem::create_directories(data);
        folder.Write("script.txt", lines);
        const std::string script = folder.File("script.txt");
        // The list holds bare pointers into data and script, so both strings have to live until
        // Main returns.
        std::vector<const char*> args = {"zemra", "--headless", "--window", "720x1280", "--data-dir", data.c_str(),
                                         "--script", script.c_str()};
        return GameApp::Main(static_cast<int>(args.size()), args.data());
    }

    TempFolder folder;
};

TEST_F(MenuScriptTest, ALaunchWithoutASizeLeadsThroughTheMenuToTheLevelList) {
    // The waits match those of the tests above: 3 frames to reach the menu, 30 for the start panel
    // to grow and 40 for the size panel to fade in. Each tree command writes the objects then
    // present to a JSON file that is read after the run.
    ASSERT_EQ(Run("wait 3\ntree " + folder.File("menu.json") + "\ntap-text Play\nwait 30\ntap-text New puzzle\n"
                  "wait 40\ntap-text 4x4\nwait 3\ntree " + folder.File("levels.json") + "\n"),
              0);

    auto names = [this](const std::string& file) {
        std::ifstream in(folder.File(file));
        std::vector<std::string> found;
        for (const auto& entry : nlohmann::json::parse(in)) found.push_back(entry["name"]);
        return found;
    };
    auto has = [](const std::vector<std::string>& list, const std::string& name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    };
    EXPECT_TRUE(has(names("menu.json"), "PlayButton"));
    const std::vector<std::string> levels = names("levels.json");
    // PlayButton was in the first tree, so its absence here shows that the menu is gone and not
    // just covered by the level list.
    EXPECT_FALSE(has(levels, "PlayButton"));
    EXPECT_TRUE(has(levels, "LevelGrid")) << "the level list is showing";
}

// The same road by the keyboard alone: Tab past the sound button to Play,
// New puzzle, the third size and the first level, each pressed by Enter,
// open that size's game.
TEST_F(MenuScriptTest, TabAndEnterAloneLeadFromTheMenuToAGameOfTheChosenSize) {
    // The number of Tabs follows the order of the controls, so a control added ahead of a target
    // changes it. In the size panel three Tabs pass 4x4 and 5x5 and stop at 6x6.
    ASSERT_EQ(Run("wait 3\nkey Tab\nkey Tab\nkey Enter\nwait 30\n"    // Play
                  "key Tab\nkey Enter\nwait 40\n"                    // New puzzle
                  "key Tab\nkey Tab\nkey Tab\nkey Enter\nwait 40\n"  // 6x6
                  "key Tab\nkey Enter\nwait 40\ntree " + folder.File("game.json") + "\n"),  // level 1
              0);

    std::ifstream in(folder.File("game.json"));
    int cells = 0;
    bool game = false;
    for (const auto& entry : nlohmann::json::parse(in)) {
        const std::string path = entry["path"];
        // Each cell of the board has one object whose path ends this way, so a 6x6 game gives 36.
        // Counting them proves the chosen size, which the scene alone would not.
        cells += path.ends_with("/NumberText/Label") ? 1 : 0;
        game = game || entry["name"] == "GameController";
    }
    EXPECT_TRUE(game) << "the game scene is showing";
    EXPECT_EQ(cells, 36) << "a 6x6 board";
}

TEST_F(MenuTest, ScreenshotsOfTheMenuAndItsPanels) {
    struct Case {
        const char* language;
        int width;
        int height;
    };
    for (const Case c : {Case{"English", 720, 1280}, Case{"German", 720, 1280}, Case{"English", 1280, 720},
                         Case{"German", 1280, 720}}) {
        const std::string tail = std::string("-") + c.language + "-" + (c.width < c.height ? "portrait" : "landscape");
        ToMenu(c.width, c.height);
        Services::Texts().SetCurrentLanguage(c.language);
        // The language is changed first and the menu loaded again, so the pictures show labels
        // built in that language from the start.
        Engine::SceneManager::Load("MainMenu");
        Frame(3);
        SaveShot("menu-main" + tail);
        // With a save the start panel shows its continue button too, so the picture holds both
        // buttons.
        SaveAGame();
        StartGamePanel& start = OpenStartPanel(*Find<MainMenu>());
        SaveShot("menu-start" + tail);
        // Opens the size panel directly, because StartNewPuzzle would first ask about the save
        // made above.
        start.StartModeSelectionPanel();
        Frame(40);
        SaveShot("menu-sizes" + tail);
        app.reset();
    }
}

}  // namespace
