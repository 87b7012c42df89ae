// Saves the store refuses, through the real game: ending with save, closing
// the window, the options' reset and the winning panel's statistics keep the
// player where they are with the reason and a retry, the store keeps what it
// had, and the run's exit status tells; a data folder that cannot be written
// is read, played from and left alone, and the main menu says so once.
//
// Sections: fixture; refused writes; exit status; read-only folder.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "core/data/GlobalData.h"
#include "core/data/PlayerData.h"
#include "core/services/MemoryLog.h"
#include "core/services/MemoryPreferenceStore.h"
#include "core/services/SceneName.h"
#include "core/services/Services.h"
#include "game/GameApp.h"
#include "game/SaveOutcome.h"
#include "game/panels/menu/Options.h"
#include "game/panels/menu/ResetGamePanel.h"
#include "game/panels/parts/InputDialog.h"
#include "game/scenes/Game/ZemraGame.h"
#include "game/scenes/Game/panels/PausePanel.h"
#include "game/scenes/Game/panels/WinningPanel.h"
#include "game/scenes/Game/panels/WinningPanelTemplate.h"
#include "game/scenes/MainMenu/MainMenu.h"
#include "platform/TempFolder.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"

namespace {

// ---- Fixture -------------------------------------------------------------------

using Kind = StoreFailure::Kind;
using Values = std::map<std::string, std::string>;

// How the store refuses, and the words the player reads for it.
struct Refusal {
    Kind kind;
    const char* reason;
    const char* english;
};
const Refusal Refusals[] = {
    {Kind::DiskFull, "No space left on device", "the disk is full."},
    {Kind::ReadOnly, "Read-only file system", "the data folder cannot be written."},
    {Kind::DiskError, "Input/output error", "the disk reported an error."},
};

// What the player does that saves.
enum class Action { EndWithSave, Close, Reset, Statistics };
const char* Name(Action action) {
    switch (action) {
    case Action::EndWithSave:
        return "end with save";
    case Action::Close:
        return "close";
    case Action::Reset:
        return "reset";
    default:
        return "statistics";
    }
}

class SaveFailureTest : public GameHarness<> {
protected:
    // The game of 4x4 seed 11 under way on a store holding an older saved
    // game (seed 99) and a profile with progress; log catches the log.
    void Start() {
        Launch(4, 11);
        store = std::make_shared<MemoryPreferenceStore>();
        Services::SetStore(store);
        log = std::make_shared<MemoryLog>();
        Services::SetLogger(log);
        GameData older(4, 99, 3, 3);
        PlayerData::LevelPointer[0] = 5;
        ASSERT_TRUE(older.Save() && PlayerData::SavePlayerData());
        Frame();
    }
    // From now on every write is refused as refusal says.
    void Refuse(const Refusal& refusal) {
        store->SetFailure(StoreFailure(refusal.kind, "/data", refusal.reason));
        store->SetFailWritesAfter(0);
    }
    void Allow() { store->SetFailWritesAfter(-1); }
    PausePanel& OpenPause() {
        app->Game()->ShowPausePanel();
        Frame();
        PausePanel* pause = Find<PausePanel>();
        EXPECT_NE(pause, nullptr);
        return *pause;
    }
    // Does what action names; the dialog of the refusal is then shown.
    void Perform(Action action) {
        switch (action) {
        case Action::EndWithSave: {
            PausePanel& pause = OpenPause();
            Click(pause.Owner(), "Card/EndGameButton");
            Frame();
            Find<InputDialog>()->yesButton->Click();
            break;
        }
        case Action::Close:
            app->App().CloseWindow();
            break;
        case Action::Reset: {
            PausePanel& pause = OpenPause();
            Click(pause.Owner(), "Card/OptionsButton");
            Frame();
            Options* options = Find<Options>();
            ASSERT_NE(options, nullptr);
            options->ResetGameData();
            Frame();
            Click(*options->ResetGameDialog(), "Card/ResetButton");
            break;
        }
        case Action::Statistics:
            GlobalData::SetGameIsRunning(false);
            WinningPanelTemplate().Instantiate(app->Game()->screenCanvas.Get(), true);
            break;
        }
        Frame(2);
    }
    // Where the player is after action refused: still in the game, paused,
    // in the options for a reset, on the winning panel for the statistics.
    void ExpectStillThere(Action action) {
        EXPECT_EQ(Engine::SceneManager::Current(), "Game") << Name(action);
        EXPECT_FALSE(GlobalData::GameIsRunning()) << Name(action);
        if (action == Action::Reset) {
            EXPECT_NE(Find<Options>(), nullptr) << Name(action);
        }
        if (action == Action::Statistics) {
            EXPECT_NE(Find<WinningPanel>(), nullptr) << Name(action);
        } else {
            EXPECT_NE(Find<PausePanel>(), nullptr) << Name(action);
        }
    }

    std::shared_ptr<MemoryPreferenceStore> store;
    std::shared_ptr<MemoryLog> log;
};

}  // namespace

// ---- Refused writes ---------------------------------------------------------------

// Each refusal against each save: the player stays, reads why, may retry or
// cancel; the store keeps the older game and the progress; the log says
// what the dialog says; the run counts as ending unsaved.
TEST_F(SaveFailureTest, ARefusedSaveKeepsThePlayerThereAndTheStoreAsItWas) {
    for (const Action action : {Action::EndWithSave, Action::Close, Action::Reset, Action::Statistics}) {
        for (const Refusal& refusal : Refusals) {
            const std::string what = std::string(Name(action)) + ", " + refusal.english;
            Start();
            const Values before = store->Values();
            Refuse(refusal);
            Perform(action);

            ExpectStillThere(action);
            InputDialog* dialog = TopDialog();
            ASSERT_NE(dialog, nullptr) << what;
            const std::string lead = action == Action::Reset ? "The game data could not be reset: "
                                                             : "The game could not be saved: ";
            std::string text = lead + refusal.english;
            if (action == Action::Close) text += "\nClose again to quit without saving.";
            EXPECT_EQ(TextOf(dialog->headlineText), "Caution") << what;
            EXPECT_EQ(TextOf(dialog->questionText), text) << what;
            EXPECT_EQ(Caption(dialog->yesButton), "Retry") << what;
            EXPECT_EQ(Caption(dialog->cancelButton), "Cancel") << what;
            EXPECT_FALSE(Engine::Application::QuitRequested()) << what;
            EXPECT_EQ(store->Values(), before) << what;
            EXPECT_EQ(PlayerData::LevelPointer[0], 5) << what;
            EXPECT_TRUE(SaveOutcome::LastFailed()) << what;
            std::replace(text.begin(), text.end(), '\n', ' ');
            EXPECT_TRUE(std::any_of(log->errors.begin(), log->errors.end(), [&](const std::string& line) {
                return line.starts_with(text) &&
                       line.find("in /data: " + std::string(refusal.reason)) != std::string::npos;
            })) << what;

            // Cancel keeps the player where they were, the store as it was.
            dialog->cancelButton->Click();
            Frame(2);
            EXPECT_EQ(TopDialog(), nullptr) << what;
            ExpectStillThere(action);
            EXPECT_EQ(store->Values(), before) << what;
            app.reset();
        }
    }
}

// Retry after the store recovered does what the player asked.
TEST_F(SaveFailureTest, RetryAfterTheStoreRecoveredCompletesTheAction) {
    const Refusal& full = Refusals[0];
    struct Case {
        Action action;
        std::function<void()> check;
    } cases[] = {
        {Action::EndWithSave,
         [this] {
             Frame(30);
             EXPECT_EQ(Engine::SceneManager::Current(), "MainMenu");
             GameData stored;
             ASSERT_TRUE(stored.Load());
             EXPECT_EQ(stored.Seed, 11);
         }},
        {Action::Close,
         [] {
             EXPECT_TRUE(Engine::Application::QuitRequested());
             GameData stored;
             ASSERT_TRUE(stored.Load());
             EXPECT_EQ(stored.Seed, 11);
         }},
        {Action::Reset,
         [this] {
             Frame(30);
             EXPECT_EQ(Engine::SceneManager::Current(), "MainMenu");
             EXPECT_EQ(PlayerData::LevelPointer[0], 0);
             EXPECT_FALSE(GameData::DoesSaveGameExist());
         }},
        {Action::Statistics,
         [this] {
             EXPECT_EQ(TopDialog(), nullptr);
             EXPECT_NE(Find<WinningPanel>(), nullptr);
             PlayerData::PuzzlesOfTypeCompleted[0] = 0;
             ASSERT_TRUE(PlayerData::LoadPlayerData());
             EXPECT_EQ(PlayerData::PuzzlesOfTypeCompleted[0], 1);
         }},
    };
    for (const Case& c : cases) {
        Start();
        Refuse(full);
        Perform(c.action);
        InputDialog* dialog = TopDialog();
        ASSERT_NE(dialog, nullptr) << Name(c.action);
        Allow();
        dialog->yesButton->Click();
        Frame(2);
        EXPECT_FALSE(SaveOutcome::LastFailed()) << Name(c.action);
        c.check();
        app.reset();
    }
}

// A second close over the dialog quits without saving, as the dialog said.
TEST_F(SaveFailureTest, ASecondCloseQuitsWithoutSaving) {
    Start();
    const Values before = store->Values();
    Refuse(Refusals[2]);
    Perform(Action::Close);
    ASSERT_NE(TopDialog(), nullptr);
    SaveShot("save-failed-close-720x1280");
    app->App().CloseWindow();
    Frame();
    EXPECT_TRUE(Engine::Application::QuitRequested());
    EXPECT_TRUE(SaveOutcome::LastFailed());
    app.reset();
    EXPECT_EQ(store->Values(), before);
}

// The dialog in German, as ending with save shows it.
TEST_F(SaveFailureTest, TheDialogSpeaksThePlayersLanguage) {
    Start();
    Services::Texts().SetCurrentLanguage("German");
    Refuse(Refusals[0]);
    Perform(Action::EndWithSave);
    Frame(40);
    InputDialog* dialog = TopDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(TextOf(dialog->questionText),
              "Das Spiel konnte nicht gespeichert werden: Der Datentr\u00e4ger ist voll.");
    EXPECT_EQ(Caption(dialog->yesButton), "Erneut versuchen");
    EXPECT_EQ(Caption(dialog->cancelButton), "Abbrechen");
    SaveShot("save-failed-end-de-720x1280");
}

// ---- Exit status -----------------------------------------------------------------

// A run whose last save the store refused exits with its own status; one
// that saved exits 0. The store refuses the saved game through a trigger,
// as a disk would refuse it.
TEST(SaveFailureExitTest, ARunWhoseLastSaveFailedExitsWithThree) {
    TempFolder folder;
    const auto run = [&] {
        const std::string dir = folder.Path();
        std::vector<const char*> args = {"zemra", "--headless", "--data-dir", dir.c_str(),
                                         "--size", "4",          "--seed",     "3", "--frames", "2"};
        const int status = GameApp::Main(static_cast<int>(args.size()), args.data());
        Engine::Screen::Reset();
        Engine::Time::Reset();
        Engine::Input::Reset();
        return status;
    };
    EXPECT_EQ(run(), 0);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(folder.File("prefs.sqlite").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TRIGGER refuse BEFORE UPDATE ON prefs WHEN NEW.key = 'SaveGame' "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    EXPECT_EQ(run(), SaveOutcome::FailedExitCode);
}

// ---- Read-only folder ---------------------------------------------------------------

// A folder the game cannot write: it loads the player's data and saved game
// from it, says once on the main menu that nothing is kept (OK only), plays,
// saves nothing and reports no failure, and the folder stays byte for byte.
// Under root, where permissions do not stop writes, the game runs as an
// ordinary user in a child process.
TEST(SaveFailureReadOnlyTest, AFolderThatCannotBeWrittenIsPlayedFromAndLeftAlone) {
    TempFolder folder;
    {
        GameApp::Options options;
        options.size = 5;
        options.seed = 77;
        auto app = GameApp::StartHeadless(options, folder.Path());
        app->App().Frame();
        PlayerData::Name = "Reader";
        PlayerData::LevelPointer[1] = 9;
        ASSERT_TRUE(PlayerData::SavePlayerData() && PlayerData::CurrentGame.Save());
    }
    Engine::Screen::Reset();
    const std::string stored = folder.Read("prefs.sqlite");
    const auto Names = [&folder] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    };
    // The store and the lock file the writer left.
    const std::vector<std::string> before = Names();
    const bool root = geteuid() == 0;
    // The child's picture of the notice, moved among the other screenshots.
    const std::string shot = "/tmp/zemra-read-only-notice-" + std::to_string(getpid()) + ".png";
    chmod(folder.File("prefs.sqlite").c_str(), 0444);
    chmod(folder.Path().c_str(), 0555);
    pid_t child = fork();
    if (child == 0) {
        if (root && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(10);
        if (access(folder.Path().c_str(), W_OK) == 0) _exit(11);
        auto log = std::make_shared<MemoryLog>();
        GameApp::Options options;
        options.startInMenu = true;
        auto app = GameApp::StartHeadless(options, folder.Path());
        Services::SetLogger(log);
        for (int i = 0; i < 40; ++i) app->App().Frame();
        if (PlayerData::Name != "Reader" || PlayerData::LevelPointer[1] != 9 || !GameData::DoesSaveGameExist())
            _exit(12);
        Engine::World* world = Engine::World::Current();
        InputDialog* notice = world ? world->FindLive<InputDialog>() : nullptr;
        if (!notice || notice->questionText->GetText() != Services::Texts().Text("ReadOnlyNotice") ||
            notice->cancelButton->Owner().ShownInTree() ||
            notice->yesButton->Owner().GetInChildren<Engine::Text>()->GetText() != "OK")
            _exit(13);
        std::string error;
        if (!app->App().SaveScreenshot(shot, error)) _exit(14);
        notice->yesButton->Click();
        for (int i = 0; i < 3; ++i) app->App().Frame();
        if (world->FindLive<InputDialog>()) _exit(15);
        // Playing on saves into nothing, without a word.
        GameApp::StartNewGame(4, 5);
        Engine::SceneManager::Load(SceneName::Game);
        for (int i = 0; i < 30; ++i) app->App().Frame();
        ZemraGame* game = app->Game();
        if (!game) _exit(16);
        PlayerData::LevelPointer[0] = 30;
        const bool quiet = SaveOutcome::Attempt([] { return PlayerData::SavePlayerData(); }) &&
                           SaveOutcome::Attempt([] { return PlayerData::CurrentGame.Save(); }) &&
                           !SaveOutcome::LastFailed() && log->errors.empty();
        app.reset();
        _exit(quiet ? 0 : 17);
    }
    int status = 0;
    waitpid(child, &status, 0);
    chmod(folder.Path().c_str(), 0700);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10: no user to become, 11: still writable, 12: not loaded, 13: no notice, "
                                         "14: no screenshot, 15: the notice stayed, 16: no game, 17: not quiet";
    EXPECT_EQ(Names(), before);
    EXPECT_TRUE(folder.Read("prefs.sqlite") == stored);
    const std::filesystem::path shots = std::filesystem::path(ZEMRA_BIN_DIR).parent_path() / "screenshots";
    std::filesystem::create_directories(shots);
    std::error_code ec;
    std::filesystem::copy_file(shot, shots / "read-only-notice-720x1280.png",
                               std::filesystem::copy_options::overwrite_existing, ec);
    std::filesystem::remove(shot, ec);
}
