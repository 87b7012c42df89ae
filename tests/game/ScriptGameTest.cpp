// The game played through a script: tap-cell finds the board's cells where
// the layout put them, and a scripted run writes its pictures and trees.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "game/GameApp.h"
#include "platform/TempFolder.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ScriptRunner.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace {

class ScriptGameTest : public ::testing::Test {
protected:
    // Time and input are static and shared by the games run in this process, so each test starts
    // them afresh.
    void SetUp() override {
        Engine::Time::Reset();
        Engine::Input::Reset();
    }
    void TearDown() override { Engine::Screen::Reset(); }

    // Runs the game on a 4x4 board with seed 1 and returns its exit code. The argument list holds
    // bare pointers, so path, and the strings behind extra, must live until Main returns.
    int Run(const std::string& script, std::vector<const char*> extra = {}) {
        folder.Write("s.txt", script);
        const std::string path = folder.File("s.txt");
        std::vector<const char*> args = {"zemra", "--headless", "--size", "4", "--seed", "1", "--script", path.c_str()};
        args.insert(args.end(), extra.begin(), extra.end());
        return GameApp::Main(static_cast<int>(args.size()), args.data());
    }

    // Returns a copy of the first entry with exactly this path, or a JSON null when there is none,
    // so callers can test is_object().
    static nlohmann::json Entry(const nlohmann::json& tree, const std::string& path) {
        for (const auto& entry : tree) {
            if (entry["path"] == path) return entry;
        }
        return nullptr;
    }

    TempFolder folder;
};

TEST_F(ScriptGameTest, TapCellLandsOnTheBoardInItsCornerForEveryWindowShape) {
    for (auto [width, height] : {std::pair{720, 1280}, std::pair{1280, 720}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        GameApp::Options options;
        options.size = 4;
        options.seed = 1;
        options.width = width;
        options.height = height;
        auto game = GameApp::StartHeadless(options);
        game->App().Frame();
        game->App().Frame();

        const auto tree = nlohmann::json::parse(Engine::ScriptRunner::TreeJson(game->App().GetWorld()));
        const auto board = Entry(tree, "Board/BoardBackdrop");
        ASSERT_TRUE(board.is_object());
        // A rect is left, top, width, height with y growing downwards, so right and bottom come
        // from adding the sizes.
        const float left = board["rect"][0], top = board["rect"][1];
        const float right = left + float(board["rect"][2]), bottom = top + float(board["rect"][3]);
        const float midX = (left + right) / 2, midY = (top + bottom) / 2;

        // The locator is a callable that can be empty, so it is checked before the first call.
        const auto& locate = Engine::ScriptRunner::CellLocator();
        ASSERT_TRUE(locate);
        // Screen points are bottom-left based; the tree's rects top-left.
        auto windowPoint = [&](int column, int row) {
            // An EXPECT is used because gtest's ASSERT macros cannot return from a lambda that
            // yields a value. A cell not found gives (-1, -1), and the checks go on. Otherwise y
            // is flipped: on a screen 1280 high, 1000 from the bottom becomes 280 from the top.
            auto p = locate(column, row);
            EXPECT_TRUE(p.has_value()) << column << "," << row;
            return p ? Engine::Vec2{p->x, Engine::Screen::Height() - p->y} : Engine::Vec2{-1, -1};
        };
        // Opposite corner cells must fall in opposite quarters of the backdrop, which a mirrored
        // or swapped axis would break.
        const Engine::Vec2 first = windowPoint(0, 0);
        EXPECT_GT(first.x, left);
        EXPECT_LT(first.x, midX);
        EXPECT_GT(first.y, top);
        EXPECT_LT(first.y, midY);
        const Engine::Vec2 last = windowPoint(3, 3);
        EXPECT_GT(last.x, midX);
        EXPECT_LT(last.x, right);
        EXPECT_GT(last.y, midY);
        EXPECT_LT(last.y, bottom);
        // Columns run to the right, rows down.
        const Engine::Vec2 topRight = windowPoint(3, 0);
        EXPECT_NEAR(topRight.x, last.x, 0.5);
        EXPECT_NEAR(topRight.y, first.y, 0.5);
        const Engine::Vec2 bottomLeft = windowPoint(0, 3);
        EXPECT_NEAR(bottomLeft.x, first.x, 0.5);
        EXPECT_NEAR(bottomLeft.y, last.y, 0.5);

        // Columns and rows run from 0 to 3, so these four pairs step just past each edge, and the
        // locator must give no point for them.
        for (auto [column, row] : {std::pair{4, 0}, std::pair{0, 4}, std::pair{-1, 0}, std::pair{0, -1}}) {
            EXPECT_FALSE(locate(column, row).has_value()) << column << "," << row;
        }
    }
}

TEST_F(ScriptGameTest, AScriptedRunTapsCellsAndWritesAPictureAndTheTree) {
    const std::string shot = folder.File("board.png");
    const std::string tree = folder.File("tree.json");
    // An ASSERT, since the checks below read the files this run writes.
    ASSERT_EQ(Run("# the board exists once the first frame has run\n"
                  "wait 1\n"
                  "tap-cell 0 0\n"
                  "tap-cell 3 3\n"
                  "screenshot " + shot + "\n"
                  "tree " + tree + "\n"),
              0);
    // The first four bytes of the PNG signature show the file's format without decoding the
    // picture.
    EXPECT_EQ(folder.Read("board.png").substr(0, 4), "\x89PNG");
    const auto json = nlohmann::json::parse(folder.Read("tree.json"));
    EXPECT_TRUE(Entry(json, "GameController").is_object());
    // If the backdrop had no entry, get<bool> would throw on the null value and the test would
    // fail there.
    EXPECT_TRUE(Entry(json, "Board/BoardBackdrop")["shown"].get<bool>());

    // Column 4 is one past the last of a 4x4 board, so the run ends with code 1. The message
    // counts script lines from 1, and the tap stands on the second. The capture has to begin
    // before the run to hold its message.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run("wait 1\ntap-cell 4 0\n"), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("line 2: tap-cell finds no board cell shown at column 4, row 0"),
              std::string::npos);
}

} // namespace
