/*
 * Runs DataFolder::Resolve against real folders under a TempFolder, with ZEMRA_DATA_DIR,
 * XDG_DATA_HOME and HOME controlled through ScopedEnv. The checks cover which source names the
 * folder, that the folder is then created, and what comes back on failure: an empty string, with
 * the reason in the error argument. Each ScopedEnv has to stay in scope across the Resolve calls
 * that depend on it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <SDL.h>

#include "ScopedEnv.h"
#include "TempFolder.h"
#include "platform/store/DataFolder.h"


TEST(DataFolderTest, ArgumentBeatsEnvironmentBeatsThePreferencePath) {
    TempFolder temp;
    const std::string fromArgument = temp.File("arg/deeper");
    const std::string fromEnvironment = temp.File("env");
    // Set for the whole test, so the first two results also show that it loses to the argument and
    // to ZEMRA_DATA_DIR.
    ScopedEnv xdg("XDG_DATA_HOME", temp.File("xdg").c_str());
    std::string error;
    {
        ScopedEnv env("ZEMRA_DATA_DIR", fromEnvironment.c_str());
        EXPECT_EQ(DataFolder::Resolve(fromArgument, error), fromArgument);
        EXPECT_TRUE(std::filesystem::is_directory(fromArgument));
        // An empty argument counts as no choice, so the variable decides.
        EXPECT_EQ(DataFolder::Resolve("", error), fromEnvironment);
        EXPECT_TRUE(std::filesystem::is_directory(fromEnvironment));
    }
    ScopedEnv env("ZEMRA_DATA_DIR", nullptr);
    EXPECT_EQ(DataFolder::Resolve("", error), temp.File("xdg/Zemra")) << error;
    EXPECT_TRUE(std::filesystem::is_directory(temp.File("xdg/Zemra")));
}

TEST(DataFolderTest, AFileInTheWayIsAnError) {
    TempFolder temp;
    temp.Write("plain", "x");
    std::string error;
    EXPECT_EQ(DataFolder::Resolve(temp.File("plain"), error), "");
    EXPECT_NE(error.find(temp.File("plain")), std::string::npos);
}

// The per-user folder is where SDL's preference folder for the program was
// (the game used it before the store stopped loading SDL), so players keep
// their data; a reading run makes no folder.
TEST(DataFolderTest, ThePerUserFolderFollowsTheXdgRules) {
    TempFolder temp;
    ScopedEnv noChoice("ZEMRA_DATA_DIR", nullptr);
    ScopedEnv home("HOME", temp.File("home").c_str());
    const std::string fromHome = temp.File("home/.local/share/Zemra");
    const std::string xdgHome = temp.File("xdg");
    const struct {
        const char* xdg;
        std::string expected;
    } cases[] = {
        {nullptr, fromHome},
        {"", fromHome},                 // empty and relative values are not used
        {"relative/data", fromHome},
        {xdgHome.c_str(), xdgHome + "/Zemra"},
    };
    for (const auto& c : cases) {
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        std::error_code ec;
        // The first three cases share one folder, which the case before has created; it must be
        // gone for the check that nothing is made.
        std::filesystem::remove_all(c.expected, ec);
        std::string error;
        EXPECT_EQ(DataFolder::Resolve("", error, false), "") << c.expected;
        EXPECT_EQ(error, "cannot use the data folder " + c.expected + ": No such file or directory");
        EXPECT_FALSE(std::filesystem::exists(c.expected));

        EXPECT_EQ(DataFolder::Resolve("", error), c.expected) << error;
        const auto perms = std::filesystem::status(c.expected).permissions();
        // Owner bits only (0700): group and others get no access.
        EXPECT_EQ(perms & std::filesystem::perms::all, std::filesystem::perms::owner_all) << c.expected;
        // Only the absolute value is compared with SDL, whose path ends in a slash and must be
        // released with SDL_free.
        if (c.xdg && *c.xdg == '/') {
            char* sdl = SDL_GetPrefPath("", "Zemra");
            ASSERT_NE(sdl, nullptr);
            EXPECT_EQ(std::string(sdl), c.expected + "/");
            SDL_free(sdl);
        }
    }
    ScopedEnv noXdg("XDG_DATA_HOME", nullptr);
    ScopedEnv noHome("HOME", nullptr);
    std::string error;
    EXPECT_EQ(DataFolder::Resolve("", error), "");
    EXPECT_NE(error.find("neither XDG_DATA_HOME nor HOME"), std::string::npos) << error;
}
