/*
 * Runs the application through its main entry and frame by frame, and checks exit codes, frame
 * timing, resizing, input and the order of teardown. Most tests run without a window, and the
 * windowed ones use SDL's dummy video driver. Input tests push SDL events into the queue and then
 * call Frame, which turns them into the state that Input reports. Time, Input, Screen and the
 * pacing settings are shared by the whole process, so the fixture or the test itself puts them
 * back.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"

using namespace Engine;

namespace {

// Counts the frames its object lives through, in a variable of the test. The pointer must be set
// before the first frame, and the variable must outlive the component. With quitAt at -1 a count
// that starts from zero never matches, so it does not quit.
struct FrameCounter : Component {
    int* frames = nullptr;
    int quitAt = -1;
    void OnFrame() override {
        ++*frames;
        if (*frames == quitAt) {
            Application::Quit();
        }
    }
};

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clock and input state are static and would carry over from the test before, such as a
        // key still held.
        Time::Reset();
        Input::Reset();
    }
    void TearDown() override { Screen::Reset(); }
    // A headless application of width x height pixels.
    static std::unique_ptr<Application> Headless(int width, int height) {
        AppOptions options;
        options.headless = true;
        options.width = width;
        options.height = height;
        return std::make_unique<Application>(options);
    }
};

TEST_F(ApplicationTest, MainRunsTheFramesAskedForWithAFixedFrameTime) {
    int frames = 0;
    double seconds = -1;
    const char* argv[] = {"zemra", "--headless", "--frames", "5", "--window", "300x200"};
    // The count passed with the arguments must match the array. The setup callback runs once the
    // application exists, so it can read the screen size and create objects.
    int code = Application::Main(6, argv, "test", nullptr, [&](Application& app, std::string&) {
        EXPECT_TRUE(app.Headless());
        EXPECT_EQ(Screen::Width(), 300);
        EXPECT_EQ(Screen::Height(), 200);
        Object::Create("counter").Add<FrameCounter>().frames = &frames;
        return true;
    });
    // Read after Main has returned: the clock still holds the time of the run.
    seconds = Time::Seconds();
    EXPECT_EQ(code, 0);
    EXPECT_EQ(frames, 5);
    // Each frame advances the clock by the same fixed step, so the result does not depend on how
    // fast the machine is.
    EXPECT_NEAR(seconds, 5 * Application::FixedFrameSeconds, 1e-9);
}

TEST_F(ApplicationTest, HelpAndVersionPrintAndEndBeforeAnythingStarts) {
    struct Case {
        const char* arg;
        const char* expected;
    };
    // The version macro is a string literal that the compiler joins with its neighbours. The
    // output is searched for the expected part, not compared as a whole.
    for (const Case c : {Case{"--help", "--screenshot FILE"}, Case{"-h", "--version"},
                         Case{"--version", "zemra " ZEMRA_VERSION "\n"}}) {
        SCOPED_TRACE(c.arg);
        const char* argv[] = {"zemra", "--headless", c.arg};
        // Stays false unless setup is called, which is how the test knows that nothing was
        // started.
        bool started = false;
        testing::internal::CaptureStdout();
        const int code = Application::Main(3, argv, "test", nullptr, [&](Application&, std::string&) {
            started = true;
            return true;
        });
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(code, 0);
        EXPECT_FALSE(started);
        EXPECT_NE(out.find(c.expected), std::string::npos) << out;
    }
}

TEST_F(ApplicationTest, MainReportsBadArgumentsFailedSetupAndStopsOnQuit) {
    const char* bad[] = {"zemra", "--frames", "x"};
    // Bad arguments end with code 2 before setup is reached, so no callback is needed here. A
    // setup that returns false ends with 1.
    EXPECT_EQ(Application::Main(3, bad, "test", nullptr, nullptr), 2);

    const char* ok[] = {"zemra", "--headless", "--frames", "1"};
    EXPECT_EQ(Application::Main(4, ok, "test", nullptr, [](Application&, std::string&) { return false; }), 1);

    int frames = 0;
    const char* many[] = {"zemra", "--headless", "--frames", "100"};
    EXPECT_EQ(Application::Main(4, many, "test", nullptr,
                                [&](Application&, std::string&) {
                                    auto& counter = Object::Create("counter").Add<FrameCounter>();
                                    counter.frames = &frames;
                                    // Quits at the third of 100 frames. Main still returns 0, as
                                    // quitting is a normal end.
                                    counter.quitAt = 3;
                                    return true;
                                }),
              0);
    EXPECT_EQ(frames, 3);
}

// The game's process ends right after Main: the teardown still runs in full
// (it closes what the run keeps), while SDL is left up for the exit to end
// instead of being taken down; without the setting Main quits SDL.
TEST_F(ApplicationTest, AMainThatEndsTheProcessLeavesSdlToTheExit) {
    for (const bool ends : {false, true}) {
        SCOPED_TRACE(ends ? "ends the process" : "returns to its caller");
        const char* argv[] = {"zemra", "--headless", "--frames", "1"};
        bool tornDown = false;
        bool sdlUpInTeardown = false;
        Application::SetEndsProcess(ends);
        EXPECT_EQ(Application::Main(4, argv, "test", nullptr, [](Application&, std::string&) { return true; }, "",
                                    [&] {
                                        tornDown = true;
                                        // Taken during the teardown, where SDL must still be up in
                                        // both cases. The difference between them shows only after
                                        // Main has returned.
                                        sdlUpInTeardown = SDL_WasInit(SDL_INIT_VIDEO) != 0;
                                    }),
                  0);
        // The setting is static, so it is put back before anything else can run under it.
        Application::SetEndsProcess(false);
        EXPECT_TRUE(tornDown);
        EXPECT_TRUE(sdlUpInTeardown);
        EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO) != 0, ends);
        // Takes down the SDL that the second pass leaves up. After the first pass there is nothing
        // left to quit, and SDL allows the call.
        SDL_Quit();
    }
}

TEST_F(ApplicationTest, HeadlessResizeChangesTheScreenAndKeepsDrawing) {
    AppOptions options;
    options.headless = true;
    options.width = 200;
    options.height = 100;
    Application app(options);
    app.Frame();
    app.Resize(100, 300);
    EXPECT_EQ(Screen::Width(), 100);
    EXPECT_EQ(Screen::Height(), 300);
    app.Frame();
    // The surface drawn to must have been replaced by one of the new size, not just the reported
    // screen size.
    ASSERT_NE(app.Offscreen(), nullptr);
    EXPECT_EQ(app.Offscreen()->w, 100);
    EXPECT_EQ(app.Offscreen()->h, 300);
}

// SDL's events as the game reads them: the mobile back key is Escape, only
// the main row's digits count, key repeats are no new presses, pointer rows
// are turned to y up, and the oldest finger down is the first touch.
TEST_F(ApplicationTest, SdlEventsBecomeKeysPointerAndTouches) {
    AppOptions options;
    options.headless = true;
    options.width = 300;
    options.height = 200;
    Application app(options);
    // Queues one key event. Nothing changes in Input until the next Frame has read the queue.
    auto key = [](SDL_Keycode code, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = code;
        e.key.repeat = repeat ? 1 : 0;
        SDL_PushEvent(&e);
    };
    key(SDLK_AC_BACK, true);
    key(SDLK_7, true);
    key(SDLK_KP_3, true);
    key(SDLK_RSHIFT, true);
    key(SDLK_DELETE, true);
    app.Frame();
    EXPECT_TRUE(Input::KeyPressed(Key::Escape));
    EXPECT_TRUE(Input::KeyPressed(Key::Alpha7));
    EXPECT_FALSE(Input::KeyPressed(Key::Alpha3)) << "keypad digits are not the main row's";
    EXPECT_TRUE(Input::ShiftHeld());
    EXPECT_TRUE(Input::KeyPressed(Key::Delete));

    // A down event marked as a repeat: the key stays held, but it must not count as pressed again.
    key(SDLK_7, true, true);
    key(SDLK_AC_BACK, false);
    app.Frame();
    EXPECT_FALSE(Input::KeyPressed(Key::Alpha7)) << "a repeat is no new press";
    EXPECT_TRUE(Input::KeyHeld(Key::Alpha7));
    EXPECT_TRUE(Input::KeyReleased(Key::Escape));
    EXPECT_FALSE(Input::KeyHeld(Key::Escape));

    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 30;
    down.button.y = 50;
    SDL_PushEvent(&down);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 4;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    SDL_PushEvent(&finger);
    // The second finger keeps y = 0.25 from the first and changes only its id and x.
    finger.tfinger.fingerId = 9;
    finger.tfinger.x = 0.1f;
    SDL_PushEvent(&finger);
    app.Frame();
    EXPECT_TRUE(Input::PointerPressed());
    // SDL counts rows from the top, so y = 50 on a screen 200 high becomes 200 - 50 = 150.
    EXPECT_EQ(Input::PointerPosition(), (Vec2{30, 150}));
    EXPECT_EQ(Input::TouchCount(), 2);
    // Finger positions are fractions of the window: 0.5 * 300 = 150, and 200 - 0.25 * 200 = 150.
    EXPECT_EQ(Input::FirstTouchPosition(), (Vec2{150, 150}));

    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&up);
    finger.type = SDL_FINGERUP;
    finger.tfinger.fingerId = 4;
    SDL_PushEvent(&finger);
    app.Frame();
    EXPECT_TRUE(Input::PointerReleased());
    EXPECT_FALSE(Input::PointerHeld());
    EXPECT_EQ(Input::TouchCount(), 1);
    // Finger 4 has been lifted, so finger 9 is now the oldest: 0.1 * 300 = 30, at the same height
    // of 150.
    EXPECT_EQ(Input::FirstTouchPosition(), (Vec2{30, 150}));
}

// The arrows, both Enter keys, Space and Tab each read as their own key.
TEST_F(ApplicationTest, SdlArrowsEnterSpaceAndTabBecomeTheirKeys) {
    const std::unique_ptr<Application> app = Headless(300, 200);
    const std::pair<SDL_Keycode, Key> cases[] = {
        {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},       {SDLK_LEFT, Key::Left},   {SDLK_RIGHT, Key::Right},
        {SDLK_RETURN, Key::Return}, {SDLK_KP_ENTER, Key::Return}, {SDLK_SPACE, Key::Space}, {SDLK_TAB, Key::Tab},
    };
    for (const auto& [code, expected] : cases) {
        // Press and release go into separate frames, and the loop ends on the release, which is
        // what the checks below read.
        for (const bool down : {true, false}) {
            SDL_Event e{};
            e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
            e.key.keysym.sym = code;
            SDL_PushEvent(&e);
            app->Frame();
        }
        EXPECT_TRUE(Input::KeyReleased(expected)) << SDL_GetKeyName(code);
        for (const auto& [otherCode, other] : cases) {
            // Compares the resulting keys and not the SDL codes, because both Enter keys lead to
            // Return.
            if (other != expected) {
                EXPECT_FALSE(Input::KeyReleased(other)) << SDL_GetKeyName(code);
            }
        }
    }
}

// The windowed loop on SDL's dummy video driver: a window and its renderer,
// frames presented with the pacing settings, the frame read back for a
// screenshot.
TEST_F(ApplicationTest, WindowedFramesPresentAndCanBeReadBack) {
    // Has to be set before the application starts SDL's video, since the driver is chosen at that
    // point.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Application::SetTargetFrameRate(0);  // no waiting in a test
    Application::SetVSyncCount(0);
    {
        AppOptions options;
        options.width = 120;
        options.height = 80;
        options.windowGiven = true;
        options.frames = 3;
        options.screenshot = (std::filesystem::temp_directory_path() / "zemra_windowed_test.png").string();
        Application app(options);
        EXPECT_FALSE(app.Headless());
        EXPECT_EQ(app.Offscreen(), nullptr);
        EXPECT_EQ(Screen::Width(), 120);
        EXPECT_EQ(app.Run(), 0);
        // The size only shows that something was written. What the picture contains is not
        // checked.
        EXPECT_GT(std::filesystem::file_size(options.screenshot), 50u);
        std::filesystem::remove(options.screenshot);
    }
    // A negative rate is held to 0, which means no waiting, and a sync count of 3 to 1.
    Application::SetTargetFrameRate(-5);
    EXPECT_EQ(Application::TargetFrameRate(), 0);
    Application::SetVSyncCount(3);
    EXPECT_EQ(Application::VSyncCount(), 1);
    // The rate is static, so it goes back to the regular one for the tests that follow.
    Application::SetTargetFrameRate(Application::FrameRate);
}

// Work set to wait for the first frame runs once, after that frame is
// drawn (its components ran) and before the second; headless and windowed.
TEST_F(ApplicationTest, WorkAfterTheFirstFrameRunsOnceWhenItIsShown) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Application::SetTargetFrameRate(0);  // no waiting in a test
    Application::SetVSyncCount(0);
    for (const bool headless : {true, false}) {
        SCOPED_TRACE(headless ? "headless" : "windowed");
        AppOptions options;
        options.headless = headless;
        options.windowGiven = !headless;
        options.width = 120;
        options.height = 80;
        Application app(options);
        int frames = 0;
        std::vector<int> ranAt;
        Object::Create("counter").Add<FrameCounter>().frames = &frames;
        // Records the frame count at the moment the work runs, so one list shows both when it ran
        // and how often.
        Application::SetAfterFirstFrame([&] { ranAt.push_back(frames); });
        EXPECT_TRUE(ranAt.empty());
        for (int k = 0; k < 3; ++k) app.Frame();
        // One entry means it ran once. Its value 1 means the first frame's components had already
        // run and the second frame's had not.
        EXPECT_EQ(ranAt, std::vector<int>{1});
        // The counter points to a local variable that ends before the application does, so the
        // objects are destroyed while it still exists.
        app.GetWorld().DestroyAll();
    }
    Application::SetTargetFrameRate(Application::FrameRate);
    Application::SetVSyncCount(1);
}

} // namespace
