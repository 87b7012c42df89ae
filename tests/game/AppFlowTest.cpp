// The whole app played end to end through the game's --script, each test on
// a data folder of its own and every launch started as the executable
// starts it: from the first start through the menu, the level list, a
// solved puzzle and its interstitial back to the menu; a game ended with
// save and continued after a relaunch; the overwrite warning; resetting the
// game data; the language switch across the screens; the rating prompt on
// the fourth start; the back key that quits from the bare menu.
//
// Sections: fixture and tree reading; first launch to a solved level;
// saved games; options; starts and quitting.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "PlayHarness.h"
#include "core/data/GlobalData.h"
#include "core/data/Helper.h"
#include "core/data/PlayerData.h"
#include "core/puzzle/ZemraGenerator.h"
#include "game/GameApp.h"
#include "platform/TempFolder.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"

namespace {

using Json = nlohmann::json;

// ---- Fixture and tree reading ----------------------------------------------------

// The script lines from the menu of a first start to the game of level 1
// of 4x4: the start-game panel, the size panel, the level list.
const char* const MenuToLevelOne =
    "wait 3\ntap-text Play\nwait 30\ntap-text New puzzle\nwait 40\ntap-text 4x4\nwait 30\n"
    "tap-text 1\nwait 40\n";

// What a tree shows of one cell of the level list.
struct LevelCell {
    std::string level;
    bool number = false;
    bool padlock = false;
    bool checkmark = false;
};

class AppFlowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Time::Reset();
        Engine::Input::Reset();
        std::filesystem::create_directories(folder.File("data"));
    }
    void TearDown() override { Engine::Screen::Reset(); }

    // One launch of the game on this test's data playing script, with the
    // extra arguments after the usual ones; its exit status.
    int Run(const std::string& script, const std::vector<std::string>& extra = {},
            const std::string& window = "720x1280") {
        const std::string name = "run" + std::to_string(++runs) + ".txt";
        folder.Write(name, script);
        std::vector<std::string> words = {"zemra",      "--headless",        "--window", window,
                                          "--data-dir", folder.File("data"), "--script", folder.File(name)};
        words.insert(words.end(), extra.begin(), extra.end());
        std::vector<const char*> args;
        for (const std::string& word : words) args.push_back(word.c_str());
        const int status = GameApp::Main(static_cast<int>(args.size()), args.data());
        Engine::Screen::Reset();
        Engine::Time::Reset();
        Engine::Input::Reset();
        return status;
    }
    // The script line that writes the tree called name.
    std::string TreeLine(const std::string& name) const {
        return "tree " + folder.File(name + ".json") + "\n";
    }
    Json Tree(const std::string& name) const {
        std::ifstream in(folder.File(name + ".json"));
        EXPECT_TRUE(in.good()) << name << " was not written";
        return in.good() ? Json::parse(in) : Json::array();
    }
    // The next launch on the same data with a game of 4x4, stopped before
    // its first frame: the player data is read.
    std::unique_ptr<GameApp> Relaunch() const {
        GameApp::Options options;
        options.size = 4;
        return GameApp::StartHeadless(options, folder.File("data"));
    }

    // Whether a shown object of the tree reads text.
    static bool Shows(const Json& tree, const std::string& text) {
        return std::any_of(tree.begin(), tree.end(), [&](const Json& entry) {
            return entry["shown"] && entry.contains("text") && entry["text"] == text;
        });
    }
    // Whether a shown object of the tree has the name.
    static bool ShowsObject(const Json& tree, const std::string& name) {
        return std::any_of(tree.begin(), tree.end(),
                           [&](const Json& entry) { return entry["shown"] && entry["name"] == name; });
    }
    // The cells of the level list in tree order; a cell's number text comes
    // before its padlock and its checkmark.
    static std::vector<LevelCell> LevelCells(const Json& tree) {
        std::vector<LevelCell> cells;
        for (const Json& entry : tree) {
            const std::string path = entry["path"];
            if (path.ends_with("/LevelCell/Views/LevelText")) {
                cells.push_back({entry.value("text", ""), entry["shown"]});
            } else if (!cells.empty() && path.ends_with("/LevelCell/Views/Padlock")) {
                cells.back().padlock = entry["shown"];
            } else if (!cells.empty() && path.ends_with("/LevelCell/Views/Checkmark")) {
                cells.back().checkmark = entry["shown"];
            }
        }
        return cells;
    }
    static LevelCell CellOfLevel(const Json& tree, const std::string& level) {
        for (const LevelCell& cell : LevelCells(tree))
            if (cell.level == level) return cell;
        ADD_FAILURE() << "no cell for level " << level;
        return {};
    }
    // The board's number texts; cell (x, y) owns the (x * size + y)-th.
    static std::vector<std::string> Numbers(const Json& tree) {
        std::vector<std::string> numbers;
        for (const Json& entry : tree) {
            const std::string path = entry["path"];
            if (path.ends_with("/NumberText/Label")) numbers.push_back(entry.value("text", ""));
        }
        return numbers;
    }

    // The number the game's info panel shows for level 1.
    std::string PuzzleNumber() const {
        return "No. " + std::to_string(Helper::GetPuzzleNumber(puzzle.seed, 4));
    }
    int Digit(int column, int row) const {
        return puzzle.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }
    // The lines that fill every cell with its solution, the last one winning.
    std::string SolveLines() const {
        std::ostringstream lines;
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                lines << "tap-cell " << column << " " << row << "\nkey " << Digit(column, row) << "\n";
        return lines.str();
    }

    LevelOnePuzzle puzzle = LevelOne();
    TempFolder folder;
    int runs = 0;
};

// ---- First launch to a solved level ------------------------------------------------

// How the interstitial after the winning panel is closed.
struct CloseCase {
    const char* name;
    const char* line;
};

class SolvedLevelTest : public AppFlowTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(SolvedLevelTest, FirstLaunchSolvesLevelOneAndTheNextLaunchKeepsTheProgress) {
    const std::string script = std::string(MenuToLevelOne) + TreeLine("game") + SolveLines() + "wait 40\n" +
                               TreeLine("win") + "tap-text OK\nwait 10\n" + TreeLine("ad") + GetParam().line +
                               "\nwait 40\n" + TreeLine("levels") + "tap-text Back\nwait 40\n" +
                               TreeLine("menu") + "quit\n";
    ASSERT_EQ(Run(script, {"--ads"}), 0);

    EXPECT_TRUE(Shows(Tree("game"), PuzzleNumber())) << "the game is level 1";
    EXPECT_TRUE(Shows(Tree("win"), "Congratulations!"));
    const Json ad = Tree("ad");
    EXPECT_TRUE(ShowsObject(ad, "Interstitial"));
    EXPECT_TRUE(Shows(ad, "Close"));

    // The interstitial closed onto the level list: 1 finished, 2 open, 3 locked.
    const Json levels = Tree("levels");
    EXPECT_FALSE(ShowsObject(levels, "Interstitial"));
    EXPECT_TRUE(Shows(levels, "You have solved 1/120 puzzles."));
    const LevelCell one = CellOfLevel(levels, "1");
    EXPECT_TRUE(one.checkmark && one.number && !one.padlock);
    const LevelCell two = CellOfLevel(levels, "2");
    EXPECT_TRUE(!two.checkmark && two.number && !two.padlock);
    const LevelCell three = CellOfLevel(levels, "3");
    EXPECT_TRUE(!three.checkmark && !three.number && three.padlock);
    const Json menu = Tree("menu");
    EXPECT_TRUE(ShowsObject(menu, "PlayButton"));
    EXPECT_TRUE(ShowsObject(menu, "AdBanner")) << "the menu requests a banner again";

    auto app = Relaunch();
    EXPECT_EQ(PlayerData::PuzzlesOfTypeCompleted[0], 1);
    EXPECT_EQ(PlayerData::LevelPointer[0], 1);
    EXPECT_EQ(PlayerData::AppStartCount, 2);
    EXPECT_FALSE(PlayerData::GameData::DoesSaveGameExist());
}

INSTANTIATE_TEST_SUITE_P(ByCloseButtonOrBackKey, SolvedLevelTest,
                         ::testing::Values(CloseCase{"CloseButton", "tap-text Close"},
                                           CloseCase{"BackKey", "key Escape"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Saved games --------------------------------------------------------------------

// A game of level 1 with the digit of cell (1, 2) entered, ended with save
// from the pause panel, which leads to the menu.
TEST_F(AppFlowTest, AGameEndedWithSaveContinuesAfterARelaunch) {
    std::ostringstream script;
    script << MenuToLevelOne << "tap-cell 1 2\nkey " << Digit(1, 2) << "\n"
           << "key Escape\nwait 40\ntap-text End game\nwait 20\ntap-text Yes\nwait 40\n"
           << TreeLine("menu") << "quit\n";
    ASSERT_EQ(Run(script.str()), 0);
    EXPECT_TRUE(ShowsObject(Tree("menu"), "PlayButton"));

    ASSERT_EQ(Run("wait 3\ntap-text Play\nwait 30\ntap-text Continue puzzle\nwait 40\n" +
                  TreeLine("continued") + "quit\n"),
              0);
    const Json continued = Tree("continued");
    EXPECT_TRUE(Shows(continued, PuzzleNumber()));
    const std::vector<std::string> numbers = Numbers(continued);
    ASSERT_EQ(numbers.size(), 16u);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y)
            EXPECT_EQ(numbers[static_cast<std::size_t>(x * 4 + y)],
                      x == 1 && y == 2 ? std::to_string(Digit(1, 2)) : "")
                << "cell " << x << ", " << y;
}

// The answer to the overwrite warning and what follows it.
struct OverwriteCase {
    const char* answer;
    bool saveKept;
    const char* nextScreenText;
};

class OverwriteTest : public AppFlowTest, public ::testing::WithParamInterface<OverwriteCase> {};

TEST_P(OverwriteTest, NewWithASavedGameAsksFirst) {
    // A game with one digit, stored when the window closes.
    ASSERT_EQ(Run("wait 1\ntap-cell 0 3\nkey " + std::to_string(Digit(0, 3)) + "\nquit\n", {"--size", "4"}),
              0);

    const std::string script = "wait 3\ntap-text Play\nwait 30\ntap-text New puzzle\nwait 40\n" +
                               TreeLine("warning") + "tap-text " + GetParam().answer + "\nwait 40\n" +
                               TreeLine("after") + "quit\n";
    ASSERT_EQ(Run(script), 0);
    const Json warning = Tree("warning");
    EXPECT_TRUE(Shows(warning, "A new puzzle replaces your saved game. Start a new one anyway?"));
    EXPECT_FALSE(ShowsObject(warning, "SizeSelectionPanel"));
    const Json after = Tree("after");
    EXPECT_TRUE(Shows(after, GetParam().nextScreenText));
    EXPECT_FALSE(Shows(after, "A new puzzle replaces your saved game. Start a new one anyway?"));

    auto app = Relaunch();
    ASSERT_EQ(PlayerData::GameData::DoesSaveGameExist(), GetParam().saveKept);
    if (GetParam().saveKept) {
        PlayerData::GameData saved;
        ASSERT_TRUE(saved.Load());
        EXPECT_EQ(saved.BoardInput[0][3], Digit(0, 3));
    }
}

INSTANTIATE_TEST_SUITE_P(YesOrCancel, OverwriteTest,
                         ::testing::Values(OverwriteCase{"Yes", false, "Choose a size"},
                                           OverwriteCase{"Cancel", true, "Continue puzzle"}),
                         [](const auto& info) { return std::string(info.param.answer); });

// ---- Options ------------------------------------------------------------------------

// The answer to the reset warning in the options.
struct ResetCase {
    const char* answer;
    bool progressKept;
};

class ResetTest : public AppFlowTest, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(ResetTest, ResetFromTheOptionsClearsTheProgressForTheNextLaunch) {
    // Progress in 4x4 and 6x6 and a saved game, stored by an earlier launch.
    {
        auto app = Relaunch();
        PlayerData::PuzzlesOfTypeCompleted[0] = 3;
        PlayerData::LevelPointer[0] = 3;
        PlayerData::PuzzlesOfTypeCompleted[2] = 1;
        PlayerData::LevelPointer[2] = 1;
        ASSERT_TRUE(PlayerData::SavePlayerData());
        ASSERT_TRUE(PlayerData::CurrentGame.Save());
    }
    const std::string script = "wait 3\ntap-text Options\nwait 40\ntap-text Reset game data\nwait 30\n" +
                               TreeLine("warning") + "tap-text " + GetParam().answer + "\nwait 30\nquit\n";
    ASSERT_EQ(Run(script), 0);
    EXPECT_TRUE(Shows(Tree("warning"),
                      "Delete all progress, statistics and your saved game? This cannot be undone."));

    auto app = Relaunch();
    const bool kept = GetParam().progressKept;
    EXPECT_EQ(PlayerData::PuzzlesOfTypeCompleted[0], kept ? 3 : 0);
    EXPECT_EQ(PlayerData::LevelPointer[0], kept ? 3 : 0);
    EXPECT_EQ(PlayerData::PuzzlesOfTypeCompleted[2], kept ? 1 : 0);
    EXPECT_EQ(PlayerData::GameData::DoesSaveGameExist(), kept);
}

INSTANTIATE_TEST_SUITE_P(ResetOrCancel, ResetTest,
                         ::testing::Values(ResetCase{"Reset", false}, ResetCase{"Cancel", true}),
                         [](const auto& info) { return std::string(info.param.answer); });

// German chosen in the options relabels every screen until English is
// chosen again. Each tap-text fails the run unless a shown control reads
// its text, so the buttons on the way are checked by the run itself; the
// trees check a caption of each screen that is no button.
TEST_F(AppFlowTest, GermanChosenInTheOptionsRelabelsEveryScreenAndEnglishComesBack) {
    const std::string script =
        "wait 3\ntap-text Options\nwait 40\ntap-text Language: English\nwait 3\ntap-text Schließen\nwait "
        "40\n" +
        TreeLine("menu") + "tap-text Spielen\nwait 30\n" + TreeLine("start") +
        "tap-text Neues Rätsel\nwait 40\n" + TreeLine("sizes") + "tap-text 4x4\nwait 30\n" +
        TreeLine("levels") + "tap-text 1\nwait 40\n" + TreeLine("game") + "key Escape\nwait 40\n" +
        TreeLine("pause") +
        "tap-text Spiel beenden\nwait 20\ntap-text Ja\nwait 40\ntap-text Information\nwait 40\n" +
        TreeLine("info") +
        "key Escape\nwait 40\ntap-text Optionen\nwait 40\ntap-text Sprache: Deutsch\nwait 3\ntap-text "
        "Close\nwait 40\n" +
        TreeLine("english") + "quit\n";
    ASSERT_EQ(Run(script), 0);

    struct Screen {
        const char* tree;
        const char* german;
        const char* english;
    };
    for (const Screen& screen :
         {Screen{"menu", "Spielen", "Play"}, Screen{"start", "Willkommen bei Zemra!", "Welcome to Zemra!"},
          Screen{"sizes", "Wähle eine Größe", "Choose a size"},
          Screen{"levels", "Wähle dein nächstes 4x4 Rätsel.", "Choose your next 4x4 puzzle."},
          Screen{"game", "Tipp", "Hint"}, Screen{"pause", "Spiel pausiert", "Game paused"},
          Screen{"info", "Datenschutzerklärung", "Privacy policy"}}) {
        const Json tree = Tree(screen.tree);
        EXPECT_TRUE(Shows(tree, screen.german)) << screen.tree;
        EXPECT_FALSE(Shows(tree, screen.english)) << screen.tree;
    }
    const Json english = Tree("english");
    EXPECT_TRUE(Shows(english, "Play"));
    EXPECT_FALSE(Shows(english, "Spielen"));
}

// ---- Starts and quitting ----------------------------------------------------------------

// Four launches, each looking at the menu, going to the level list and
// back, and looking at the menu again.
TEST_F(AppFlowTest, TheFourthStartAsksForARatingOnceInThatRun) {
    const std::string rating = "Enjoying Zemra? Please take a moment to rate it in the store. Thank you!";
    for (int start = 1; start <= 4; ++start) {
        const std::string first = "first" + std::to_string(start);
        const std::string again = "again" + std::to_string(start);
        const std::string close = start == 4 ? "tap-text Later\nwait 40\n" : "";
        ASSERT_EQ(Run("wait 40\n" + TreeLine(first) + close +
                      "tap-text Play\nwait 30\ntap-text New puzzle\nwait 40\ntap-text 4x4\nwait 30\n"
                      "tap-text Back\nwait 40\n" +
                      TreeLine(again) + "quit\n"),
                  0)
            << "start " << start;
        EXPECT_EQ(Shows(Tree(first), rating), start == 4) << "start " << start;
        EXPECT_FALSE(Shows(Tree(again), rating)) << "start " << start;
    }
}

// The back key on the bare menu stores the player data and ends the run:
// the script's last line, which would fail in a running game, never runs.
TEST_F(AppFlowTest, TheBackKeyOnTheBareMenuSavesAndQuits) {
    ASSERT_EQ(Run("wait 3\nkey Escape\nwait 3\ntap-text No such control\n"), 0);
    auto app = Relaunch();
    EXPECT_FALSE(GlobalData::IsFirstStart);
    EXPECT_EQ(PlayerData::AppStartCount, 2);
}

}  // namespace
