// The window's place for the game's memory: placed before it shows, reported
// once it has settled after a move or resize and as the run ends, never
// headless.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"

using namespace Engine;

namespace {

class WindowAreaTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        // Set before a test builds its Application, so that SDL's dummy video driver serves the
        // window and no display is needed.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        Application::SetTargetFrameRate(0);
        Application::SetVSyncCount(0);
    }
    void TearDown() override {
        // Frame rate and vsync are static settings that would carry over into later tests, so the
        // usual values are put back.
        Application::SetTargetFrameRate(Application::FrameRate);
        Application::SetVSyncCount(1);
        Screen::Reset();
    }
    static AppOptions Options(bool headless) {
        AppOptions options;
        options.headless = headless;
        options.windowGiven = true;
        options.width = 200;
        options.height = 150;
        options.frames = 1;
        return options;
    }
    // Only announces a change. The window itself stays where PlaceWindow put it, which is why both
    // reports below equal the placed area.
    static void PushWindowEvent(Uint8 kind) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = kind;
        SDL_PushEvent(&e);
    }
};

TEST_F(WindowAreaTest, AMoveIsReportedOnceSettledAndAgainAsTheRunEnds) {
    Application app(Options(false));
    EXPECT_FALSE(Application::UsableDisplayAreas().empty());
    // Differs in size from the 200 by 150 of Options, so a width of 260 proves that the placing
    // took effect.
    const Application::Area placed{30, 20, 260, 180};
    app.PlaceWindow(placed);
    EXPECT_EQ(app.WindowArea(), placed);
    EXPECT_EQ(Screen::Width(), 260);
    std::vector<Application::Area> reports;
    app.SetWindowAreaListener([&](const Application::Area& area) { reports.push_back(area); });

    PushWindowEvent(SDL_WINDOWEVENT_MOVED);
    app.Frame();
    app.Frame();
    EXPECT_TRUE(reports.empty()) << "a window being dragged is not reported at every step";
    // Sleeps in real time, 50 ms beyond the settling time. The second of the two frames after it
    // shows that a settled move is reported once and not again at each frame.
    SDL_Delay(static_cast<Uint32>(Application::WindowSettleSeconds * 1000) + 50);
    app.Frame();
    app.Frame();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], placed);

    // Nothing has moved since the first report, yet the end of the run reports again.
    EXPECT_EQ(app.Run(), 0);
    ASSERT_EQ(reports.size(), 2u) << "the end of the run reports where the window is";
    EXPECT_EQ(reports[1], placed);
}

TEST_F(WindowAreaTest, AHeadlessRunHasNoWindowToReport) {
    Application app(Options(true));
    EXPECT_EQ(app.WindowArea(), std::nullopt);
    app.PlaceWindow({0, 0, 400, 300});
    EXPECT_EQ(Screen::Width(), 200) << "placing a window changes nothing headless";
    int reports = 0;
    app.SetWindowAreaListener([&](const Application::Area&) { ++reports; });
    // The same event that leads to a report with a window must lead to none here, neither for the
    // move nor at the end of the run.
    PushWindowEvent(SDL_WINDOWEVENT_MOVED);
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(reports, 0);
}

// Launches under a window manager, as SDL and the manager place a window:
// SDL moves the frame to the client position asked for less the borders
// it knows (none before the window is framed), the manager draws the frame
// there and the client area inside it, and SDL reports the client area's
// corner. The area kept at the end of one launch and placed at the start
// of the next must keep the window where it was, whether it is placed
// before it is framed (a launch) or after (a place set while it shows).
TEST_F(WindowAreaTest, AKeptAreaPlacesTheWindowWhereItWasUnderAnyFrame) {
    struct Case {
        const char* what;
        Application::Borders borders;
    };
    const Case cases[] = {
        {"no window manager", {}},
        {"title bar and thin sides", {20, 1, 1, 1}},
        {"thick uneven frame", {31, 6, 9, 4}},
    };
    const Application::Area kept{200, 150, 800, 600};
    for (const Case& c : cases) {
        for (bool framed : {false, true}) {
            const Application::Borders known = framed ? c.borders : Application::Borders{};
            Application::Area area = kept;
            for (int launch = 1; launch <= 5; ++launch) {
                const Application::Area asked = Application::ClientArea(area, known);
                const Application::Area frame{asked.x - known.left, asked.y - known.top, asked.width, asked.height};
                const Application::Area client{frame.x + c.borders.left, frame.y + c.borders.top, frame.width,
                                               frame.height};
                area = Application::FramedArea(client, c.borders);
            }
            EXPECT_EQ(area, kept) << c.what << (framed ? ", framed" : ", before it is framed");
        }
    }
}

}  // namespace
