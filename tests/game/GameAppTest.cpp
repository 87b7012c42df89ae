#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/data/GlobalData.h"
#include "core/data/PlayerData.h"
#include "game/GameApp.h"
#include "game/scenes/Game/ZemraGame.h"
#include "platform/TempFolder.h"
#include "platform/engine/AppOptions.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"

namespace {

class GameAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Time::Reset();
        Engine::Input::Reset();
    }
    void TearDown() override { Engine::Screen::Reset(); }

    static int Run(std::vector<const char*> args) {
        args.insert(args.begin(), "zemra");
        return GameApp::Main(static_cast<int>(args.size()), args.data());
    }
};

TEST_F(GameAppTest, SizeAndSeedOptions) {
    const struct {
        std::vector<const char*> args;
        bool ok;
        int size;
        std::optional<std::int32_t> seed;
        const char* message;
    } cases[] = {
        {{"--size", "9", "--seed", "42"}, true, 9, 42, ""},
        {{"--size", "6", "--seed", "-2147483648"}, true, 6, -2147483647 - 1, ""},
        {{"--headless", "--size", "4"}, true, 4, std::nullopt, ""},
        {{"--size", "3"}, false, 6, std::nullopt, "--size needs a board size from 4 to 9, not '3'"},
        {{"--size", "10"}, false, 6, std::nullopt, "--size needs a board size from 4 to 9, not '10'"},
        {{"--size", "6x"}, false, 6, std::nullopt, "--size needs a board size from 4 to 9, not '6x'"},
        // The tool's seed range: from 2^31 on the number wraps to the seed with its bits.
        {{"--size", "6", "--seed", "2147483648"}, true, 6, -2147483647 - 1, ""},
        {{"--size", "6", "--seed", "4294967295"}, true, 6, -1, ""},
        {{"--size", "6", "--seed", "+7"}, true, 6, 7, ""},
        {{"--seed", "4294967296"}, false, 6, std::nullopt,
         "--seed needs a whole number from -2147483648 to 4294967295, not '4294967296'"},
        {{"--seed", "-2147483649"}, false, 6, std::nullopt,
         "--seed needs a whole number from -2147483648 to 4294967295, not '-2147483649'"},
        {{"--seed", "7 "}, false, 6, std::nullopt,
         "--seed needs a whole number from -2147483648 to 4294967295, not '7 '"},
        {{"--seed"}, false, 6, std::nullopt, "--seed needs a value"},
        // Without a size the run opens the menu, where a seed has no puzzle.
        {{"--seed", "42"}, false, 6, std::nullopt, "--seed needs --size"},
        {{"--headless", "--seed", "42", "--ads"}, false, 6, std::nullopt, "--seed needs --size"},
        {{"--seed", "42", "--size", "5"}, true, 5, 42, ""},
        {{"--level", "1"}, false, 6, std::nullopt, "unknown option '--level'"},
        // Either option's value may follow an equals sign.
        {{"--size=4"}, true, 4, std::nullopt, ""},
        {{"--headless", "--size=5", "--seed=-7"}, true, 5, -7, ""},
        {{"--seed=4294967295", "--size", "6"}, true, 6, -1, ""},
        {{"--size", "8", "--seed=12"}, true, 8, 12, ""},
        {{"--size="}, false, 6, std::nullopt, "--size needs a board size from 4 to 9, not ''"},
        {{"--size=4=5"}, false, 6, std::nullopt, "--size needs a board size from 4 to 9, not '4=5'"},
        {{"--seed=42"}, false, 6, std::nullopt, "--seed needs --size"},
        {{"--seed=x", "--size=4"}, false, 6, std::nullopt,
         "--seed needs a whole number from -2147483648 to 4294967295, not 'x'"},
        {{"--sizes=4"}, false, 6, std::nullopt, "unknown option '--sizes=4'"},
    };
    for (const auto& c : cases) {
        std::vector<const char*> argv{"zemra"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        GameApp::Options options;
        Engine::AppOptions app;
        std::string error;
        const bool ok = Engine::AppOptions::Parse(static_cast<int>(argv.size()), argv.data(), app, error,
                                                  GameApp::OptionParser(options));
        EXPECT_EQ(ok, c.ok) << c.message;
        EXPECT_EQ(error, c.message);
        if (ok) {
            EXPECT_EQ(options.size, c.size);
            EXPECT_EQ(options.seed, c.seed);
        }
    }
}

TEST_F(GameAppTest, MainWritesTheScreenshotOrRefusesBadArguments) {
    TempFolder folder;
    const std::string shot = folder.File("board.png");
    EXPECT_EQ(Run({"--headless", "--frames", "2", "--window", "300x400", "--size", "5", "--seed", "7",
                   "--screenshot", shot.c_str()}),
              0);
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 1000u);
    EXPECT_EQ(Run({"--headless", "--frames", "1", "--size", "12"}), 2);
    EXPECT_EQ(Run({"--headless", "--frames", "1", "--seed", "7"}), 2);
    // Nothing of the run stays behind in the class-wide records.
    EXPECT_FALSE(static_cast<bool>(GlobalData::Resize));
    EXPECT_EQ(PlayerData::CurrentGame.Size, 0);
}

TEST_F(GameAppTest, WithoutASeedTheFirstOpenLevelIsPlayed) {
    GameApp::Options options;
    options.size = 7;
    auto app = GameApp::StartHeadless(options);
    const std::vector<int>& seeds = GlobalData::Seeds()[3];
    ASSERT_FALSE(seeds.empty());
    EXPECT_EQ(PlayerData::CurrentGame.Seed, seeds[0]);
    EXPECT_EQ(PlayerData::CurrentGame.Level, 1);
    EXPECT_EQ(PlayerData::CurrentGame.HintsLeft, 6);
    EXPECT_EQ(GlobalData::Size, 7);
    app->App().Frame();
    ASSERT_NE(app->Game(), nullptr);
    EXPECT_EQ(app->Game()->size, 7);
    EXPECT_EQ(app->Game()->seed, seeds[0]);
}

TEST_F(GameAppTest, ADataFolderKeepsThePlayerBetweenRuns) {
    TempFolder folder;
    GameApp::Options options;
    options.size = 4;
    options.seed = 11;
    std::string id;
    {
        auto app = GameApp::StartHeadless(options, folder.Path());
        app->App().Frame();
        EXPECT_EQ(PlayerData::AppStartCount, 1);
        id = PlayerData::ID;
    }
    EXPECT_TRUE(std::filesystem::exists(folder.File("prefs.sqlite")));
    EXPECT_EQ(PlayerData::AppStartCount, 0);  // back to first-use values
    {
        auto app = GameApp::StartHeadless(options, folder.Path());
        EXPECT_EQ(PlayerData::AppStartCount, 2);
        EXPECT_EQ(PlayerData::ID, id);
    }
}

TEST_F(GameAppTest, HeadlessWithoutAFolderKeepsNothing) {
    GameApp::Options options;
    options.size = 4;
    { GameApp::StartHeadless(options)->App().Frame(); }
    auto app = GameApp::StartHeadless(options);
    EXPECT_EQ(PlayerData::AppStartCount, 1);
}

}  // namespace
