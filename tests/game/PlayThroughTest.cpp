// Whole games played through the game's --script, as a player would play
// them: 4x4 puzzles solved by taps and keys and by the pads, with notes,
// hints and an error view, and by arrows and digits alone, up to the winning
// panel; a 6x6 by the keyboard alone, its winning panel's OK included; a game ended with save from the pause panel; a game interrupted by
// closing the window. Every run keeps its data in a folder of its own, read
// back afterwards the way the next launch reads it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "PlayHarness.h"
#include "core/data/GlobalData.h"
#include "core/data/PlayerData.h"
#include "core/puzzle/ZemraGenerator.h"
#include "game/GameApp.h"
#include "game/scenes/Game/ZemraGame.h"
#include "game/scenes/Game/pads/NotePad.h"
#include "platform/TempFolder.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ScriptRunner.h"
#include "platform/engine/Time.h"

namespace {

using Json = nlohmann::json;

// Where the runs' pictures land for viewing: <build>/screenshots/.
std::string Screenshot(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(ZEMRA_BIN_DIR).parent_path() / "screenshots";
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

// Seconds of a clock text "HH:MM:SS".
int Seconds(const std::string& clock) {
    int h = 0, m = 0, s = 0;
    char c1 = 0, c2 = 0;
    std::istringstream in(clock);
    in >> h >> c1 >> m >> c2 >> s;
    return h * 3600 + m * 60 + s;
}

class PlayThroughTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Time::Reset();
        Engine::Input::Reset();
        puzzle = LevelOne();
    }
    void TearDown() override { Engine::Screen::Reset(); }

    // Runs the game headless on the folder's data with the script, straight
    // into a board of the size or, with no size, on the main menu.
    int Play(const std::string& script, const std::string& window = "720x1280", const std::string& size = "4") {
        folder.Write("play.txt", script);
        const std::string path = folder.File("play.txt");
        const std::string data = folder.File("data");
        std::filesystem::create_directories(data);
        std::vector<const char*> args = {"zemra",      "--headless", "--window", window.c_str(),
                                         "--data-dir", data.c_str(), "--script", path.c_str()};
        if (!size.empty()) args.insert(args.end(), {"--size", size.c_str()});
        return GameApp::Main(static_cast<int>(args.size()), args.data());
    }
    Json Tree(const std::string& name) const {
        std::ifstream in(folder.File(name));
        return Json::parse(in);
    }
    // The next launch on the same data, stopped before its first frame.
    std::unique_ptr<GameApp> Relaunch() const {
        GameApp::Options options;
        options.size = 4;
        return GameApp::StartHeadless(options, folder.File("data"));
    }
    int Digit(int column, int row) const {
        return puzzle.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }

    // Texts shown under the winning panel.
    static std::vector<std::string> WinningTexts(const Json& tree) {
        std::vector<std::string> texts;
        for (const auto& entry : tree) {
            const std::string path = entry["path"];
            if (path.find("WinningPanel") != std::string::npos && entry.contains("text") && entry["shown"])
                texts.push_back(entry["text"]);
        }
        return texts;
    }
    static bool Has(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    // Checks the winning panel of a run with two hints and one error view
    // and the statistics the next launch reads.
    void ExpectWinWithTwoHintsAndOneErrorView(const Json& tree) {
        const std::vector<std::string> texts = WinningTexts(tree);
        ASSERT_TRUE(Has(texts, "Congratulations!"));
        EXPECT_TRUE(Has(texts, "00:00:40"));  // 2 hints x 20 s
        EXPECT_TRUE(Has(texts, "00:00:15"));  // 1 error view x 15 s
        // The playing time follows "Your time:", the total "Total time:".
        auto after = [&](const std::string& label) {
            auto it = std::find(texts.begin(), texts.end(), label);
            return it != texts.end() && it + 1 != texts.end() ? *(it + 1) : std::string();
        };
        const std::string playing = after("Your time:");
        const std::string total = after("Total time:");
        ASSERT_FALSE(playing.empty());
        ASSERT_FALSE(total.empty());
        EXPECT_EQ(Seconds(total) - Seconds(playing), 55);

        auto app = Relaunch();
        EXPECT_EQ(PlayerData::PuzzlesOfTypeCompleted[0], 1);
        EXPECT_EQ(PlayerData::LevelPointer[0], 1);
        EXPECT_EQ(static_cast<int>(PlayerData::BestTimeForType[0].TotalSeconds()), Seconds(total));
        EXPECT_FLOAT_EQ(PlayerData::AverageHintsUsedForType[0], 2.0f);
        EXPECT_FLOAT_EQ(PlayerData::AverageErrorViewsUsedForType[0], 1.0f);
        EXPECT_FALSE(GameData::DoesSaveGameExist());
    }

    LevelOnePuzzle puzzle;
    TempFolder folder;
};

// The three cells of the top row left for the end: the hints fill two of
// them at random, and taps that land after the win hit the winning panel's
// text, far from its OK button at the bottom.
bool LeftForTheEnd(int column, int row) { return row == 0 && column < 3; }

TEST_F(PlayThroughTest, A4x4SolvedByTapsAndKeysWithNotesHintsAndAnErrorView) {
    std::ostringstream script;
    script << "wait 1\n";
    // Notes by Shift + digit keep the selection; the digit then enters.
    script << "tap-cell 3 3\nkey shift+1\nkey shift+2\nkey " << Digit(3, 3) << "\n";
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            if (!LeftForTheEnd(column, row) && !(column == 3 && row == 3))
                script << "tap-cell " << column << " " << row << "\nkey " << Digit(column, row) << "\n";
    script << "tap-text Check\nwait 2\ntap-text Hint\nwait 2\ntap-text Hint\nwait 2\n";
    for (int column = 0; column < 3; ++column) script << "tap-cell " << column << " 0\nkey " << Digit(column, 0) << "\n";
    script << "wait 40\ntree " << folder.File("win.json") << "\nscreenshot " << Screenshot("play-4-win.png")
           << "\ntap-text OK\nwait 3\ntree " << folder.File("after.json") << "\n";

    ASSERT_EQ(Play(script.str()), 0);
    ExpectWinWithTwoHintsAndOneErrorView(Tree("win.json"));
    // OK leads to the level list.
    bool levelList = false;
    for (const auto& entry : Tree("after.json")) levelList = levelList || entry["name"] == "LevelSelection";
    EXPECT_TRUE(levelList);
}

// The lines that solve a board of rows by arrows and digits alone, along
// the rows in a snake: the first arrow of the game selects the top-left
// cell, every digit ends the selection and the next arrow goes on from the
// cell just entered. between(column, row) gives lines to play between a
// cell's arrow and its digit.
std::string Snake(const std::vector<std::vector<int>>& rows,
                  const std::function<std::string(int, int)>& between = nullptr) {
    const int size = static_cast<int>(rows.size());
    std::ostringstream script;
    for (int row = 0; row < size; ++row) {
        const bool rightward = row % 2 == 0;
        for (int step = 0; step < size; ++step) {
            const int column = rightward ? step : size - 1 - step;
            const char* arrow = step == 0 ? (row == 0 ? "Left" : "Down") : (rightward ? "Right" : "Left");
            script << "key " << arrow << "\n" << (between ? between(column, row) : "") << "key "
                   << rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] << "\n";
        }
    }
    return script.str();
}

TEST_F(PlayThroughTest, A4x4SolvedByArrowsAndDigitsAlone) {
    std::ostringstream script;
    script << "wait 1\n" << Snake(puzzle.rows);
    script << "wait 40\ntree " << folder.File("win.json") << "\n";

    ASSERT_EQ(Play(script.str()), 0);
    const std::vector<std::string> texts = WinningTexts(Tree("win.json"));
    EXPECT_TRUE(Has(texts, "Congratulations!"));
    auto app = Relaunch();
    EXPECT_EQ(PlayerData::PuzzlesOfTypeCompleted[0], 1);
    EXPECT_FLOAT_EQ(PlayerData::AverageHintsUsedForType[0], 0.0f);
    EXPECT_FALSE(GameData::DoesSaveGameExist());
}

// A 6x6 by the keyboard alone: the same snake of arrows and digits, one
// wrong digit taken back by Backspace once the arrows have come back to its
// cell, and the winning panel's OK pressed by Tab and Enter, which opens the
// level list.
TEST_F(PlayThroughTest, A6x6SolvedByTheKeyboardAloneUpToTheLevelList) {
    const LevelOnePuzzle six = LevelOne(6);
    const auto digit = [&six](int column, int row) {
        return six.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    };
    std::ostringstream script;
    script << "wait 1\n" << Snake(six.rows, [&](int column, int row) {
        if (column != 1 || row != 0) return std::string();
        return "key " + std::to_string(digit(column, row) % 6 + 1) + "\nkey Right\nkey Left\nkey Backspace\ntree " +
               folder.File("erased.json") + "\nkey Right\nkey Left\n";
    });
    script << "wait 40\ntree " << folder.File("win.json") << "\nkey Tab\nscreenshot "
           << Screenshot("play-6-keys-win-focus.png") << "\nkey Enter\nwait 3\ntree " << folder.File("after.json")
           << "\n";

    ASSERT_EQ(Play(script.str(), "720x1280", "6"), 0);
    std::vector<std::string> numbers;
    for (const auto& entry : Tree("erased.json")) {
        const std::string path = entry["path"];
        if (path.ends_with("/NumberText/Label")) numbers.push_back(entry.value("text", ""));
    }
    ASSERT_EQ(numbers.size(), 36u);
    EXPECT_EQ(numbers[1 * 6 + 0], "") << "Backspace erased the wrong digit";
    EXPECT_EQ(numbers[0], std::to_string(digit(0, 0)));
    EXPECT_TRUE(Has(WinningTexts(Tree("win.json")), "Congratulations!"));
    bool levelList = false;
    for (const auto& entry : Tree("after.json")) levelList = levelList || entry["name"] == "LevelSelection";
    EXPECT_TRUE(levelList) << "Enter on the focused OK opened the level list";
    auto app = Relaunch();
    EXPECT_EQ(PlayerData::PuzzlesOfTypeCompleted[2], 1);
    EXPECT_FALSE(GameData::DoesSaveGameExist());
}

// The window pixel of note toggle k's centre while cell (x, y) of the first
// level is selected at 720 x 1280; the layout is the same in every run.
std::string NoteToggleAt(int x, int y, int k) {
    GameApp::Options options;
    options.size = 4;
    auto app = GameApp::StartHeadless(options);
    app->App().Frame();
    ZemraGame& game = *app->Game();
    const Engine::Vec3 cell = game.gameCamera->WorldToScreenPoint(game.FieldAt(x, y).Transform()->WorldPosition());
    Engine::Input::InjectClick({cell.x, cell.y});
    app->App().Frame();
    app->App().Frame();
    const Engine::Toggle* toggle = game.CurrentNotePad()->toggleButtons[static_cast<std::size_t>(k)].Get();
    const Engine::Rect screen = toggle->Owner().Get<Engine::RectTransform>()->ScreenRect();
    const Engine::Rect window = Engine::ScriptRunner::ScreenToWindow(screen);
    return std::to_string(static_cast<int>(window.x + window.width / 2)) + " " +
           std::to_string(static_cast<int>(window.y + window.height / 2));
}

TEST_F(PlayThroughTest, A4x4SolvedByThePadsWithNotesHintsAndAnErrorView) {
    const std::string note1 = NoteToggleAt(3, 3, 0);
    const std::string note2 = NoteToggleAt(3, 3, 1);
    std::ostringstream script;
    script << "wait 1\n";
    // Notes by the note pad's toggles, then the number by the key pad.
    script << "tap-cell 3 3\ntap " << note1 << "\ntap " << note2 << "\ntap-text " << Digit(3, 3) << "\n";
    // A wrong number erased by the key pad's eraser.
    script << "tap-cell 1 1\ntap-text " << (Digit(1, 1) % 4 + 1) << "\ntap-cell 1 1\ntap-text \u232B\n";
    script << "tree " << folder.File("edited.json") << "\n";
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            if (!LeftForTheEnd(column, row) && !(column == 3 && row == 3))
                script << "tap-cell " << column << " " << row << "\ntap-text " << Digit(column, row) << "\n";
    script << "tap-text Check\nwait 2\ntap-text Hint\nwait 2\ntap-text Hint\nwait 2\n";
    // The last cells by key: once the puzzle is won the pads are gone, and a
    // tap-text of a digit would find a counter badge under the panel.
    for (int column = 0; column < 3; ++column) script << "tap-cell " << column << " 0\nkey " << Digit(column, 0) << "\n";
    script << "wait 40\ntree " << folder.File("win.json") << "\nscreenshot " << Screenshot("play-4-pads-win.png") << "\n";

    ASSERT_EQ(Play(script.str()), 0);
    // Cell k (column-major) owns the k-th number text and note text.
    std::vector<std::string> numbers, notes;
    for (const auto& entry : Tree("edited.json")) {
        const std::string path = entry["path"];
        if (path.ends_with("/NumberText/Label")) numbers.push_back(entry.value("text", ""));
        if (path.ends_with("/NoteText/Label")) notes.push_back(entry.value("text", ""));
    }
    ASSERT_EQ(numbers.size(), 16u);
    ASSERT_EQ(notes.size(), 16u);
    EXPECT_EQ(notes[3 * 4 + 3], "12\u2022\n\u2022");
    EXPECT_EQ(numbers[3 * 4 + 3], std::to_string(Digit(3, 3)));
    EXPECT_EQ(numbers[1 * 4 + 1], "");
    ExpectWinWithTwoHintsAndOneErrorView(Tree("win.json"));
}

// The hints and the error view used before a save count on the winning
// panel of the game continued after a relaunch.
TEST_F(PlayThroughTest, HintsAndAnErrorViewUsedBeforeASaveArePenalisedWhenTheContinuedGameIsWon) {
    std::ostringstream first;
    first << "wait 1\n";
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            if (!LeftForTheEnd(column, row))
                first << "tap-cell " << column << " " << row << "\nkey " << Digit(column, row) << "\n";
    first << "tap-text Check\nwait 2\ntap-text Hint\nwait 2\ntap-text Hint\nwait 2\n"
          << "key Escape\nwait 40\ntap-text End game\nwait 20\ntap-text Yes\nwait 40\nquit\n";
    ASSERT_EQ(Play(first.str()), 0);
    Engine::Screen::Reset();
    Engine::Time::Reset();
    Engine::Input::Reset();

    std::ostringstream second;
    second << "wait 3\ntap-text Play\nwait 30\ntap-text Continue puzzle\nwait 40\n";
    // The cell the hints left empty, and the two they filled again.
    for (int column = 0; column < 3; ++column) second << "tap-cell " << column << " 0\nkey " << Digit(column, 0) << "\n";
    second << "wait 40\ntree " << folder.File("win.json") << "\n";
    ASSERT_EQ(Play(second.str(), "720x1280", ""), 0);
    ExpectWinWithTwoHintsAndOneErrorView(Tree("win.json"));
}

TEST_F(PlayThroughTest, PauseThenEndWithSaveKeepsTheBoardForContinue) {
    std::ostringstream script;
    script << "wait 1\ntap-cell 1 2\nkey " << Digit(1, 2) << "\n"
           << "tap-cell 2 1\nkey shift+3\nkey Escape\n"  // closes the pads
           << "key Escape\nwait 40\n"                   // opens the pause panel
           << "tap-text End game\nwait 20\ntap-text Yes\nwait 3\n";
    ASSERT_EQ(Play(script.str()), 0);

    auto app = Relaunch();
    ASSERT_TRUE(GameData::DoesSaveGameExist());
    GameData saved;
    ASSERT_TRUE(saved.Load());
    EXPECT_EQ(saved.Seed, puzzle.seed);
    EXPECT_EQ(saved.BoardInput[1][2], Digit(1, 2));
    EXPECT_TRUE(saved.BoardNotes[2 * 4 + 1][2]);
    EXPECT_GT(saved.TimeSinceStart.TotalSeconds(), 0.0);
}

TEST_F(PlayThroughTest, ClosingTheWindowMidGameStoresIt) {
    std::ostringstream script;
    script << "wait 1\ntap-cell 0 3\nkey " << Digit(0, 3) << "\nquit\n";
    ASSERT_EQ(Play(script.str()), 0);

    auto app = Relaunch();
    ASSERT_TRUE(GameData::DoesSaveGameExist());
    GameData saved;
    ASSERT_TRUE(saved.Load());
    EXPECT_EQ(saved.BoardInput[0][3], Digit(0, 3));
    EXPECT_EQ(saved.HintsLeft, 3);
}

}  // namespace
