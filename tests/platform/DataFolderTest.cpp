#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "platform/store/DataFolder.h"

namespace {
// Sets an environment variable for one test and restores it afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) previous = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (previous)
            setenv(name, previous->c_str(), 1);
        else
            unsetenv(name);
    }

private:
    const char* name;
    std::optional<std::string> previous;
};
}  // namespace

TEST(DataFolderTest, ArgumentForms) {
    struct Case {
        std::vector<const char*> argv;
        bool found;
        const char* value;
    } cases[] = {
        {{"zemra"}, false, ""},
        {{"zemra", "--data-dir", "/tmp/a"}, true, "/tmp/a"},
        {{"zemra", "--data-dir=/tmp/b", "--other"}, true, "/tmp/b"},
        {{"zemra", "--data-dir", "/tmp/a", "--data-dir=/tmp/c"}, true, "/tmp/c"},
        {{"zemra", "--data-dir"}, true, ""},
        {{"zemra", "--data-directory", "/tmp/a"}, false, ""},
    };
    for (const auto& c : cases) {
        bool found = !c.found;
        EXPECT_EQ(DataFolder::FromArguments(static_cast<int>(c.argv.size()), c.argv.data(), &found), c.value);
        EXPECT_EQ(found, c.found);
    }
}

TEST(DataFolderTest, ArgumentBeatsEnvironmentBeatsThePreferencePath) {
    TempFolder temp;
    const std::string fromArgument = temp.File("arg/deeper");
    const std::string fromEnvironment = temp.File("env");
    ScopedEnv xdg("XDG_DATA_HOME", temp.File("xdg").c_str());
    std::string error;
    {
        ScopedEnv env("ZEMRA_DATA_DIR", fromEnvironment.c_str());
        EXPECT_EQ(DataFolder::Resolve(fromArgument, error), fromArgument);
        EXPECT_TRUE(std::filesystem::is_directory(fromArgument));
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
