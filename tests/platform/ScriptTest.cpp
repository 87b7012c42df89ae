// Scripted input: reading a script, the frames its lines take, tap-text and
// tap-cell, the tree dump, the error exits, and the application's quit and
// pause call-ins (also from a minimised or hidden window, and hide and show).
#include <gtest/gtest.h>

#include <SDL.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "platform/TempFolder.h"
#include "platform/engine/AppOptions.h"
#include "platform/engine/Application.h"
#include "platform/engine/Button.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/Image.h"
#include "platform/engine/Input.h"
#include "platform/engine/Picture.h"
#include "platform/engine/RectMask.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Script.h"
#include "platform/engine/ScriptRunner.h"
#include "platform/engine/Text.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/engine/WorldText.h"

using namespace Engine;

namespace {

// ---- Reading ---------------------------------------------------------------

TEST(ScriptParseTest, ReadsEveryCommandAndSkipsBlankAndCommentLines) {
    // The forms a reader must accept are mixed in here: a CRLF ending, blanks around a line, an
    // indented comment and a last line without a newline. Of the 17 lines, the two comments and
    // the blank one give no entry, which leaves 14.
    const std::string text =
        "# a comment\n"
        "\n"
        "wait 3\n"
        "tap 10 20\r\n"
        "  touch 0 16383  \n"
        "tap-cell 2 -1\n"
        "tap-text New  game\n"
        "key 7\n"
        "key shift+Delete\n"
        "\t# indented comment\n"
        "key Escape\n"
        "resize 640 480\n"
        "screenshot out dir/a.png\n"
        "tree t.json\n"
        "quit\n"
        "hide\n"
        "show";
    Script script;
    std::string error;
    ASSERT_TRUE(Script::Parse(text, "s.txt", script, error)) << error;
    using C = Script::Command;
    // What a command does not use is expected at its default: 0 for the numbers, an empty text,
    // Key::Count for no key and no shift. A value left over from a neighbouring line would show up
    // here.
    struct Expected {
        C command;
        int number, first, second;
        std::string text;
        Key key;
        bool shift;
    };
    const Expected expected[] = {
        {C::Wait, 3, 3, 0, "", Key::Count, false},
        {C::Tap, 4, 10, 20, "", Key::Count, false},
        {C::Touch, 5, 0, 16383, "", Key::Count, false},
        {C::TapCell, 6, 2, -1, "", Key::Count, false},
        {C::TapText, 7, 0, 0, "New  game", Key::Count, false},
        {C::Key, 8, 0, 0, "", Key::Alpha7, false},
        {C::Key, 9, 0, 0, "", Key::Delete, true},
        {C::Key, 11, 0, 0, "", Key::Escape, false},
        {C::Resize, 12, 640, 480, "", Key::Count, false},
        {C::Screenshot, 13, 0, 0, "out dir/a.png", Key::Count, false},
        {C::Tree, 14, 0, 0, "t.json", Key::Count, false},
        {C::Quit, 15, 0, 0, "", Key::Count, false},
        {C::Hide, 16, 0, 0, "", Key::Count, false},
        {C::Show, 17, 0, 0, "", Key::Count, false},
    };
    // This has to stop the test on a mismatch, as the loop indexes both lists by the same i.
    ASSERT_EQ(script.Lines().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const Script::Line& line = script.Lines()[i];
        const Expected& e = expected[i];
        SCOPED_TRACE("line " + std::to_string(e.number));
        EXPECT_EQ(line.command, e.command);
        EXPECT_EQ(line.number, e.number);
        EXPECT_EQ(line.first, e.first);
        EXPECT_EQ(line.second, e.second);
        EXPECT_EQ(line.text, e.text);
        EXPECT_EQ(line.key, e.key);
        EXPECT_EQ(line.shift, e.shift);
    }
}

TEST(ScriptParseTest, ABadLineFailsTheWholeScriptNamingItsNumber) {
    // The reasons quote what follows the command, or the command itself when it is unknown. The
    // frame limit counts four bytes a pixel: 8192 x 8192 is exactly 256 MiB, so 8193 x 8192 is
    // just over and shows as 257 because the figure is rounded up. 16384 x 16384 passes the side
    // limit of 16384 but would take 1024 MiB.
    const struct {
        const char* line;
        const char* reason;
    } cases[] = {
        {"jump 1 2", "unknown command 'jump'"},
        {"Wait 1", "unknown command 'Wait'"},
        {"wait", "wait needs a whole number of frames from 1, not ''"},
        {"wait 0", "wait needs a whole number of frames from 1, not '0'"},
        {"wait 2x", "wait needs a whole number of frames from 1, not '2x'"},
        {"wait 1 2", "wait needs a whole number of frames from 1, not '1 2'"},
        {"tap 10", "tap needs X Y in window pixels, not '10'"},
        {"tap -1 5", "tap needs X Y in window pixels, not '-1 5'"},
        {"tap 1 2 3", "tap needs X Y in window pixels, not '1 2 3'"},
        {"touch 1.5 2", "touch needs X Y in window pixels, not '1.5 2'"},
        {"tap-cell 1", "tap-cell needs a column and a row, not '1'"},
        {"tap-cell a b", "tap-cell needs a column and a row, not 'a b'"},
        {"tap-text", "tap-text needs a text"},
        {"tap-text   ", "tap-text needs a text"},
        {"key", "key needs 0-9, Escape, Delete, Backspace, Up, Down, Left, Right, Enter, Space or Tab, "
         "optionally after shift+, not ''"},
        {"key 10", "key needs 0-9, Escape, Delete, Backspace, Up, Down, Left, Right, Enter, Space or Tab, "
         "optionally after shift+, not '10'"},
        {"key escape", "key needs 0-9, Escape, Delete, Backspace, Up, Down, Left, Right, Enter, Space or Tab, "
         "optionally after shift+, not 'escape'"},
        {"key shift+", "key needs 0-9, Escape, Delete, Backspace, Up, Down, Left, Right, Enter, Space or Tab, "
         "optionally after shift+, not 'shift+'"},
        {"key Return", "key needs 0-9, Escape, Delete, Backspace, Up, Down, Left, Right, Enter, Space or Tab, "
         "optionally after shift+, not 'Return'"},
        {"key 1 2", "key needs 0-9, Escape, Delete, Backspace, Up, Down, Left, Right, Enter, Space or Tab, "
         "optionally after shift+, not '1 2'"},
        {"key up", "key needs 0-9, Escape, Delete, Backspace, Up, Down, Left, Right, Enter, Space or Tab, "
         "optionally after shift+, not 'up'"},
        {"key shift+Arrow", "key needs 0-9, Escape, Delete, Backspace, Up, Down, Left, Right, Enter, Space or Tab, "
         "optionally after shift+, not 'shift+Arrow'"},
        {"resize 15 100", "resize needs a width and a height in pixels (16 to 16384), not '15 100'"},
        {"resize 100", "resize needs a width and a height in pixels (16 to 16384), not '100'"},
        {"screenshot", "screenshot needs a file name"},
        {"tree", "tree needs a file name"},
        {"quit now", "quit takes nothing after it, not 'now'"},
        {"hide 1", "hide takes nothing after it, not '1'"},
        {"show window", "show takes nothing after it, not 'window'"},
        {"Hide", "unknown command 'Hide'"},
        // A frame of more than 256 MiB, and pictures of other formats.
        {"resize 16384 16384",
         "resize 16384 16384: a frame of 16384 x 16384 pixels needs 1024 MiB, more than the 256 MiB a frame may take"},
        {"resize 8193 8192",
         "resize 8193 8192: a frame of 8193 x 8192 pixels needs 257 MiB, more than the 256 MiB a frame may take"},
        {"screenshot a.bmp", "screenshot writes .png or .jpg (.jpeg) files, not 'a.bmp'"},
        {"screenshot shots.png/a", "screenshot writes .png or .jpg (.jpeg) files, not 'shots.png/a'"},
        {"screenshot /dev/null", "screenshot writes .png or .jpg (.jpeg) files, not '/dev/null'"},
        // The line shows at most 80 bytes, control bytes escaped, never cut
        // inside a character.
        {"wait 1\x01\x1b", "wait needs a whole number of frames from 1, not '1\\x01\\x1b'"},
        {"wait 1\x7f" "2", "wait needs a whole number of frames from 1, not '1\\x7f2'"},
        {"jump\x02", "unknown command 'jump\\x02'"},
    };
    // Both sides of the 80-byte cut. Eighty nines are shown whole, though refused as a number, and
    // the 81st brings the dots. With 79 letters and a two-byte character the cut at 80 would fall
    // inside the character, so the text ends after 79.
    const std::string eighty(80, '9');
    const std::string seventyNine(79, 'a');
    const struct {
        std::string line;
        std::string reason;
    } longCases[] = {
        {"wait " + eighty, "wait needs a whole number of frames from 1, not '" + eighty + "'"},
        {"wait " + eighty + "9", "wait needs a whole number of frames from 1, not '" + eighty + "...'"},
        {"wait " + seventyNine + "\xc3\xa9", "wait needs a whole number of frames from 1, not '" + seventyNine + "...'"},
        {"tap " + std::string(4000, '1'), "tap needs X Y in window pixels, not '" + std::string(80, '1') + "...'"},
        {std::string(200, 'x'), "unknown command '" + std::string(80, 'x') + "...'"},
    };
    for (const auto& c : longCases) {
        Script script;
        std::string error;
        // The bad line is the fourth, after a wait, a comment and a blank line, and all three
        // count towards the number in the message.
        EXPECT_FALSE(Script::Parse("wait 1\n# note\n\n" + c.line + "\n", "in.txt", script, error));
        EXPECT_EQ(error, "script in.txt line 4: " + c.reason);
    }
    for (const auto& c : cases) {
        // Good lines and a comment before it, so the number counts them all.
        const std::string text = "wait 1\n# note\n\n" + std::string(c.line) + "\nwait 1\n";
        Script script;
        std::string error;
        EXPECT_FALSE(Script::Parse(text, "in.txt", script, error)) << c.line;
        EXPECT_EQ(error, std::string("script in.txt line 4: ") + c.reason);
    }
}

TEST(ScriptParseTest, LongLinesAndAByteOrderMarkAreRefused) {
    // Two bytes of "# " and 4094 more make exactly 4096, the longest line that is read. Being a
    // comment does not exempt a line from the limit: one more x is refused, and so is a carriage
    // return, which counts as the 4097th byte.
    const std::string longest = "# " + std::string(4094, 'x');
    const struct {
        std::string text;
        // A byte-order mark has its own message at the very start of the text. On a later line the
        // same three bytes are simply part of an unknown command's name.
        const char* error;  // empty: read
    } cases[] = {
        {"wait 1\n" + longest + "\nwait 1\n", ""},
        {"wait 1\n" + longest + "x\nwait 1\n", "script in.txt line 2: longer than 4096 bytes (4 KiB)"},
        {"wait 1\n" + longest + "\r\n", "script in.txt line 2: longer than 4096 bytes (4 KiB)"},
        {std::string(1 << 20, 'w'), "script in.txt line 1: longer than 4096 bytes (4 KiB)"},
        {"\xEF\xBB\xBFwait 1\n",
         "script in.txt line 1: starts with a UTF-8 byte-order mark (EF BB BF); save the script without one"},
        {"\xEF\xBB\xBF# only a comment\n",
         "script in.txt line 1: starts with a UTF-8 byte-order mark (EF BB BF); save the script without one"},
        {"wait 1\n\xEF\xBB\xBFwait 1\n", "script in.txt line 2: unknown command '\xEF\xBB\xBFwait'"},
    };
    for (const auto& c : cases) {
        Script script;
        std::string error;
        // An empty expected message means that the parse must succeed, so a single column holds
        // both the result and the text.
        EXPECT_EQ(Script::Parse(c.text, "in.txt", script, error), *c.error == '\0') << c.error;
        EXPECT_EQ(error, c.error);
    }
}

TEST(ScriptParseTest, KeyNamesTheArrowsEnterSpaceAndTab) {
    // Enter is the script's name for Key::Return; "Return" itself is refused in the bad lines
    // above. The shift+ prefix is tried with arrows, Tab and Enter as well, not just with the
    // digits.
    const struct {
        const char* name;
        Key key;
        bool shift;
    } cases[] = {
        {"Up", Key::Up, false},          {"Down", Key::Down, false},   {"Left", Key::Left, false},
        {"Right", Key::Right, false},    {"Enter", Key::Return, false}, {"Space", Key::Space, false},
        {"Tab", Key::Tab, false},        {"shift+Tab", Key::Tab, true}, {"shift+Left", Key::Left, true},
        {"shift+Enter", Key::Return, true},
    };
    for (const auto& c : cases) {
        Script script;
        std::string error;
        // A failed parse must end the test here, since the lines below read the first entry.
        ASSERT_TRUE(Script::Parse("key " + std::string(c.name) + "\n", "s.txt", script, error)) << c.name << error;
        ASSERT_EQ(script.Lines().size(), 1u) << c.name;
        EXPECT_EQ(script.Lines()[0].command, Script::Command::Key) << c.name;
        EXPECT_EQ(script.Lines()[0].key, c.key) << c.name;
        EXPECT_EQ(script.Lines()[0].shift, c.shift) << c.name;
    }
}

TEST(ScriptParseTest, LoadReadsAFileAndRefusesMissingOnes) {
    // The same Script object is loaded twice on purpose: after two lines from s.txt, the empty
    // file must leave it with none. An empty script is valid and no error. FileName gives back the
    // path as it was passed to Load.
    TempFolder folder;
    folder.Write("s.txt", "wait 2\nquit\n");
    Script script;
    std::string error;
    ASSERT_TRUE(Script::Load(folder.File("s.txt"), script, error)) << error;
    EXPECT_EQ(script.Lines().size(), 2u);
    EXPECT_EQ(script.FileName(), folder.File("s.txt"));

    folder.Write("empty.txt", "");
    ASSERT_TRUE(Script::Load(folder.File("empty.txt"), script, error)) << error;
    EXPECT_TRUE(script.Lines().empty());

    // A folder is refused like a missing file, with the same opening words.
    for (const std::string& path : {folder.File("missing.txt"), folder.Path()}) {
        // Cleared first, so that the message of the previous path cannot pass for this one.
        error.clear();
        EXPECT_FALSE(Script::Load(path, script, error));
        // rfind with position 0 tests for a prefix. The reason after the colon is left open, as it
        // differs between the two paths and may differ between systems.
        EXPECT_EQ(error.rfind("cannot read the script " + path + ": ", 0), 0u) << error;
    }
}

TEST(ScriptParseTest, TheScriptOptionTakesAFile) {
    // Puts the program name in front, as a real command line has it, so the calls below pass just
    // the options.
    auto parse = [](std::vector<const char*> args, AppOptions& out, std::string& error) {
        args.insert(args.begin(), "zemra");
        return AppOptions::Parse(static_cast<int>(args.size()), args.data(), out, error);
    };
    AppOptions options;
    std::string error;
    ASSERT_TRUE(parse({"--headless", "--script", "run.txt"}, options, error)) << error;
    EXPECT_EQ(options.script, "run.txt");
    // A missing value and an empty one are told apart by their messages: with nothing after
    // --script the option lacks a value, with an empty string it lacks a file name.
    EXPECT_FALSE(parse({"--script"}, options, error));
    EXPECT_EQ(error, "--script needs a value");
    EXPECT_FALSE(parse({"--script", ""}, options, error));
    EXPECT_EQ(error, "--script needs a file name");
    EXPECT_NE(AppOptions::Usage().find("[--script FILE]"), std::string::npos);
}

// ---- Running ---------------------------------------------------------------

// What the input showed in each frame, and the application call-ins.
struct Probe : Component {
    // Filled by position in OnFrame, so the order here and there must agree. Two swapped bools
    // would still compile and would quietly record the wrong thing.
    struct Seen {
        bool pointerPressed, pointerReleased, pointerHeld;
        Vec2 pointer;
        int touches;
        bool sevenPressed, sevenReleased, shift;
        int width;
    };
    // Both pointers are optional: a probe without frames records no input, and one without calls
    // no call-ins. The vectors belong to the test and have to outlive the run, because the quit
    // call comes at its very end.
    std::vector<Seen>* frames = nullptr;
    std::vector<std::string>* calls = nullptr;
    // One entry is added per call, so index i in the tests is the i-th frame as a component sees
    // it, with whatever the script fed in for that frame already applied.
    void OnFrame() override {
        if (!frames) return;
        frames->push_back({Input::PointerPressed(), Input::PointerReleased(), Input::PointerHeld(),
                           Input::PointerPosition(), Input::TouchCount(), Input::KeyPressed(Key::Alpha7),
                           Input::KeyReleased(Key::Alpha7), Input::ShiftHeld(), Screen::Width()});
    }
    // The number of frames seen so far goes into the entry. "quit:10" thus proves both that quit
    // came and that it came after the tenth frame; a probe without frames writes 0.
    void OnApplicationQuit() override {
        if (calls) calls->push_back("quit:" + std::to_string(frames ? frames->size() : 0));
    }
    void OnApplicationPause(bool paused) override {
        if (calls) calls->push_back(paused ? "pause" : "resume");
    }
};

// Runs scripts through the real Application::Main and gathers what a Probe saw in frames and
// calls. googletest makes a new fixture for each test, but the two vectors grow over several runs
// within one test, so a test that counts again has to clear them in between.
class ScriptRunTest : public ::testing::Test {
protected:
    // Time and Input are static and may still hold what an earlier test left.
    void SetUp() override {
        Time::Reset();
        Input::Reset();
    }
    void TearDown() override {
        Screen::Reset();
        Input::Reset();
        // The locator is static too, and the one installed by the tap-cell test captures that
        // test's local variables by reference. Left in place, it would refer to variables that are
        // gone.
        ScriptRunner::SetCellLocator(nullptr);
    }

    // Application::Main headless on a 300 x 200 screen with the script and
    // the extra arguments; setup adds a Probe and then calls more.
    int Run(const std::string& script, std::vector<const char*> extra = {},
            const std::function<void()>& more = nullptr) {
        // The file is written anew for each run under the same name, so a later call in a test
        // replaces the earlier script.
        folder.Write("s.txt", script);
        const std::string path = folder.File("s.txt");
        // The array points into path and into the literals in extra, all of which live until Main
        // returns.
        std::vector<const char*> args = {"zemra", "--headless", "--window", "300x200", "--script", path.c_str()};
        args.insert(args.end(), extra.begin(), extra.end());
        // Set back before the run, so that it stays false when Main gives up before reaching the
        // setup, as it does for a script that cannot be read.
        setupRan = false;
        return Application::Main(static_cast<int>(args.size()), args.data(), "test", nullptr,
                                 [&](Application&, std::string&) {
                                     setupRan = true;
                                     // The probe is created before the test's own objects and so
                                     // comes first in the tree dump; the screenshot and tree test
                                     // relies on that for its indexes.
                                     auto& probe = Object::Create("probe").Add<Probe>();
                                     probe.frames = &frames;
                                     probe.calls = &calls;
                                     if (more) more();
                                     return true;
                                 });
    }

    TempFolder folder;
    std::vector<Probe::Seen> frames;
    std::vector<std::string> calls;
    bool setupRan = false;
};

TEST_F(ScriptRunTest, EachLineTakesItsFramesAndTheHeadlessRunEndsAfterTheLast) {
    // Tap, touch and key take two frames, one to press and one to release, and wait takes the
    // number it names: 2 + 2 + 2 + 2 + 2 = 10.
    ASSERT_EQ(Run("tap 10 20\nkey shift+7\nwait 2\ntouch 30 40\nkey 7\n"), 0);
    // tap: frames 0-1, key: 2-3, wait: 4-5, touch: 6-7, key: 8-9.
    ASSERT_EQ(frames.size(), 10u);
    auto pressedAt = [&](std::size_t i) { return frames[i].pointerPressed; };
    // The press shows in the first of the two frames together with held, the release in the second
    // with held already gone.
    EXPECT_TRUE(pressedAt(0));
    EXPECT_TRUE(frames[0].pointerHeld);
    EXPECT_TRUE(frames[1].pointerReleased);
    EXPECT_FALSE(frames[1].pointerHeld);
    // Window pixels are top-left based, screen points bottom-left.
    EXPECT_EQ(frames[0].pointer, (Vec2{10, 180}));
    // The pointer stays where the tap was while the button goes up. The height is 200, so 20
    // pixels from the top is 180 from the bottom.
    EXPECT_EQ(frames[1].pointer, (Vec2{10, 180}));

    // Shift is down together with the key and is up again in the frame that reports the key's
    // release.
    EXPECT_TRUE(frames[2].sevenPressed && frames[2].shift);
    EXPECT_TRUE(frames[3].sevenReleased);
    EXPECT_FALSE(frames[3].shift);
    // The waiting frames must show none of the edges from the tap or key before them, or a press
    // would count twice.
    for (std::size_t i : {4u, 5u}) {
        EXPECT_FALSE(frames[i].pointerPressed || frames[i].pointerReleased || frames[i].sevenPressed) << i;
    }
    // A touch is a first finger that also reports the primary button.
    EXPECT_TRUE(pressedAt(6));
    // The finger is counted while it is down and has left the count in the frame of its release.
    // Its position is flipped as for a tap: 200 - 40 = 160.
    EXPECT_EQ(frames[6].touches, 1);
    EXPECT_EQ(frames[6].pointer, (Vec2{30, 160}));
    EXPECT_TRUE(frames[7].pointerReleased);
    EXPECT_EQ(frames[7].touches, 0);
    EXPECT_TRUE(frames[8].sevenPressed);
    EXPECT_FALSE(frames[8].shift);
    EXPECT_TRUE(frames[9].sevenReleased);
    // One quit, sent after the last scripted frame, although no frame count was given on the
    // command line.
    EXPECT_EQ(calls, (std::vector<std::string>{"quit:10"}));
}

TEST_F(ScriptRunTest, FramesCountAfterTheScriptAndAnEmptyScriptRunsNone) {
    // The count from --frames starts when the script is through: 4 + 3 = 7.
    ASSERT_EQ(Run("wait 4\n", {"--frames", "3"}), 0);
    EXPECT_EQ(frames.size(), 7u);

    // The second run would otherwise add to the seven frames above.
    frames.clear();
    // With no commands there is nothing to take a frame, so the run ends with success before the
    // first OnFrame.
    ASSERT_EQ(Run("# nothing\n"), 0);
    EXPECT_TRUE(frames.empty());
}

TEST_F(ScriptRunTest, ResizeTakesEffectInItsOwnFrame) {
    // The three lines take one frame each, so index 1 is the frame of the resize. Its OnFrame
    // already sees the new width, which means that the size changes before the components run.
    ASSERT_EQ(Run("wait 1\nresize 400 320\nwait 1\n"), 0);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].width, 300);
    EXPECT_EQ(frames[1].width, 400);
    // Screen keeps its last size after Main has returned; TearDown resets it.
    EXPECT_EQ(Screen::Height(), 320);
}

TEST_F(ScriptRunTest, QuitClosesTheWindowInItsFrameAndTheRestDoesNotRun) {
    // Two frames of waiting and the quit line's own make three. That last frame still reaches the
    // components, while the wait of 50 and the 100 frames from the command line are dropped.
    ASSERT_EQ(Run("wait 2\nquit\nwait 50\n", {"--frames", "100"}), 0);
    EXPECT_EQ(frames.size(), 3u);
    EXPECT_EQ(calls, (std::vector<std::string>{"quit:3"}));
}

TEST_F(ScriptRunTest, ErrorsExitWithOneAndNameTheLine) {
    // Long enough to pass the 80-byte limit in messages. The limit counts the raw bytes: in the
    // tap-text case 'a', the control byte and 78 N make 80, although the control byte is printed
    // as four characters. "/nonexistent-folder/" has 20 bytes, which leaves 60 for the name.
    const std::string longText(100, 'N');
    const struct {
        std::string script;
        // False where reading the script already fails, so no world is set up and no frame runs.
        // The other cases fail while running and count the failing line's frame too: "wait 2" and
        // a failed tap-text make 3.
        bool setupRuns;
        std::size_t frames;
        std::string message;
    } cases[] = {
        // Read before anything starts.
        {"wait 1\nbogus\n", false, 0, "line 2: unknown command 'bogus'"},
        // Found nothing at run time: the run stops in that line's frame.
        {"wait 2\ntap-text Nowhere\nwait 5\n", true, 3, "line 2: tap-text finds no shown control reading 'Nowhere'"},
        {"tap-cell 0 0\n", true, 1, "line 1: tap-cell finds no board cell shown at column 0, row 0"},
        {"wait 1\n\nscreenshot /nonexistent-folder/x.png\n", true, 2, "line 3: Cannot write the screenshot"},
        {"tree /nonexistent-folder/t.json\n", true, 1, "line 1: cannot write the tree /nonexistent-folder/t.json"},
        // The line's text shows as the reading's messages show it.
        {"tap-text a\x01" + longText + "\n", true, 1,
         "line 1: tap-text finds no shown control reading 'a\\x01" + longText.substr(0, 78) + "...'"},
        {"tree /nonexistent-folder/" + longText + ".json\n", true, 1,
         "line 1: cannot write the tree /nonexistent-folder/" + longText.substr(0, 60) + "...\n"},
        {"screenshot /nonexistent-folder/" + longText + ".png\n", true, 1,
         "line 1: Cannot write the screenshot /nonexistent-folder/" + longText.substr(0, 60) + "...: "},
    };
    for (const auto& c : cases) {
        // The frames of the previous case must not count towards this one.
        frames.clear();
        // googletest allows one stderr capture at a time, so each start here is matched by a
        // GetCapturedStderr before the next.
        testing::internal::CaptureStderr();
        EXPECT_EQ(Run(c.script), 1) << c.script;
        const std::string err = testing::internal::GetCapturedStderr();
        // Looks for the text anywhere in the output, so messages may be given up to the point
        // where the system's own reason begins.
        EXPECT_NE(err.find("script " + folder.File("s.txt") + " " + c.message), std::string::npos) << err;
        EXPECT_EQ(setupRan, c.setupRuns) << c.script;
        EXPECT_EQ(frames.size(), c.frames) << c.script;
    }

    testing::internal::CaptureStderr();
    // An unreadable script exits with 1, like a failing line, while an option without its value
    // below is a command-line error with 2 and prints the usage as well.
    const char* missing[] = {"zemra", "--headless", "--script", "/nonexistent-folder/s.txt"};
    EXPECT_EQ(Application::Main(4, missing, "test", nullptr, nullptr), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot read the script /nonexistent-folder/s.txt"),
              std::string::npos);

    testing::internal::CaptureStderr();
    const char* noValue[] = {"zemra", "--headless", "--script"};
    EXPECT_EQ(Application::Main(3, noValue, "test", nullptr, nullptr), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("--script needs a value\nusage: "), std::string::npos);
}

TEST_F(ScriptRunTest, TapCellAsksTheInstalledLocator) {
    std::vector<std::pair<int, int>> asked;
    // The answer is taken as screen points, counted from the bottom left, and is not flipped as
    // the pixels of a tap are: cell (1, 2) gives (10, 20) and the pointer is expected exactly
    // there.
    ScriptRunner::SetCellLocator([&](int column, int row) -> std::optional<Vec2> {
        asked.emplace_back(column, row);
        // Tested before the general case, which would otherwise answer nothing for column 9 and
        // leave the point off the screen untried.
        if (column == 9) return Vec2{500, 10};  // off the 300 x 200 screen
        if (column > 3) return std::nullopt;
        return Vec2{static_cast<float>(column * 10), static_cast<float>(row * 10)};
    });
    ASSERT_EQ(Run("tap-cell 1 2\n"), 0);
    EXPECT_EQ(frames[0].pointer, (Vec2{10, 20}));
    EXPECT_TRUE(frames[0].pointerPressed);
    EXPECT_TRUE(frames[1].pointerReleased);
    // One capture spans both failing runs and its text is dropped; just the exit codes matter
    // here. A cell without a point and a point outside the screen both end the run with 1.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run("tap-cell 4 0\n"), 1);
    EXPECT_EQ(Run("tap-cell 9 0\n"), 1);
    testing::internal::GetCapturedStderr();
    // One question per line, even for the tap that lasts two frames: the release uses the point
    // found for the press.
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{1, 2}, {4, 0}, {9, 0}}));
}

TEST_F(ScriptRunTest, ScreenshotAndTreeRecordTheirFrame) {
    // Wait, two trees and a screenshot take one frame each, four in all. The second tree is
    // therefore written in the third frame.
    const std::string shot = folder.File("shot.png");
    // The label changes in the third frame, the second tree's.
    Text* label = nullptr;
    struct Relabel : Component {
        Text* label = nullptr;
        int frame = 0;
        void OnFrame() override {
            // Counts from 1, so this is the frame of b.json. That tree must already read "later",
            // which shows that the dump is made after the components have run in the frame.
            if (++frame == 3) label->SetText("later");
        }
    };
    ASSERT_EQ(Run("wait 1\ntree " + folder.File("a.json") + "\ntree " + folder.File("b.json") + "\nscreenshot " +
                      shot + "\n",
                  {},
                  [&] {
                      Object& canvas = Object::Create("Canvas");
                      canvas.Add<Canvas>();
                      // The label is made inside the callback because the world to hold it exists
                      // only once Main has started.
                      label = &Object::Create("Label", &canvas).Add<Text>();
                      label->SetText("first");
                      // The component gets its own pointer to the text and follows it without a
                      // check, so it must be set here before the first frame.
                      Object::Create("relabel").Add<Relabel>().label = label;
                  }),
              0);
    const auto first = nlohmann::json::parse(folder.Read("a.json"));
    const auto second = nlohmann::json::parse(folder.Read("b.json"));
    // Index 2 because the probe from Run is 0 and the canvas 1. The path is asserted first, so
    // that a change in the order fails here and not in a puzzling text comparison.
    ASSERT_EQ(first[2]["path"], "Canvas/Label");
    EXPECT_EQ(first[2]["text"], "first");
    EXPECT_EQ(second[2]["text"], "later");
    EXPECT_EQ(frames.size(), 4u);
    // Four bytes are enough to tell that a PNG was written; the full signature is compared in the
    // screenshot options test.
    EXPECT_EQ(folder.Read("shot.png").substr(0, 4), "\x89PNG");
}

// ---- tap-text and the tree, without a window ------------------------------

class ScriptWorldTest : public ::testing::Test {
protected:
    // The world is a member and so already exists when SetUp creates the canvas. The screen gets
    // its size before that, and the coordinates in these tests are based on 400 x 300.
    void SetUp() override {
        Time::Reset();
        Input::Reset();
        Screen::SetSize(400, 300);
        canvas = &Object::Create("Canvas");
        canvas->Add<Canvas>();
    }
    void TearDown() override {
        Screen::Reset();
        Input::Reset();
    }

    // A button at (x, y) (screen points of its centre) of 40 x 20 with a
    // label child.
    Object& ButtonAt(const char* name, Vec2 centre, const char* label, Object* parent = nullptr) {
        // Without a parent the button goes on the fixture's canvas. Siblings made later lie above
        // earlier ones, so the order of the calls matters in the tests.
        Object& o = Object::Create(name, parent ? parent : canvas);
        // The position is measured from the parent's bottom left corner. For a button in a smaller
        // view the centre is therefore relative to that view, not to the screen.
        o.Add<RectTransform>().Place({0, 0}, centre, {40, 20});
        o.Add<Image>();
        // The action keeps the name as a pointer and runs later, when a click arrives, so callers
        // must pass a literal or another string that lives as long as the button.
        o.Add<Button>().ClickActions().Add([this, name] { clicked.push_back(name); });
        Object& text = Object::Create("Label", &o);
        // The label covers the whole button. It is also the button's first child, which a test
        // uses to hide the text alone.
        text.Add<RectTransform>().Stretch();
        text.Add<Text>().SetText(label);
        return o;
    }

    World world;
    Object* canvas = nullptr;
    std::vector<std::string> clicked;
};

TEST_F(ScriptWorldTest, TapTextFindsTheTopmostShownControlWithExactlyThatText) {
    // Low and High carry the same text and are both shown. High is made later and lies on top, so
    // it is the one to be found.
    ButtonAt("Low", {50, 50}, "OK");
    ButtonAt("High", {150, 50}, "OK");
    // Two ways for a text not to be shown: here the whole button is hidden, next just the label
    // inside a button that is itself shown.
    ButtonAt("Hidden", {250, 50}, "OK").SetShown(false);
    Object& hiddenLabel = ButtonAt("HiddenLabel", {300, 50}, "OK");
    hiddenLabel.Child(0).SetShown(false);
    // A trailing blank and a different case are different texts; neither may match "OK", though
    // both buttons are made after High and would win.
    ButtonAt("Near", {350, 50}, "OK ");
    ButtonAt("Case", {350, 100}, "ok");
    // A text that is no control, drawn over everything.
    Object& plain = Object::Create("Plain", canvas);
    // Stands clear of the buttons at (200, 200), so finding it by mistake would give a different
    // point from the one expected.
    plain.Add<RectTransform>().Place({0, 0}, {200, 200}, {40, 20});
    plain.Add<Text>().SetText("OK");
    // A later canvas draws above the first.
    Object& top = Object::Create("Top");
    // The sort order decides before the order of creation: Shallow is made after Deeper, but
    // Deeper's canvas has the higher order and its point wins.
    top.Add<Canvas>().SetSortOrder(1);
    ButtonAt("Deeper", {100, 150}, "Go", &top);
    ButtonAt("Shallow", {300, 150}, "Go");

    EXPECT_EQ(ScriptRunner::FindControl(world, "OK"), (Vec2{150, 50}));
    EXPECT_EQ(ScriptRunner::FindControl(world, "Go"), (Vec2{100, 150}));
    // Part of a label is no match, and a text that nothing shows gives an empty result instead of
    // a point.
    EXPECT_EQ(ScriptRunner::FindControl(world, "O"), std::nullopt);
    EXPECT_EQ(ScriptRunner::FindControl(world, "Nothing"), std::nullopt);

    // The found point really works the control.
    Input::InjectClick(*ScriptRunner::FindControl(world, "OK"));
    // A single step is enough to carry the click to the button's action. The one entry also shows
    // that Low, with the same label, was not clicked.
    world.Step(1.0 / 60);
    EXPECT_EQ(clicked, (std::vector<std::string>{"High"}));
}

TEST_F(ScriptWorldTest, TapTextTapsTheVisiblePartOfAClippedControl) {
    Object& view = Object::Create("View", canvas);
    // The position is the centre, so 100 minus and plus half of the size of 100 gives the range
    // noted here.
    view.Add<RectTransform>().Place({0, 0}, {100, 100}, {100, 100});  // 50..150
    view.Add<RectMask>();
    // Placed from the view's bottom left (50, 50): x 120..160, of which
    // 120..150 shows, and one wholly outside.
    ButtonAt("Half", {90, 50}, "Cut", &view);
    // Its centre is at 50 + 250 = 300 and it reaches from 280 to 320, beyond the mask's right edge
    // at 150. With no visible part there is nothing to tap.
    ButtonAt("Gone", {250, 50}, "Away", &view);
    // The middle of the visible part, not of the button: (120 + 150) / 2 = 135. Its own centre at
    // 140 would still have been inside, so the exact number is what tells the two apart.
    // Vertically it spans 90 to 110, all within the mask, and stays at 100.
    EXPECT_EQ(ScriptRunner::FindControl(world, "Cut"), (Vec2{135, 100}));
    EXPECT_EQ(ScriptRunner::FindControl(world, "Away"), std::nullopt);
}

TEST_F(ScriptWorldTest, TreeListsEveryObjectWithPathShownRectAndText) {
    Object& panel = Object::Create("Panel", canvas);
    // The last argument sets the pivot to the bottom left corner, so the position is that corner
    // and not the centre as for the buttons above.
    panel.Add<RectTransform>().Place({0, 0}, {10, 20}, {100, 50}, {0, 0});  // bottom-left at (10, 20)
    Object& label = Object::Create("Label", &panel);
    // The label gets no placement of its own, and its rectangle is expected to equal the panel's.
    label.Add<Text>().SetText("Hi");
    // Hides the panel after its label was made. The label's own flag is not touched, so its
    // "shown" in the tree has to take the parents into account.
    panel.SetShown(false);

    // Camera: 4 units above and below the centre on a 400 x 300 screen,
    // 37.5 pixels per unit, centre at (200, 150).
    Object& cameraObject = Object::Create("Camera");
    cameraObject.SetLocalPosition({0, 0, -10});
    cameraObject.Add<Camera>().SetOrthographicSize(4);
    Object& board = Object::Create("Board");
    Object& cell = Object::Create("Cell", &board);
    cell.SetLocalPosition({1, 2, 0});
    // The size is centred on the object: 2 x 2 units about (1, 2) is x from 0 to 2 and y from 1 to
    // 3.
    cell.Add<Picture>().SetSize({2, 2});
    Object& number = Object::Create("Number", &board);
    // The scale doubles the box of 1 x 0.5 to 2 x 1 units, or 75 x 37.5 pixels. About the screen's
    // centre that starts at 200 - 37.5 = 162.5 and 150 - 18.75 = 131.25.
    number.SetLocalScale({2, 2, 1});
    auto& worldText = number.Add<WorldText>();
    worldText.SetBoxSize({1, 0.5f});
    worldText.SetText("7");

    const auto tree = nlohmann::json::parse(ScriptRunner::TreeJson(world));
    // The checks below index up to 6, so a wrong number of objects has to stop the test.
    ASSERT_EQ(tree.size(), 7u);
    // A parent comes before its children and a whole branch before the next root, with roots in
    // the order they were made. Hidden objects are listed too.
    const char* paths[] = {"Canvas", "Canvas/Panel", "Canvas/Panel/Label", "Camera", "Board", "Board/Cell",
                           "Board/Number"};
    for (std::size_t i = 0; i < tree.size(); ++i) {
        EXPECT_EQ(tree[i]["path"], paths[i]);
    }
    EXPECT_EQ(tree[2]["name"], "Label");
    // Whole canvas, flipped: y counts from the top.
    EXPECT_EQ(tree[0]["rect"], nlohmann::json::parse("[0, 0, 400, 300]"));
    // Bottom edge at 20 and a height of 50 put the top at 70, which is 300 - 70 = 230 from the
    // upper edge. The entries are left, top, width and height.
    EXPECT_EQ(tree[1]["rect"], nlohmann::json::parse("[10, 230, 100, 50]"));
    EXPECT_EQ(tree[2]["rect"], tree[1]["rect"]);
    EXPECT_EQ(tree[1]["shown"], false);
    EXPECT_EQ(tree[2]["shown"], false);  // its parent is hidden
    EXPECT_EQ(tree[0]["shown"], true);
    EXPECT_EQ(tree[2]["text"], "Hi");
    // An object without a text has no "text" entry at all, whereas one without an area, such as
    // the camera or the bare parent of the board, keeps its "rect" with null.
    EXPECT_FALSE(tree[1].contains("text"));
    EXPECT_TRUE(tree[3]["rect"].is_null());
    EXPECT_TRUE(tree[4]["rect"].is_null());
    // Cell: world x 0..2, y 1..3 -> screen x 200..275, y 187.5..262.5,
    // from the top 37.5..112.5.
    EXPECT_EQ(tree[5]["rect"], nlohmann::json::parse("[200, 37.5, 75, 75]"));
    EXPECT_FALSE(tree[5].contains("text"));
    // Number: a 2 x 1 box about the origin -> 75 x 37.5 pixels about the centre.
    EXPECT_EQ(tree[6]["rect"], nlohmann::json::parse("[162.5, 131.25, 75, 37.5]"));
    EXPECT_EQ(tree[6]["text"], "7");
}

// ---- Application call-ins --------------------------------------------------

TEST_F(ScriptRunTest, QuitIsSentOnceToActiveComponentsWhenTheRunEnds) {
    // Kept apart from calls, so that a call to the hidden probe cannot be mistaken for one to the
    // shown probe.
    std::vector<std::string> hiddenCalls;
    const char* argv[] = {"zemra", "--headless", "--frames", "2"};
    int code = Application::Main(4, argv, "test", nullptr, [&](Application&, std::string&) {
        auto& probe = Object::Create("probe").Add<Probe>();
        probe.frames = &frames;
        probe.calls = &calls;
        Object& hidden = Object::Create("hidden");
        // Given no frames vector; if it were called it would write "quit:0", and the list would
        // not be empty.
        hidden.Add<Probe>().calls = &hiddenCalls;
        hidden.SetShown(false);
        return true;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"quit:2"}));
    EXPECT_TRUE(hiddenCalls.empty());

    // Application::Quit from a frame.
    struct Quitter : Component {
        // Asks to quit in the very first frame. That frame is finished and no further one starts,
        // so the probe counts 1 of the 50 frames allowed.
        void OnFrame() override { Application::Quit(); }
    };
    // Both are cleared because the count in the quit entry is the size of frames, which still
    // holds the two from the first run.
    calls.clear();
    frames.clear();
    const char* many[] = {"zemra", "--headless", "--frames", "50"};
    EXPECT_EQ(Application::Main(4, many, "test", nullptr,
                                [&](Application&, std::string&) {
                                    auto& probe = Object::Create("probe").Add<Probe>();
                                    probe.frames = &frames;
                                    probe.calls = &calls;
                                    Object::Create("quitter").Add<Quitter>();
                                    return true;
                                }),
              0);
    EXPECT_EQ(calls, (std::vector<std::string>{"quit:1"}));
}

TEST_F(ScriptRunTest, BackgroundAndAMinimisedOrHiddenWindowAreOnePauseUntilTheyReturn) {
    // The application is driven by hand here, one Frame at a time, so that events can be queued
    // between frames and their effect seen at once.
    AppOptions options;
    options.headless = true;
    options.width = 100;
    options.height = 100;
    Application app(options);
    auto& probe = Object::Create("probe").Add<Probe>();
    // The frames pointer stays null, as just the call-ins matter in this test.
    probe.calls = &calls;
    auto push = [](Uint32 type, Uint8 windowEvent = 0) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so the window field is written just for window events. The
        // background and foreground events carry no data of their own.
        if (type == SDL_WINDOWEVENT) e.window.event = windowEvent;
        SDL_PushEvent(&e);
    };
    // Two reasons to pause arrive before the same frame and must give a single pause. The two
    // returns further down likewise give one resume.
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
    push(SDL_APP_WILLENTERBACKGROUND);
    app.Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"pause"}));
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
    push(SDL_APP_DIDENTERFOREGROUND);
    app.Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"pause", "resume"}));

    // Each way alone, one frame after another; a window shown or restored
    // that was never away is no resume.
    const struct {
        // The steps build on each other and cannot be reordered. There is one state for being
        // away, not one per cause: after minimised and hidden, a single restored already resumes
        // and the shown that follows does nothing. The causes may also cross, as when a shown
        // window ends a stay in the background. A null call means that the step must cause none.
        Uint32 type;
        Uint8 windowEvent;
        const char* call;
    } steps[] = {
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_SHOWN, nullptr},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED, nullptr},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED, "pause"},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_HIDDEN, nullptr},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED, "resume"},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_SHOWN, nullptr},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_HIDDEN, "pause"},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_SHOWN, "resume"},
        {SDL_APP_WILLENTERBACKGROUND, 0, "pause"},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_SHOWN, "resume"},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED, "pause"},
        {SDL_APP_DIDENTERFOREGROUND, 0, "resume"},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_MAXIMIZED, nullptr},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED, "pause"},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_MAXIMIZED, "resume"},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        // Emptied at each step, so the comparison sees just what this event caused, and a stray
        // second call fails as well.
        calls.clear();
        push(steps[i].type, steps[i].windowEvent);
        app.Frame();
        EXPECT_EQ(calls, steps[i].call ? std::vector<std::string>{steps[i].call} : std::vector<std::string>{});
    }

    // The script's hide and show go the same way, each in its own frame.
    calls.clear();
    Script script;
    std::string error;
    ASSERT_TRUE(Script::Parse("hide\nhide\nshow\nshow\n", "s.txt", script, error)) << error;
    // The script is handed to an application that has already run frames; its first line takes
    // effect in the next Frame.
    app.SetScript(script);
    // The list is not cleared between these frames, so each row shows the calls gathered so far.
    // The second hide and the second show add nothing, because the state they ask for is already
    // reached.
    const std::vector<std::vector<std::string>> perFrame = {{"pause"}, {"pause"}, {"pause", "resume"},
                                                            {"pause", "resume"}};
    for (const auto& expected : perFrame) {
        app.Frame();
        EXPECT_EQ(calls, expected);
    }
}

} // namespace
