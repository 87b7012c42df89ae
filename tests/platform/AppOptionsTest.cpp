#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/AppOptions.h"

using namespace Engine;

namespace {

bool Parse(std::vector<const char*> args, AppOptions& out, std::string& error,
           const AppOptions::ExtraParser& extra = nullptr) {
    args.insert(args.begin(), "zemra");
    return AppOptions::Parse(static_cast<int>(args.size()), args.data(), out, error, extra);
}

TEST(AppOptionsTest, ReadsEveryEngineOption) {
    AppOptions o;
    std::string error;
    ASSERT_TRUE(Parse({"--headless", "--frames", "3", "--screenshot", "out.png", "--window", "1280x720", "--data-dir",
                       "/tmp/d"},
                      o, error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 3);
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_EQ(o.width, 1280);
    EXPECT_EQ(o.height, 720);
    EXPECT_TRUE(o.windowGiven);
    EXPECT_EQ(o.dataDir, "/tmp/d");

    AppOptions defaults;
    ASSERT_TRUE(Parse({}, defaults, error));
    EXPECT_FALSE(defaults.headless);
    EXPECT_EQ(defaults.frames, -1);
    EXPECT_EQ(defaults.width, 720);
    EXPECT_EQ(defaults.height, 1280);
}

TEST(AppOptionsTest, RefusesBadArgumentsWithAMessage) {
    const std::vector<std::vector<const char*>> bad = {
        {"--frames"}, {"--frames", "-1"}, {"--frames", "3x"}, {"--window", "720"}, {"--window", "0x100"},
        {"--window", "axb"}, {"--screenshot"}, {"--data-dir", ""}, {"--bogus"},
    };
    for (const auto& args : bad) {
        AppOptions o;
        std::string error;
        EXPECT_FALSE(Parse(args, o, error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

TEST(AppOptionsTest, GameOptionsGoToTheExtraParser) {
    int size = 0;
    auto extra = [&](const std::vector<std::string>& args, std::size_t i, std::string& error) {
        if (args[i] != "--size") {
            return 0;
        }
        if (i + 1 >= args.size()) {
            error = "--size needs a value";
            return 0;
        }
        size = std::stoi(args[i + 1]);
        return 2;
    };
    AppOptions o;
    std::string error;
    ASSERT_TRUE(Parse({"--size", "9", "--headless"}, o, error, extra)) << error;
    EXPECT_EQ(size, 9);
    EXPECT_TRUE(o.headless);
    EXPECT_FALSE(Parse({"--size"}, o, error, extra));
    EXPECT_EQ(error, "--size needs a value");
    error.clear();
    EXPECT_FALSE(Parse({"--seed", "1"}, o, error, extra));
}

} // namespace
