// The panels of the game scene and the menus, driven headless
// through the real game: back-key rules, the pause panel's actions, the
// winning panel's texts and statistics, the options with the language and
// the reset, the instructions (the cage kinds they explain), and the two
// menu scenes.
//
// Sections: fixture; number format; pause panel; winning panel; options;
// instructions; menu scenes.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "core/data/GlobalData.h"
#include "core/data/PlayerData.h"
#include "core/puzzle/BoardSize.h"
#include "core/puzzle/CageKind.h"
#include "core/puzzle/ZemraGenerator.h"
#include "core/services/FixedCulture.h"
#include "core/services/MemoryPreferenceStore.h"
#include "core/services/Services.h"
#include "game/AudioManager.h"
#include "game/GameApp.h"
#include "game/GameLayout.h"
#include "game/panels/menu/Instructions.h"
#include "game/panels/menu/LanguageSelector.h"
#include "game/panels/menu/Options.h"
#include "game/panels/menu/ResetGamePanel.h"
#include "game/panels/menu/SelectionPanelFunctions.h"
#include "game/panels/menu/StartGamePanel.h"
#include "game/panels/parts/InputDialog.h"
#include "game/panels/parts/NumberFormat.h"
#include "game/scenes/Game/ZemraGame.h"
#include "game/scenes/Game/panels/PausePanel.h"
#include "game/scenes/Game/panels/PausePanelTemplate.h"
#include "game/scenes/Game/panels/WinningPanel.h"
#include "game/scenes/Game/panels/WinningPanelTemplate.h"
#include "game/scenes/LevelSelection/LevelButton.h"
#include "game/scenes/LevelSelection/LevelSelection.h"
#include "game/scenes/MainMenu/MainMenu.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Button.h"
#include "platform/engine/CanvasGroup.h"
#include "platform/engine/Focus.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Toggle.h"
#include "platform/engine/World.h"

namespace {

// ---- Fixture -------------------------------------------------------------------

class PanelsTest : public GameHarness<> {
protected:
    // Launches a game and then swaps in a new counting store, so the writes of the launch itself
    // are not counted in it. Each call replaces the store, which lets a test start several games
    // in a loop. The returned game belongs to the current scene; after a scene change it must be
    // fetched again with Game().
    ZemraGame& Start(int size = 4, std::int32_t seed = 11, int width = 720, int height = 1280) {
        Launch(size, seed, width, height);
        store = std::make_shared<CountingStore>();
        Services::SetStore(store);
        Frame();
        return *Game();
    }
    ZemraGame* Game() const { return app->Game(); }
    // Opens the panel through the game, as opposed to the template. The reference holds only while
    // the panel is open, so a test that closes it must ask Find again.
    PausePanel& OpenPause() {
        Game()->ShowPausePanel();
        Frame();
        PausePanel* pause = Find<PausePanel>();
        // ASSERT_NE returns without a value, so a helper that returns a reference can use only the
        // EXPECT form.
        EXPECT_NE(pause, nullptr);
        return *pause;
    }
    // Goes through the pause panel's own button, so the pause panel knows the options as its open
    // panel and leaves the back key to them.
    Options& OpenOptions(PausePanel& pause) {
        Click(pause.Owner(), "Card/OptionsButton");
        Frame();
        Options* options = Find<Options>();
        EXPECT_NE(options, nullptr);
        return *options;
    }
    // Shows the panel without solving the board. The panel reads the current game and the player
    // data as it comes up and records the result then, so a test sets both before this call and
    // reads the store's write count before it too.
    WinningPanel& ShowWinningPanel() {
        GlobalData::SetGameIsRunning(false);
        WinningPanelTemplate().Instantiate(Game()->screenCanvas.Get(), true);
        Frame();
        WinningPanel* panel = Find<WinningPanel>();
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    static std::string TextOf(const Engine::Ref<Engine::Text>& text) { return text ? text->GetText() : "<none>"; }

    // Tests compare its playerDataWrites before and after an action, because launching or opening
    // something may already have written.
    std::shared_ptr<CountingStore> store;
};

// ---- Number format -------------------------------------------------------------

TEST(NumberFormatTest, UpToTwoDecimalsRoundsHalfAwayAndDropsZeros) {
    struct Case {
        double value;
        const char* expected;
    };
    // A zero before the separator is left out, so 0.5 gives ",5", and 0.004 rounds to nothing and
    // gives an empty string. The double nearest to 9.995 lies slightly below it, yet "10" is
    // expected: rounding must follow the decimal figure, not the stored binary one.
    const Case cases[] = {{0.5, ",5"},    {1.5, "1,5"},  {2, "2"},      {2.345, "2,35"}, {0.005, ",01"},
                          {9.995, "10"},  {0.004, ""},   {0, ""},       {12.1, "12,1"},  {123.456, "123,46"},
                          {-1.25, "-1,25"}, {100, "100"}, {0.999, "1"}};
    for (const Case& c : cases) EXPECT_EQ(NumberFormat::UpToTwoDecimals(c.value, ","), c.expected) << c.value;
    // The separator is the caller's argument here; Average below takes it from the culture.
    EXPECT_EQ(NumberFormat::UpToTwoDecimals(2.345f, "."), "2.35");
}

// Zero and negative averages give the fixed text "0.00", with a point even under a culture that
// writes a comma. Positive ones use the culture's separator and drop the leading zero.
TEST(NumberFormatTest, AveragesOfZeroShowZeroPointZeroZero) {
    Services::SetCulture(std::make_shared<FixedCulture>("de-DE", ","));
    EXPECT_EQ(NumberFormat::Average(0), "0.00");
    EXPECT_EQ(NumberFormat::Average(-0.5f), "0.00");
    EXPECT_EQ(NumberFormat::Average(0.5f), ",5");
    EXPECT_EQ(NumberFormat::Average(1.5f), "1,5");
    // A plain TEST has no fixture to put the culture back, and the services outlive the test;
    // without this the comma would reach the next one.
    Services::Reset();
}

// The winning panel and the statistics round an average alike; a figure
// that rounds to zero shows "0" on both.
TEST(NumberFormatTest, TheWinningPanelAndTheStatisticsRoundAveragesAlike) {
    Services::SetCulture(std::make_shared<FixedCulture>("de-DE", ","));
    // Exactly 0 is a case of its own, "0.00" on the panel and "-" in the statistics. Above it,
    // 0.004 rounds to "0" on both, while 0.005 gives ",01" and "0,01": the statistics keep the
    // leading zero.
    struct Case {
        float value;
        const char* winning;
        const char* statistics;
    } cases[] = {{0, "0.00", "-"},          {0.004f, "0", "0"},     {0.005f, ",01", "0,01"}, {0.5f, ",5", "0,5"},
                 {1.5f, "1,5", "1,5"},      {2, "2", "2"},           {0.0049f, "0", "0"},     {1.0f / 3, ",33", "0,33"},
                 {2.345f, "2,35", "2,35"},  {9.995f, "10", "10"}};
    for (const Case& c : cases) {
        EXPECT_EQ(NumberFormat::Average(c.value), c.winning) << c.value;
        EXPECT_EQ(NumberFormat::AverageOrDash(c.value), c.statistics) << c.value;
    }
    Services::Reset();
}

// ---- Pause panel -----------------------------------------------------------------

TEST_F(PanelsTest, PausePanelFadesInWithItsTextsAndTheBackKeyResumes) {
    Start();
    PausePanel& pause = OpenPause();
    EXPECT_FALSE(GlobalData::GameIsRunning());
    EXPECT_EQ(TextOf(pause.headline), "Game paused");
    EXPECT_EQ(TextOf(pause.restartText), "Restart");
    EXPECT_EQ(TextOf(pause.endGameText), "End game");
    Engine::CanvasGroup* group = pause.Owner().Get<Engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // One frame after opening, the fade must still be under way; the 40 frames that follow are
    // enough to finish it.
    EXPECT_LT(group->Alpha(), 1.0f);
    Frame(40);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);

    Press(Engine::Key::Escape);
    EXPECT_EQ(Find<PausePanel>(), nullptr);
    EXPECT_TRUE(GlobalData::GameIsRunning());
}

TEST_F(PanelsTest, BackKeyWithTheDialogOpenClosesOnlyTheDialog) {
    struct Case {
        const char* button;
        const char* question;
    };
    // Both buttons open the same kind of dialog and differ in the question's text key, so one loop
    // covers them.
    const Case cases[] = {{"Card/EndGameButton", "EndMessageWithSave"},
                          {"Card/RestartButton", "RestartGameWarning"}};
    for (const Case& c : cases) {
        Start();
        PausePanel& pause = OpenPause();
        Click(pause.Owner(), c.button);
        Frame();
        InputDialog* dialog = Find<InputDialog>();
        ASSERT_NE(dialog, nullptr) << c.button;
        EXPECT_EQ(dialog->Owner().Parent(), pause.Owner().Parent()) << "the dialog is the pause panel's sibling";
        EXPECT_EQ(TextOf(dialog->headlineText), "Caution");
        // The question is compared through its key, so rewording the text does not break the test.
        EXPECT_EQ(TextOf(dialog->questionText), Services::Texts().Text(c.question));
        EXPECT_EQ(dialog->yesButton->Owner().GetInChildren<Engine::Text>()->GetText(), "Yes");
        EXPECT_EQ(dialog->cancelButton->Owner().GetInChildren<Engine::Text>()->GetText(), "Cancel");

        // The back key must be used up by the dialog. If the pause panel acted on the same press,
        // the game would resume behind a question nobody answered.
        Press(Engine::Key::Escape);
        EXPECT_EQ(Find<InputDialog>(), nullptr) << c.button;
        ASSERT_NE(Find<PausePanel>(), nullptr) << c.button;
        EXPECT_FALSE(GlobalData::GameIsRunning());
        // The next back key resumes.
        Press(Engine::Key::Escape);
        EXPECT_EQ(Find<PausePanel>(), nullptr);
        EXPECT_TRUE(GlobalData::GameIsRunning());
        // Tears the app down so that the next round launches its own game and does not stack
        // panels on this one.
        app.reset();
    }
}

TEST_F(PanelsTest, CancelInTheDialogKeepsThePausePanel) {
    Start();
    PausePanel& pause = OpenPause();
    Click(pause.Owner(), "Card/EndGameButton");
    Frame();
    ASSERT_NE(Find<InputDialog>(), nullptr);
    Find<InputDialog>()->cancelButton->Click();
    Frame();
    EXPECT_EQ(Find<InputDialog>(), nullptr);
    // The pause panel must also forget the dialog, not just lose it from the screen, since an open
    // panel holds back its own handling of the back key.
    EXPECT_EQ(pause.ActivePanel(), nullptr);
    // Cancel must neither save the game nor leave the scene; both belong to the Yes button.
    EXPECT_FALSE(GameData::DoesSaveGameExist());
    EXPECT_EQ(Engine::SceneManager::Current(), "Game");
}

// The keyboard reaches the controls of the topmost panel alone: the pause
// panel's over the board, then the dialog's over both; Enter on the
// dialog's Cancel closes it as a click does, and the next Tab starts at the
// pause panel's first button.
TEST_F(PanelsTest, TheKeyboardFocusStaysInTheTopmostPanel) {
    Start();
    PausePanel& pause = OpenPause();
    Frame(40);
    Engine::World& world = *Engine::World::Current();
    // Walks up the parents from the control; the panel itself counts as being under it.
    const auto under = [](Engine::Object* control, const Engine::Object& panel) {
        for (Engine::Object* o = control; o; o = o->Parent())
            if (o == &panel) return true;
        return false;
    };
    std::vector<Engine::Object*> controls = Engine::Focus::Controls(world);
    ASSERT_FALSE(controls.empty());
    for (Engine::Object* control : controls) EXPECT_TRUE(under(control, pause.Owner())) << control->Name();
    // The list is in Tab order, so its first entry is where the first Tab lands.
    EXPECT_EQ(controls.front()->Name(), "ResumeButton");

    Click(pause.Owner(), "Card/EndGameButton");
    Frame(40);
    InputDialog* dialog = Find<InputDialog>();
    ASSERT_NE(dialog, nullptr);
    controls = Engine::Focus::Controls(world);
    // Comparing the whole list checks the order as well: Cancel comes before Yes, so Tab and then
    // Enter choose the answer that changes nothing.
    EXPECT_EQ(controls, (std::vector<Engine::Object*>{&dialog->cancelButton->Owner(), &dialog->yesButton->Owner()}));

    Engine::Focus* focus = Find<Engine::Focus>();
    ASSERT_NE(focus, nullptr);
    Press(Engine::Key::Tab);
    ASSERT_EQ(focus->Focused(), &dialog->cancelButton->Owner());
    Press(Engine::Key::Return);
    EXPECT_EQ(Find<InputDialog>(), nullptr);
    ASSERT_NE(Find<PausePanel>(), nullptr);
    EXPECT_FALSE(GameData::DoesSaveGameExist());
    // The focused button went with the dialog, so the focus must be empty and not point at a
    // destroyed object. The next Tab then starts from the front of the list.
    EXPECT_EQ(focus->Focused(), nullptr);
    Press(Engine::Key::Tab);
    ASSERT_NE(focus->Focused(), nullptr);
    EXPECT_EQ(focus->Focused()->Name(), "ResumeButton");
}

// The switch is made while three sets of labels are alive: the options, the pause panel beneath
// them and the game's buttons. All must change in place, without being closed and opened again.
TEST_F(PanelsTest, ALanguageChangeInTheOptionsRelabelsThePauseAndTheGameAtOnce) {
    ZemraGame& game = Start();
    PausePanel& pause = OpenPause();
    Options& options = OpenOptions(pause);
    EXPECT_EQ(options.Owner().Parent(), pause.Owner().Parent());
    LanguageSelector* selector = options.Owner().GetInChildren<LanguageSelector>();
    ASSERT_NE(selector, nullptr);
    selector->NextButton();
    Frame();
    ASSERT_NE(Find<Options>(), nullptr) << "the options are still open";
    EXPECT_EQ(TextOf(pause.headline), "Spiel pausiert");
    EXPECT_EQ(TextOf(pause.optionsText), "Optionen");
    EXPECT_EQ(TextOf(game.hud.hintButtonText), "Tipp");
    EXPECT_EQ(TextOf(options.hintToggleText), "Tipps begrenzen");
}

TEST_F(PanelsTest, HintLimitsSwitchedOnShowTheCountersOnceThePausePanelCloses) {
    // Set before the launch, so that the game's buttons start out with the infinity symbols that
    // the test expects to vanish.
    PlayerData::HintsLimited = false;
    PlayerData::ErrorViewsLimited = false;
    ZemraGame& game = Start(5);
    ASSERT_TRUE(game.hud.hintButtonInfinitySymbol);
    EXPECT_TRUE(game.hud.hintButtonInfinitySymbol->Shown());
    PausePanel& pause = OpenPause();
    Options& options = OpenOptions(pause);
    Frame();
    // The toggles write to the player data at once, as the next checks show. The counters over the
    // board are looked at only after the options and the pause panel have closed.
    options.hintToggle->SetIsOn(true);
    options.errorToggle->SetIsOn(true);
    EXPECT_TRUE(PlayerData::HintsLimited);
    EXPECT_TRUE(PlayerData::ErrorViewsLimited);
    options.Close();
    Frame();
    Click(pause.Owner(), "Card/ResumeButton");
    Frame();
    EXPECT_FALSE(game.hud.hintButtonInfinitySymbol->Shown());
    EXPECT_FALSE(game.hud.errorButtonInfinitySymbol->Shown());
    // A 5x5 game begins with 4 of each aid, just as the 6x6 game of the restart test below begins
    // with 5.
    EXPECT_EQ(TextOf(game.hud.hintButtonNumberText), "4");
    EXPECT_EQ(TextOf(game.hud.errorButtonNumberText), "4");
}

TEST_F(PanelsTest, APausePanelMadeFromItsTemplateResumesTheLiveGame) {
    PlayerData::HintsLimited = true;
    ZemraGame& game = Start(5);
    // Blanked on purpose: the number can come back only if closing the panel refreshes the button.
    game.hud.hintButtonNumberText->SetText("");
    PausePanelTemplate().Instantiate(game.screenCanvas.Get(), true);
    PausePanel* pause = Find<PausePanel>();
    ASSERT_NE(pause, nullptr);
    // Nobody hands the game to a panel made from the template, so it has to find the live one by
    // itself.
    EXPECT_EQ(pause->Game(), &game);
    pause->CloseAction();
    EXPECT_EQ(TextOf(game.hud.hintButtonNumberText), std::to_string(PlayerData::CurrentGame.HintsLeft));
}

TEST_F(PanelsTest, RestartKeepsThePuzzleButStartsItAfresh) {
    Start(6, 4242);
    // A reference to the shared current game, not a copy, so the checks after the restart read the
    // new state through the same name.
    GameData& game = PlayerData::CurrentGame;
    const int level = game.Level;
    // Every value set from here on differs from that of a fresh game, so anything the restart
    // forgets to clear shows up below.
    game.BoardInput[1][2] = 3;
    game.BoardNotes[5][1] = true;
    game.TimeSinceStart = Duration::FromSeconds(300);
    game.HintsLeft = 1;
    game.HintsUsed = 4;
    game.ErrorViewsLeft = 0;
    PausePanel& pause = OpenPause();
    Click(pause.Owner(), "Card/RestartButton");
    Frame();
    Find<InputDialog>()->yesButton->Click();
    Frame(3);
    // The scene was loaded anew, so the game returned by Start is gone and must be fetched again.
    ZemraGame* restarted = Game();
    ASSERT_NE(restarted, nullptr);
    EXPECT_EQ(Engine::SceneManager::Current(), "Game");
    EXPECT_EQ(game.Size, 6);
    EXPECT_EQ(game.Seed, 4242);
    EXPECT_EQ(game.Level, level);
    EXPECT_EQ(game.BoardInput, std::vector<std::vector<int>>(6, std::vector<int>(6, 0)));
    EXPECT_FALSE(game.BoardNotes[5][1]);
    // Not compared with zero, because the clock of the restarted game may already have run for a
    // few frames.
    EXPECT_LT(game.TimeSinceStart, Duration::FromSeconds(1));
    EXPECT_EQ(game.HintsLeft, 5);
    EXPECT_EQ(game.ErrorViewsLeft, 5);
    EXPECT_EQ(game.HintsUsed, 0);
    EXPECT_EQ(restarted->FieldAt(1, 2).Value(), 0);
    EXPECT_FALSE(GameData::DoesSaveGameExist());
}

TEST_F(PanelsTest, EndWithSaveStoresTheGameAndTheMainMenuContinuesIt) {
    ZemraGame& game = Start(4, 77);
    // The value goes both into the field on the board and into the data that is saved, as an entry
    // by the player would leave them.
    game.FieldAt(2, 1).SetValue(3);
    PlayerData::CurrentGame.BoardInput[2][1] = 3;
    // The first index counts the fields through the whole board, the second the notes of one
    // field. Field (1, 2) of a 4x4 board is 1 * 4 + 2 = 6, which is where the note is looked up
    // after continuing.
    PlayerData::CurrentGame.BoardNotes[6][0] = true;
    PlayerData::CurrentGame.TimeSinceStart = Duration::FromSeconds(125);
    PlayerData::CurrentGame.HintsLeft = 2;
    PausePanel& pause = OpenPause();
    Click(pause.Owner(), "Card/EndGameButton");
    Frame();
    Find<InputDialog>()->yesButton->Click();
    Frame(2);
    EXPECT_EQ(Engine::SceneManager::Current(), "MainMenu");
    EXPECT_TRUE(GlobalData::RestartApp);
    // The resize callback serves the panels and game on the screen. Left set after the scene
    // change, it could reach into objects that no longer exist.
    EXPECT_FALSE(GlobalData::Resize);
    ASSERT_TRUE(GameData::DoesSaveGameExist());
    // Loaded into a separate object, so the checks see what was stored and not what is still in
    // memory.
    GameData saved;
    ASSERT_TRUE(saved.Load());
    EXPECT_EQ(saved.Seed, 77);
    EXPECT_EQ(saved.BoardInput[2][1], 3);
    EXPECT_TRUE(saved.BoardNotes[6][0]);

    // Continue from the main menu: the same board, notes, time and aids.
    MainMenu* menu = Find<MainMenu>();
    ASSERT_NE(menu, nullptr);
    menu->PlayButtonAction();
    Frame();
    StartGamePanel* start = Find<StartGamePanel>();
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(start->continueButton);
    EXPECT_TRUE(start->continueButton->Owner().Shown());
    start->continueButton->Click();
    Frame(2);
    ASSERT_EQ(Engine::SceneManager::Current(), "Game");
    ZemraGame* continued = Game();
    ASSERT_NE(continued, nullptr);
    EXPECT_EQ(continued->FieldAt(2, 1).Value(), 3);
    EXPECT_TRUE(continued->FieldAt(1, 2).Notes()[0]);
    // The clock runs on from the saved 125 seconds as soon as the game is back, so the time may be
    // a little higher but never lower.
    EXPECT_GE(PlayerData::CurrentGame.TimeSinceStart, Duration::FromSeconds(125));
    EXPECT_EQ(PlayerData::CurrentGame.HintsLeft, 2);
}

// ---- Winning panel -------------------------------------------------------------

TEST_F(PanelsTest, WinningTextsShowPenaltiesInTheirColourOnlyWhenUsed) {
    struct Case {
        int hints;
        int errors;
        const char* hintPenalty;
        const char* errorPenalty;
        const char* total;
    };
    // A hint costs 20 seconds and an error view 15. In the first case 2 * 20 + 1 * 15 = 55 seconds
    // are added to the 300 played, which makes 355 seconds or 00:05:55.
    const Case cases[] = {{2, 1, "00:00:40", "00:00:15", "00:05:55"},
                          {0, 0, "00:00:00", "00:00:00", "00:05:00"},
                          {0, 3, "00:00:00", "00:00:45", "00:05:45"}};
    for (const Case& c : cases) {
        Start(5, 5005);
        GameData& game = PlayerData::CurrentGame;
        game.Level = 3;
        game.HintsUsed = c.hints;
        game.ErrorViewsUsed = c.errors;
        game.TimeSinceStart = Duration::FromSeconds(300);
        // Read after the launch and before the panel appears, so the difference is what the panel
        // itself writes.
        const int writes = store->playerDataWrites;
        WinningPanel& panel = ShowWinningPanel();
        EXPECT_EQ(TextOf(panel.texts[0]), "Congratulations!");
        EXPECT_EQ(TextOf(panel.texts[1]), "You solved the puzzle.  Well done!");
        EXPECT_EQ(TextOf(panel.texts[3]), "00:05:00") << "the playing time without penalties";
        EXPECT_EQ(TextOf(panel.texts[4]), "Best time 5x5:");
        // The texts are addressed by position: 9 and 13 hold the counts, 17 and 19 the penalties
        // and 21 the total. Reordering them in the template means changing these numbers.
        EXPECT_EQ(TextOf(panel.texts[9]), std::to_string(c.hints));
        EXPECT_EQ(TextOf(panel.texts[13]), std::to_string(c.errors));
        EXPECT_EQ(TextOf(panel.texts[17]), c.hintPenalty);
        EXPECT_EQ(TextOf(panel.texts[19]), c.errorPenalty);
        EXPECT_EQ(TextOf(panel.texts[20]), "Total time:");
        EXPECT_EQ(TextOf(panel.texts[21]), c.total);
        // This also shows that each round starts with fresh records: the third total, 00:05:45,
        // would lose to the second round's 00:05:00 if that were still stored.
        EXPECT_EQ(TextOf(panel.texts[5]), c.total) << "the first solve is the best time";
        const Engine::Color penalty = panel.penaltyTextColor;
        // Compares two truths, so it fails both when a used aid lacks the penalty colour and when
        // an unused one has it.
        EXPECT_EQ(panel.texts[17]->GetColor() == penalty, c.hints > 0);
        EXPECT_EQ(panel.texts[19]->GetColor() == penalty, c.errors > 0);
        EXPECT_EQ(panel.texts[17]->GetColor() == panel.texts[16]->GetColor(), c.hints == 0)
            << "no penalty keeps the template's colour";
        // The result is recorded once and saved.
        EXPECT_EQ(PlayerData::LevelPointer[1], 3);
        // The statistics are indexed from size 4, so index 1 stands for 5x5.
        EXPECT_EQ(PlayerData::PuzzlesOfTypeCompleted[1], 1);
        EXPECT_EQ(store->playerDataWrites, writes + 1);
        app.reset();
    }
}

TEST_F(PanelsTest, WinningAveragesUseTheCulturesSeparatorAndTheLevelPointerNeverDrops) {
    Start(4, 404);
    Services::SetCulture(std::make_shared<FixedCulture>("de-DE", ","));
    PlayerData::LevelPointer[0] = 9;
    // One earlier solve with an average of 2 hints, and now one with 1: (2 * 1 + 1) / 2 = 1.5,
    // shown as "1,5". The error views stay at 0 and give "0.00".
    PlayerData::PuzzlesOfTypeCompleted[0] = 1;
    PlayerData::AverageHintsUsedForType[0] = 2;
    PlayerData::AverageErrorViewsUsedForType[0] = 0;
    GameData& game = PlayerData::CurrentGame;
    // Below the stored pointer of 9, so solving an old level again must not take back the
    // progress.
    game.Level = 2;
    game.HintsUsed = 1;
    game.ErrorViewsUsed = 0;
    WinningPanel& panel = ShowWinningPanel();
    EXPECT_EQ(TextOf(panel.texts[11]), "1,5");
    EXPECT_EQ(TextOf(panel.texts[15]), "0.00");
    EXPECT_EQ(TextOf(panel.texts[10]), "Average hints 4x4:");
    EXPECT_EQ(PlayerData::LevelPointer[0], 9);
}

TEST_F(PanelsTest, WinningAveragesThatRoundToZeroShowZero) {
    Start(4, 404);
    Services::SetCulture(std::make_shared<FixedCulture>("de-DE", ","));
    // Index 0 is the 4x4 board being played. One value lies just under the rounding limit and one
    // on it, so the panel must show "0" for the first and ",01" for the second.
    PlayerData::AverageHintsUsedForType[0] = 0.004f;
    PlayerData::AverageErrorViewsUsedForType[0] = 0.005f;
    PlayerData::CurrentGame.Level = -1;  // a game off the level list changes no average
    WinningPanel& panel = ShowWinningPanel();
    EXPECT_EQ(TextOf(panel.texts[11]), "0");
    EXPECT_EQ(TextOf(panel.texts[15]), ",01");
}

TEST_F(PanelsTest, TheOkayButtonSitsAtTheBottomCentreAboveARatioOfPointEight) {
    struct Case {
        int width;
        int height;
        bool centred;
    };
    // The ratio is height by width. 1000 x 900 gives 0.9 and is centred; 1000 x 800 gives exactly
    // 0.8 and is not, so the limit itself belongs to the landscape side.
    const Case cases[] = {{1000, 900, true}, {720, 1280, true}, {1280, 720, false}, {1000, 800, false}};
    Start(4, 12, 1000, 900);
    WinningPanel& panel = ShowWinningPanel();
    ASSERT_TRUE(panel.buttonTransform);
    EXPECT_EQ(panel.buttonLandscapePosition, GameLayout::Panels::OkayButtonLandscape);
    for (const Case& c : cases) {
        Engine::Screen::SetSize(c.width, c.height);
        ASSERT_TRUE(GlobalData::Resize);
        // Called by hand after the size is set, so the layout is checked without running a frame.
        // The same panel goes through all four sizes and has to switch in both directions.
        GlobalData::Resize();
        Engine::RectTransform& rect = *panel.buttonTransform;
        const Engine::Vec2 anchor = c.centred ? Engine::Vec2{0.5f, 0} : Engine::Vec2{0, 0};
        EXPECT_EQ(rect.AnchorMin(), anchor) << c.width << "x" << c.height;
        EXPECT_EQ(rect.AnchorMax(), anchor);
        EXPECT_EQ(rect.AnchoredPosition(), c.centred ? panel.buttonPortraitPosition : panel.buttonLandscapePosition);
        if (c.centred) {
            EXPECT_NEAR(rect.ScreenRect().Center().x, c.width / 2.0f, 1.0f);
        }
    }
}

// In tall and wide windows alike the OK button lies on the winning card and
// clear of every button of the game beneath it.
TEST_F(PanelsTest, TheOkayButtonLiesOnTheCardAndClearOfTheGameButtons) {
    // Both sides of the 0.8 limit are covered, with the square window and 1000 x 900 on the
    // centred side, where room beside the game's buttons is scarce.
    const Engine::Vec2 windows[] = {{1536, 864}, {1280, 720}, {800, 800}, {1000, 900}, {720, 1280}, {360, 640}};
    for (const Engine::Vec2 window : windows) {
        const int width = static_cast<int>(window.x), height = static_cast<int>(window.y);
        const std::string what = std::to_string(width) + "x" + std::to_string(height);
        ZemraGame& game = Start(4, 12, width, height);
        const WinningPanel& panel = ShowWinningPanel();
        const Engine::Object* card = panel.Owner().Find("Card");
        ASSERT_NE(card, nullptr);
        ASSERT_TRUE(panel.buttonTransform);
        const Engine::Rect button = panel.buttonTransform->ScreenRect();
        const Engine::Rect face = card->Get<Engine::RectTransform>()->ScreenRect();
        EXPECT_GE(button.x, face.x) << what;
        EXPECT_GE(button.y, face.y) << what;
        EXPECT_LE(button.XMax(), face.XMax()) << what;
        EXPECT_LE(button.YMax(), face.YMax()) << what;
        const HudTemplates::Hud& hud = game.hud;
        for (const Engine::Ref<Engine::RectTransform>* other :
             {&hud.pauseButtonRect, &hud.errorButtonRect, &hud.hintButtonRect, &hud.speakerButtonRect}) {
            ASSERT_TRUE(*other);
            // The panel and the game's buttons have different parents, but screen rectangles share
            // one set of coordinates and can be intersected directly.
            const Engine::Rect overlap = Engine::Intersect(button, (*other)->ScreenRect());
            // Rectangles that merely touch have an overlap of zero width or height and count as
            // clear.
            EXPECT_TRUE(overlap.width <= 0 || overlap.height <= 0) << what << " " << (*other)->Owner().Name();
        }
        app.reset();
    }
}

// The puzzle is solved, so there is no game to go back to: unlike on the pause panel, the back key
// leaves the scene.
TEST_F(PanelsTest, TheBackKeyOnTheWinningPanelOpensTheLevelList) {
    Start(4, 12);
    ShowWinningPanel();
    Press(Engine::Key::Escape);
    EXPECT_EQ(Engine::SceneManager::Current(), "LevelSelection");
    EXPECT_NE(Find<LevelSelection>(), nullptr);
}

// ---- Options ----------------------------------------------------------------------

TEST_F(PanelsTest, ClosingTheOptionsWithoutAChangeSavesOnce) {
    Start();
    PausePanel& pause = OpenPause();
    // Taken before the options open, so the checks cover opening them and leaving them open for
    // some frames, neither of which may write. Closing writes once even though nothing was
    // changed.
    const int before = store->playerDataWrites;
    Options& options = OpenOptions(pause);
    Frame(3);
    EXPECT_EQ(store->playerDataWrites, before);
    Click(options.Owner(), "Card/CloseButton");
    Frame();
    EXPECT_EQ(store->playerDataWrites, before + 1);
    EXPECT_EQ(Find<Options>(), nullptr);
    EXPECT_NE(Find<PausePanel>(), nullptr);
}

TEST_F(PanelsTest, TheLanguageButtonTwiceReturnsToTheStartAndKeepsTheChoice) {
    Start();
    // The text "Null", not a null pointer, stands for a language that was never chosen. The game
    // is shown in English all the same.
    ASSERT_EQ(PlayerData::PreferredLanguage, "Null");
    PausePanel& pause = OpenPause();
    Options& options = OpenOptions(pause);
    LanguageSelector* selector = options.Owner().GetInChildren<LanguageSelector>();
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(selector->ShownFlag(), 0);
    EXPECT_EQ(TextOf(selector->text), "Language: English");
    Click(options.Owner(), "Card/LanguageRow");
    EXPECT_EQ(Services::Texts().CurrentLanguage(), "German");
    EXPECT_EQ(selector->ShownFlag(), 1);
    EXPECT_EQ(TextOf(selector->text), "Sprache: Deutsch");
    EXPECT_EQ(PlayerData::PreferredLanguage, "German");
    EXPECT_EQ(options.Owner().Find("Card/CloseButton/Caption")->Get<Engine::Text>()->GetText(), "Schließen");
    // With two languages the button wraps round to the first. The choice is then stored as
    // "English" and does not fall back to "Null", because the player has now chosen.
    Click(options.Owner(), "Card/LanguageRow");
    EXPECT_EQ(Services::Texts().CurrentLanguage(), "English");
    EXPECT_EQ(selector->ShownFlag(), 0);
    EXPECT_EQ(PlayerData::PreferredLanguage, "English");
}

TEST_F(PanelsTest, BackWithTheResetConfirmationOpenClosesItAndTheOptionsInOneFrame) {
    Start();
    PausePanel& pause = OpenPause();
    Options& options = OpenOptions(pause);
    Click(options.Owner(), "Card/ResetButton");
    Frame();
    ResetGamePanel* reset = Find<ResetGamePanel>();
    ASSERT_NE(reset, nullptr);
    // This confirmation is a child of the options, whereas the pause panel's dialog is its
    // sibling. That goes with the different rule for the back key tested here.
    EXPECT_EQ(reset->Owner().Parent(), &options.Owner());
    EXPECT_EQ(TextOf(reset->headlineText), "Zemra");
    EXPECT_EQ(TextOf(reset->questionText), Services::Texts().Text("ResetGameWarning"));
    // Injects the key and runs a single frame, because Press runs two and could not show that both
    // panels close in the same one.
    Engine::Input::InjectKey(Engine::Key::Escape, true);
    Frame();
    EXPECT_EQ(Find<ResetGamePanel>(), nullptr);
    EXPECT_EQ(Find<Options>(), nullptr);
    EXPECT_NE(Find<PausePanel>(), nullptr) << "the pause panel still saw its options in that frame";
}

TEST_F(PanelsTest, ResetGameDataWhileTheConfirmationIsOpenDoesNothing) {
    Start();
    PausePanel& pause = OpenPause();
    Options& options = OpenOptions(pause);
    AudioSource* click = AudioManager::Instance()->SoundAudioSources().at(AudioManager::GuiClick).Get();
    ASSERT_NE(click, nullptr);
    // Without an open device or a loaded clip no voice would start, so the count after the first
    // press is checked only when a click can play.
    const bool audible = Audio::IsOpen() && click->Clip() && click->Clip()->Loaded();
    // Voices playing on the mixer's channels (none without a device).
    auto voices = [] { return Audio::IsOpen() ? Mix_Playing(-1) : 0; };
    // Channel -1 means all channels. Clicks left over from opening the panels would otherwise be
    // counted as well.
    if (Audio::IsOpen()) Mix_HaltChannel(-1);
    options.ResetGameData();
    if (audible) {
        EXPECT_EQ(voices(), 1) << "the first press clicks";
    }
    Frame();
    Engine::Object* first = options.ResetGameDialog();
    ASSERT_NE(first, nullptr);
    if (Audio::IsOpen()) Mix_HaltChannel(-1);
    options.ResetGameData();
    // The repeated press must be silent too. Without a device the count is 0 anyway, so this needs
    // no condition.
    EXPECT_EQ(voices(), 0);
    Frame();
    // The same object and a count of one together rule out both a replaced dialog and a second one
    // on top of it.
    EXPECT_EQ(options.ResetGameDialog(), first);
    EXPECT_EQ(Count<ResetGamePanel>(), 1);
}

TEST_F(PanelsTest, ConfirmingTheResetClearsProgressAndReturnsToTheMainMenu) {
    Start();
    PlayerData::LevelPointer[0] = 5;
    PlayerData::HintsLimited = true;
    // Saved first, so that the check after the reset proves a deletion and not just that no save
    // was ever made.
    ASSERT_TRUE(PlayerData::CurrentGame.Save());
    PausePanel& pause = OpenPause();
    Options& options = OpenOptions(pause);
    options.ResetGameData();
    Frame();
    // The options have a button at the same path; the search starts at the dialog, so this presses
    // the one that confirms.
    Click(*options.ResetGameDialog(), "Card/ResetButton");
    Frame();
    EXPECT_EQ(PlayerData::LevelPointer[0], 0);
    EXPECT_TRUE(PlayerData::HintsLimited) << "settings stay";
    EXPECT_FALSE(GameData::DoesSaveGameExist());
    EXPECT_EQ(Engine::SceneManager::Current(), "MainMenu");
}

// ---- Instructions -------------------------------------------------------------

TEST_F(PanelsTest, InstructionsFillTheirTextsAndFadeOutBeforeTheyGo) {
    Start(4, 12, 720, 1280);
    PausePanel& pause = OpenPause();
    Click(pause.Owner(), "Card/InstructionsButton");
    Frame();
    Instructions* instructions = Find<Instructions>();
    ASSERT_NE(instructions, nullptr);
    Localization& t = Services::Texts();
    EXPECT_EQ(TextOf(instructions->headlineText), t.Text("Instructions"));
    EXPECT_EQ(TextOf(instructions->header), "Zemra");
    EXPECT_EQ(TextOf(instructions->header2), t.Text("Instructions06"));
    // One text object holds several entries of the language table, joined by an empty line.
    EXPECT_EQ(TextOf(instructions->texts[1]), t.Text("Instructions04") + "\n\n" + t.Text("Instructions05"));
    EXPECT_EQ(TextOf(instructions->texts[2]),
              t.Text("Instructions07") + "\n\n" + t.Text("Instructions08") + "\n\n" + t.Text("Instructions09"));
    Frame(40);
    Engine::CanvasGroup* group = instructions->Owner().Get<Engine::CanvasGroup>();
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);

    // The column scrolls to its end and no further.
    instructions->SetScrollOffset(1e6f);
    EXPECT_EQ(instructions->ScrollOffset(), instructions->MaxScrollOffset());
    instructions->SetScrollOffset(-5);
    EXPECT_EQ(instructions->ScrollOffset(), 0);

    Press(Engine::Key::Escape);  // two frames of the 0.25 s fade
    EXPECT_EQ(Count<Instructions>(), 1) << "still fading";
    EXPECT_LT(group->Alpha(), 1.0f);
    EXPECT_NE(Find<PausePanel>(), nullptr);
    // Enough further frames to pass the end of the fade; only then is the object removed, and the
    // pause panel is still there beneath it.
    Frame(15);
    EXPECT_EQ(Count<Instructions>(), 0);
    EXPECT_NE(Find<PausePanel>(), nullptr);
}

// The instructions explain a cage kind, on a line of its own that starts with
// the kind's sign, exactly when the game's generator deals it: every level of
// every size and a stretch of the seeds the command line can give.
TEST_F(PanelsTest, InstructionsExplainTheCageKindsTheGameDeals) {
    Start(4, 12, 720, 1280);
    std::set<Zemra::CageKind> dealt;
    for (const BoardSize size : BoardSize::All()) {
        std::vector<int> seeds = GlobalData::Seeds()[size.Index()];
        // Adds 201 seeds to the listed ones of each size, negative ones and zero included.
        for (int seed = -100; seed <= 100; ++seed) seeds.push_back(seed);
        for (const int seed : seeds) {
            const Zemra::ZemraGenerator generator(size.Value(), seed);
            for (const auto& cage : generator.Problem()->GetCages()) dealt.insert(cage->Kind());
        }
    }
    // With no kinds dealt the comparison below would only ask that nothing is explained, so an
    // empty set must stop the test here.
    ASSERT_FALSE(dealt.empty());
    const Zemra::CageKind kinds[] = {Zemra::CageKind::Bare,        Zemra::CageKind::Addition, Zemra::CageKind::Multiplication,
                                     Zemra::CageKind::Subtraction, Zemra::CageKind::Division, Zemra::CageKind::Modulo,
                                     Zemra::CageKind::Unit};
    for (const char* language : {"English", "German"}) {
        SCOPED_TRACE(language);
        Services::Texts().SetCurrentLanguage(language);
        PausePanel& pause = OpenPause();
        Click(pause.Owner(), "Card/InstructionsButton");
        Frame();
        Instructions* instructions = Find<Instructions>();
        ASSERT_NE(instructions, nullptr);
        std::set<std::string> lineStarts;
        std::istringstream lines(TextOf(instructions->texts[0]));
        // Keeps the first word of each line. A line without a space is kept whole, since find then
        // returns npos and substr takes everything.
        for (std::string line; std::getline(lines, line);) lineStarts.insert(line.substr(0, line.find(' ')));
        for (const Zemra::CageKind kind : kinds) {
            // The sign of the clue, without the space before it.
            std::string sign(Zemra::ClueSuffix(kind));
            while (!sign.empty() && sign.front() == ' ') sign.erase(0, 1);
            if (sign.empty()) continue;  // the unit cage's clue has none
            // Works in both directions: a dealt kind without an explanation fails, and so does an
            // explanation of a kind that is never dealt.
            EXPECT_EQ(lineStarts.count(sign) == 1, dealt.count(kind) == 1) << Zemra::KindName(kind) << " " << sign;
        }
        // The first back key closes the instructions and the second the pause panel. The frames
        // between them let the fade end, so that the second press reaches the pause panel and the
        // next language starts from the bare game.
        Press(Engine::Key::Escape);
        Frame(15);
        Press(Engine::Key::Escape);
        Frame(15);
        ASSERT_EQ(Find<PausePanel>(), nullptr);
    }
}

// ---- Menu scenes ------------------------------------------------------------------

TEST_F(PanelsTest, TheMainMenuQuitsOnTheBackKeyOnlyWithNoPanelOpen) {
    Start();
    Engine::SceneManager::Load("MainMenu");
    Frame(2);
    MainMenu* menu = Find<MainMenu>();
    ASSERT_NE(menu, nullptr);

    // With the options open the back key closes only them.
    menu->OptionsButtonAction();
    Frame();
    ASSERT_NE(menu->ActivePanel(), nullptr);
    Press(Engine::Key::Escape);
    EXPECT_FALSE(Engine::Application::QuitRequested());
    EXPECT_EQ(menu->ActivePanel(), nullptr);

    // Read only now, because closing the options has itself saved the player data. Quitting must
    // add exactly one more write.
    const int writes = store->playerDataWrites;
    Press(Engine::Key::Escape);
    EXPECT_TRUE(Engine::Application::QuitRequested());
    EXPECT_EQ(store->playerDataWrites, writes + 1);
}

TEST_F(PanelsTest, ANewPuzzleIsTheFirstUnsolvedLevelOfTheSize) {
    Start();
    // Index 2 is size 6, counted from size 4 at index 0.
    const auto& seeds = GlobalData::Seeds()[2];
    ASSERT_GT(seeds.size(), 4u);
    // Three levels are solved, so the open one is at index 3 when counted from zero. The game
    // numbers levels from one, hence Level 4 together with seeds[3] below.
    PlayerData::LevelPointer[2] = 3;
    GlobalData::Size = 6;
    Engine::SceneManager::Load("LevelSelection");
    Frame(4);
    LevelSelection* levels = Find<LevelSelection>();
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(TextOf(levels->line1), "Choose your next " + GlobalData::PuzzleNames[2] + " puzzle.");
    ASSERT_NE(levels->Grid(), nullptr);
    Engine::Object* open = levels->Grid()->CellFor(3);
    ASSERT_NE(open, nullptr);
    open->Get<LevelButton>()->StartLevel();
    Frame(3);
    EXPECT_EQ(Engine::SceneManager::Current(), "Game");
    EXPECT_EQ(PlayerData::CurrentGame.Size, 6);
    EXPECT_EQ(PlayerData::CurrentGame.Level, 4);
    EXPECT_EQ(PlayerData::CurrentGame.Seed, seeds[3]);

    // From the main menu, a saved game is replaced only after the warning.
    ASSERT_TRUE(PlayerData::CurrentGame.Save());
    Engine::SceneManager::Load("MainMenu");
    Frame(2);
    MainMenu* menu = Find<MainMenu>();
    ASSERT_NE(menu, nullptr);
    menu->PlayButtonAction();
    Frame();
    ASSERT_NE(Find<StartGamePanel>(), nullptr);
    Find<StartGamePanel>()->StartNewPuzzle();
    Frame();
    InputDialog* dialog = Find<InputDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(TextOf(dialog->questionText), Services::Texts().Text("SaveGameWarning"));
    // Asking must not touch the save; it goes only once Yes is pressed, and then the panel for
    // choosing a puzzle opens.
    EXPECT_TRUE(GameData::DoesSaveGameExist());
    dialog->yesButton->Click();
    Frame(2);
    EXPECT_FALSE(GameData::DoesSaveGameExist());
    EXPECT_NE(Find<SelectionPanelFunctions>(), nullptr);
}

TEST(StartNewGameTest, ASizeOutsideFourToNineChangesNothing) {
    // A recognisable game, so that either call starting a new one would replace the seed 55. The
    // sizes 3 and 10 lie directly outside the two ends of the range.
    PlayerData::CurrentGame = GameData(5, 55, 1, 4);
    GameApp::StartNewGame(3);
    GameApp::StartNewGame(10);
    EXPECT_EQ(PlayerData::CurrentGame.Seed, 55);
    // The current game is shared by all tests and no fixture cleans up after this one, so it puts
    // the defaults back itself.
    PlayerData::ResetToDefaults();
    Services::Reset();
}

}  // namespace
