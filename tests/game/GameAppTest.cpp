/*
 * Runs the game app as a whole, through its command line entry and through StartHeadless, and
 * checks the options, exit statuses, choice of level, kept player data and the lock on the data
 * folder. Everything runs in this process apart from one forked holder, so the class-wide
 * PlayerData and GlobalData show what a run has set and, after it ends, that it has put them back.
 * An app lives until its block or test ends, and a second start on the same folder has to wait for
 * that.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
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
#include "platform/store/FolderLock.h"

namespace {

class GameAppTest : public ::testing::Test {
protected:
    // Time, input and screen are class-wide and outlive an app, so each test clears them to keep
    // the last one's state out.
    void SetUp() override {
        Engine::Time::Reset();
        Engine::Input::Reset();
    }
    void TearDown() override { Engine::Screen::Reset(); }

    // Puts the program name in front, as a real argument list has it, and returns the exit status.
    // The list is taken by value because it is changed.
    static int Run(std::vector<const char*> args) {
        args.insert(args.begin(), "zemra");
        return GameApp::Main(static_cast<int>(args.size()), args.data());
    }
};

TEST_F(GameAppTest, SizeAndSeedOptions) {
    // Rows with ok false are compared by message alone; their size and seed are not read. A seed
    // from 2^31 on loses 2^32: 2147483648 becomes -2147483648 and 4294967295 becomes -1. The
    // lowest seed is written -2147483647 - 1 because 2147483648 does not fit an int.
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
        // New for each case, since parsing writes into it and a size left from one row would spoil
        // the next.
        GameApp::Options options;
        Engine::AppOptions app;
        std::string error;
        // The game's options are handled by a parser that fills options. A seed before its size is
        // accepted, so the check that a seed needs a size can only fall after all arguments are
        // read.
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
    // Rules out an empty or cut-off file, which would pass the check that it exists.
    EXPECT_GT(std::filesystem::file_size(shot), 1000u);
    // Bad arguments end with 2, apart from the 1 that a data folder in use gives.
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
    // The seed lists start at the smallest board size, 4, so size 7 has index 7 - 4 = 3.
    const std::vector<int>& seeds = GlobalData::Seeds()[3];
    ASSERT_FALSE(seeds.empty());
    EXPECT_EQ(PlayerData::CurrentGame.Seed, seeds[0]);
    EXPECT_EQ(PlayerData::CurrentGame.Level, 1);
    EXPECT_EQ(PlayerData::CurrentGame.HintsLeft, 6);
    EXPECT_EQ(GlobalData::Size, 7);
    // StartHeadless has filled the records already. The game object is read only after a first
    // frame has run.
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
        // The app ends with this block, which frees the folder for the second start and resets the
        // records. That is why the id is copied out first.
        auto app = GameApp::StartHeadless(options, folder.Path());
        app->App().Frame();
        EXPECT_EQ(PlayerData::AppStartCount, 1);
        id = PlayerData::ID;
    }
    EXPECT_TRUE(std::filesystem::exists(folder.File("prefs.sqlite")));
    EXPECT_EQ(PlayerData::AppStartCount, 0);  // back to first-use values
    {
        auto app = GameApp::StartHeadless(options, folder.Path());
        // The count is already 2 before any frame, so the start itself reads the store and adds to
        // it.
        EXPECT_EQ(PlayerData::AppStartCount, 2);
        EXPECT_EQ(PlayerData::ID, id);
    }
}

TEST_F(GameAppTest, HeadlessWithoutAFolderKeepsNothing) {
    GameApp::Options options;
    options.size = 4;
    { GameApp::StartHeadless(options)->App().Frame(); }
    // The run before this one also counted 1. A second 1 instead of a 2 shows that nothing was
    // kept.
    auto app = GameApp::StartHeadless(options);
    EXPECT_EQ(PlayerData::AppStartCount, 1);
}

// The game is the one writer of its data folder: a second one on the folder
// says so in one line and ends with status 1 without touching the store,
// whoever holds the folder, and once the holder lets go a game runs there.
TEST_F(GameAppTest, ASecondGameOnTheDataFolderSaysSoAndEnds) {
    const struct {
        const char* holder;
        // Holds the folder until the returned release is called.
        std::function<std::function<void()>(const std::string& folder)> hold;
    } cases[] = {
        {"the folder's lock",
         [](const std::string& folder) -> std::function<void()> {
             std::string error;
             // Shared because std::function needs a callable that can be copied, and the release
             // has to keep the lock alive until it is called.
             std::shared_ptr<FolderLock> lock = FolderLock::OpenForWriting(folder, error);
             EXPECT_TRUE(lock && lock->TakeRun(error) == FolderLock::Outcome::Taken) << error;
             return [lock]() mutable { lock.reset(); };
         }},
        {"a game in another process",
         [](const std::string& folder) -> std::function<void()> {
             // Two pipes keep the processes in step: ready tells the test that the child's game is
             // running, and finish tells the child to end.
             int ready[2];
             int finish[2];
             EXPECT_EQ(pipe(ready), 0);
             EXPECT_EQ(pipe(finish), 0);
             pid_t child = fork();
             if (child == 0) {
                 // The child's own copy of the write end must go. While it stayed open, the read
                 // below would never see the end of the pipe.
                 close(finish[1]);
                 GameApp::Options options;
                 options.size = 4;
                 auto game = GameApp::StartHeadless(options, folder);
                 game->App().Frame();
                 char started = 'y';
                 char end = 0;
                 // Reports in after the first frame, then blocks until the parent closes finish,
                 // which makes read return 0. _exit leaves at once, so the child runs neither the
                 // remaining tests nor the exit handlers copied from the parent.
                 if (write(ready[1], &started, 1) != 1 || read(finish[0], &end, 1) < 0) _exit(1);
                 _exit(0);
             }
             // With the parent's write end closed, a child that dies early makes the read below
             // return 0 and fail the check instead of hanging.
             close(ready[1]);
             close(finish[0]);
             char started = 0;
             EXPECT_EQ(read(ready[0], &started, 1), 1);
             close(ready[0]);
             // Copies the descriptor, as the array is gone by the time the release runs.
             return [child, end = finish[1]] {
                 close(end);
                 int status = -1;
                 // Waits until the child has really ended. Without this the next run could still
                 // find the folder held.
                 waitpid(child, &status, 0);
                 EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
             };
         }},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        auto release = c.hold(folder.Path());
        // Whether the store exists by now depends on the holder, so the refused run is checked
        // against this and not against a fixed answer.
        const bool storeBefore = std::filesystem::exists(folder.File("prefs.sqlite"));
        // Only the refused run is captured, so its output can be compared whole: one line and
        // nothing else.
        testing::internal::CaptureStderr();
        const int second = Run({"--headless", "--frames", "1", "--size", "5", "--data-dir", folder.Path().c_str()});
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(second, 1) << c.holder;
        EXPECT_EQ(said, "Another Zemra is using the data folder " + folder.Path() + ".\n") << c.holder;
        EXPECT_EQ(std::filesystem::exists(folder.File("prefs.sqlite")), storeBefore) << c.holder;
        release();
        EXPECT_EQ(Run({"--headless", "--frames", "1", "--size", "5", "--data-dir", folder.Path().c_str()}), 0)
            << c.holder;
        EXPECT_TRUE(std::filesystem::exists(folder.File("prefs.sqlite"))) << c.holder;
        // The run let go of the folder at its end.
        std::string error;
        // Run has returned, but this process lives on, so a lock that was not released would still
        // show here. This one goes at the end of the round, before the folder declared above it.
        auto after = FolderLock::OpenForWriting(folder.Path(), error);
        EXPECT_TRUE(after && after->TakeRun(error) == FolderLock::Outcome::Taken) << c.holder << error;
    }
}

}  // namespace
