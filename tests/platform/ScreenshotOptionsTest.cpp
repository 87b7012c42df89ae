// The command line's frame count and picture format, parsed and then run:
// a headless picture without --frames is taken after one frame, --frames 0
// is refused, and the file's extension picks PNG or JPEG (or is refused).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempFolder.h"
#include "platform/engine/AppOptions.h"
#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"

using namespace Engine;

namespace {

// The list is taken by value so that the program name can go in front, where a command line has
// it; the cases then list just their options. The vector holds bare pointers, so the strings must
// live until the call returns.
bool Parse(std::vector<const char*> args, AppOptions& out, std::string& error) {
    args.insert(args.begin(), "zemra");
    return AppOptions::Parse(static_cast<int>(args.size()), args.data(), out, error);
}

TEST(ScreenshotOptionsTest, FrameCountAndPictureFormat) {
    // An ok row with frames of -1 is a run without a frame limit of its own. In a refused row that
    // number is not compared, since what Parse leaves in the options then is not checked.
    const struct {
        std::vector<const char*> args;
        bool ok;
        int frames;
        const char* error;
    } cases[] = {
        {{"--headless", "--screenshot", "a.png"}, true, 1, ""},
        {{"--headless", "--screenshot", "a.jpg"}, true, 1, ""},
        {{"--headless", "--screenshot", "dir.v2/A.JPEG"}, true, 1, ""},
        {{"--headless", "--screenshot", "a.png", "--frames", "4"}, true, 4, ""},
        {{"--frames", "4", "--headless", "--screenshot", "a.png"}, true, 4, ""},
        // A script ends a headless run by itself; a window runs until closed.
        {{"--headless", "--screenshot", "a.png", "--script", "s.txt"}, true, -1, ""},
        {{"--screenshot", "a.png"}, true, -1, ""},
        // Nor a headless run without either: it draws one frame and ends.
        {{"--headless"}, true, 1, ""},
        {{"--headless", "--window", "640x480"}, true, 1, ""},
        {{"--frames", "0"}, false, -1, "--frames needs a whole number of frames from 1, not '0'"},
        {{"--headless", "--screenshot", "a.bmp"}, false, -1,
         "--screenshot writes .png or .jpg (.jpeg) files, not 'a.bmp'"},
        {{"--screenshot", "png"}, false, -1, "--screenshot writes .png or .jpg (.jpeg) files, not 'png'"},
        {{"--screenshot", "shots.png/a"}, false, -1,
         "--screenshot writes .png or .jpg (.jpeg) files, not 'shots.png/a'"},
        {{"--screenshot", "a.png.gif"}, false, -1, "--screenshot writes .png or .jpg (.jpeg) files, not 'a.png.gif'"},
    };
    for (const auto& c : cases) {
        // Fresh options and a fresh message for each case, so that a good case really proves an
        // empty error and no frame count carries over.
        AppOptions o;
        std::string error;
        // The row with a single argument has no second one to read, hence the size check before
        // args[1].
        const std::string label = c.args.size() > 1 ? std::string(c.args[0]) + " " + c.args[1] : c.args[0];
        EXPECT_EQ(Parse(c.args, o, error), c.ok) << label;
        EXPECT_EQ(error, c.error) << label;
        if (c.ok) {
            EXPECT_EQ(o.frames, c.frames) << label;
        }
    }
}

// The pointer has to be set before the first frame, because OnFrame follows it without a check;
// the setup callback below does so.
struct FrameCounter : Component {
    int* frames = nullptr;
    void OnFrame() override { ++*frames; }
};

TEST(ScreenshotOptionsTest, AHeadlessPictureIsOneFrameInTheFormatItsNameSays) {
    const TempFolder folder;
    const struct {
        const char* name;
        // The opening bytes of the expected format. They contain no zero byte, so building the
        // string from a literal keeps the full length that substr uses below.
        std::string magic;
    } files[] = {
        {"shot.png", "\x89PNG\r\n\x1a\n"},
        {"shot.jpg", "\xff\xd8\xff"},
        {"shot.JPEG", "\xff\xd8\xff"},
    };
    for (const auto& f : files) {
        // Time and Input are static and outlive a run, so each of the three runs starts them anew.
        Time::Reset();
        Input::Reset();
        const std::string path = folder.File(f.name);
        // argv keeps a pointer into path, which therefore has to stay alive through Main. The 6
        // below must match this array.
        const char* argv[] = {"zemra", "--headless", "--window", "64x48", "--screenshot", path.c_str()};
        int frames = 0;
        const int code = Application::Main(6, argv, "test", nullptr, [&](Application&, std::string&) {
            Object::Create("counter").Add<FrameCounter>().frames = &frames;
            return true;
        });
        Screen::Reset();
        EXPECT_EQ(code, 0) << f.name;
        EXPECT_EQ(frames, 1) << f.name;
        EXPECT_EQ(folder.Read(f.name).substr(0, f.magic.size()), f.magic) << f.name;
    }

    // Exit code 2 stands for a refused command line. No setup is passed, as the run should end
    // before one is needed.
    const char* zero[] = {"zemra", "--headless", "--frames", "0"};
    EXPECT_EQ(Application::Main(4, zero, "test", nullptr, nullptr), 2);
}

}  // namespace
