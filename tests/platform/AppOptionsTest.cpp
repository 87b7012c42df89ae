/*
 * Checks how command-line words become engine options: values, defaults, limits, error messages
 * and the help text. The tests go through one helper that puts the program name in front and
 * passes on an optional parser for the game's own options. Success is read from the returned bool
 * and the filled options, failure from the bool and the error text. The parser's contract is
 * covered from both sides: how many words it says it used, and which words it gets to see.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/AppOptions.h"

using namespace Engine;

namespace {

bool Parse(std::vector<const char*> args, AppOptions& out, std::string& error,
           const AppOptions::ExtraParser& extra = nullptr) {
    // The first word of an argument list is the program's name, so it is put in front here. The
    // list was taken by value, which leaves the caller's own unchanged.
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
    // A count of -1 marks that no number of frames was given. It cannot be asked for, as "--frames
    // -1" is refused below.
    EXPECT_EQ(defaults.frames, -1);
    EXPECT_EQ(defaults.width, 720);
    EXPECT_EQ(defaults.height, 1280);
}

// The window is held to frames of at most 256 MiB, 4 bytes a pixel.
TEST(AppOptionsTest, AWindowWhoseFrameTakesMoreThan256MiBIsRefused) {
    // 8192 x 8192 x 4 bytes are exactly 256 MiB and still allowed. One column more is about 256.03
    // MiB, which the message rounds up to 257. The long, thin 16x16384 needs 1 MiB, so a long side
    // alone is no reason to refuse.
    const struct {
        const char* window;
        const char* error;  // empty: taken
    } cases[] = {
        {"8192x8192", ""},
        {"16384x4096", ""},
        {"16x16384", ""},
        {"8193x8192", "--window 8193x8192: a frame of 8193 x 8192 pixels needs 257 MiB, more than the 256 MiB a frame "
                      "may take"},
        {"16384x16384", "--window 16384x16384: a frame of 16384 x 16384 pixels needs 1024 MiB, more than the 256 MiB "
                        "a frame may take"},
    };
    for (const auto& c : cases) {
        AppOptions o;
        std::string error;
        // An empty expected message means that parsing must succeed. The message is then checked
        // as well, so success must leave it empty.
        EXPECT_EQ(Parse({"--window", c.window}, o, error), *c.error == '\0') << c.window;
        EXPECT_EQ(error, c.error);
    }
}

TEST(AppOptionsTest, RefusesBadArgumentsWithAMessage) {
    // Covers values that are missing, empty, negative, zero, followed by stray characters or not
    // numbers, and an unknown option. Each gets fresh options and an empty message, so one case
    // cannot hide another.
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
    // Returns how many words it used, starting at index i. Zero means the option was not taken,
    // and parsing fails, whether or not a message was set.
    auto extra = [&](const std::vector<std::string>& args, std::size_t i, std::string& error) {
        if (args[i] != "--size") {
            return 0;
        }
        // Must come before the next word is read, because a lone "--size" at the end has nothing
        // after it.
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

TEST(AppOptionsTest, TheGameGetsTheWordsTheEngineLeavesInTheirOrder) {
    std::vector<std::string> seen;
    std::vector<std::size_t> asked;
    auto extra = [&](const std::vector<std::string>& args, std::size_t i, std::string&) {
        seen = args;
        asked.push_back(i);
        // "--ads" stands alone and uses one word, the other game options two. The parser moves on
        // by this amount.
        return args[i] == "--ads" ? 1 : 2;
    };
    AppOptions o;
    std::string error;
    ASSERT_TRUE(Parse({"--size", "9", "--headless", "--seed", "-5", "--frames", "2", "--ads"}, o, error, extra))
        << error;
    EXPECT_EQ(seen, (std::vector<std::string>{"--size", "9", "--seed", "-5", "--ads"}));
    // Indices count in the list without the engine's words: "--size 9" at 0, "--seed -5" at 2,
    // "--ads" at 4. The "-5" is never offered as an option, since it was used up as a value.
    EXPECT_EQ(asked, (std::vector<std::size_t>{0, 2, 4}));
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 2);
}

TEST(AppOptionsTest, ValuesMayFollowAnEqualsSignAndTheLastOneCounts) {
    // The last case mixes both spellings. Its frame count stays at -1 because that option is not
    // given.
    const struct {
        std::vector<const char*> args;
        int frames;
        const char* dataDir;
    } cases[] = {
        {{"--frames=3"}, 3, ""},
        {{"--frames", "2", "--frames", "4"}, 4, ""},
        {{"--data-dir=/tmp/a", "--data-dir", "/tmp/b"}, -1, "/tmp/b"},
    };
    for (const auto& c : cases) {
        AppOptions o;
        std::string error;
        ASSERT_TRUE(Parse(c.args, o, error)) << c.args[0] << ": " << error;
        EXPECT_EQ(o.frames, c.frames) << c.args[0];
        EXPECT_EQ(o.dataDir, c.dataDir) << c.args[0];
    }
    AppOptions o;
    std::string error;
    EXPECT_FALSE(Parse({"--frames=0"}, o, error));
    EXPECT_EQ(error, "--frames needs a whole number of frames from 1, not '0'");
}

TEST(AppOptionsTest, HelpDescribesEveryOptionOfTheUsage) {
    const std::string help = AppOptions::Help();
    for (const char* option : {"--headless", "--frames N", "--screenshot FILE", "--window WxH", "--data-dir DIR",
                               "--script FILE", "--help", "--version"}) {
        const std::string name = option;
        // Cuts off the value's name. Without a blank the search gives npos and the whole text is
        // kept, as for "--headless".
        const std::string flag = name.substr(0, name.find(' '));
        EXPECT_NE(AppOptions::Usage().find(flag), std::string::npos) << flag;
        // The option, its value's name, then its description on the same line.
        const std::size_t at = help.find(name + "  ");
        ASSERT_NE(at, std::string::npos) << name << " in\n" << help;
        const std::size_t end = help.find('\n', at);
        // The first character after the name that is no blank must come before the line's end, or
        // the description is empty.
        EXPECT_NE(help.find_first_not_of(' ', at + name.size()), end) << name;
    }
}

} // namespace
