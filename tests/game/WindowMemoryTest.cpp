// The window's place between launches: the stored text read tolerantly, the
// default shape per screen, a stored window off every display replaced by
// the default, and which runs read and write the memory at all.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/services/MemoryPreferenceStore.h"
#include "core/services/Services.h"
#include "game/WindowMemory.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"

namespace {

using Area = WindowMemory::Area;

TEST(WindowMemoryText, RoundTripsAndRefusesDamagedValues) {
    // The negative x matters: a display to the left of the main one has negative coordinates, and
    // these must survive the round trip.
    const Area area{-1200, 35, 900, 1600};
    EXPECT_EQ(WindowMemory::Parse(WindowMemory::Format(area)), area);
    // Blanks around a number are accepted, although other stray characters are not.
    EXPECT_EQ(WindowMemory::Parse(" 10 , 20 ,800, 600 "), (Area{10, 20, 800, 600}));

    // The refused texts cover a wrong count of numbers, other separators, an empty field, a
    // fraction, a trailing letter, a hexadecimal prefix, a width too small or too large, a
    // negative height, and a number too big for a 32-bit integer. Parse gives nullopt for each, so
    // no half-read area reaches the window.
    const char* damaged[] = {
        "",           "Window",        "10,20,800",        "10,20,800,600,7", "10;20;800;600",
        "10,20,,600", "1.5,20,800,600", "10,20,800,600x",  "10,20,100,600",   "10,20,800,-600",
        "10,20,99999,600", "99999999999,20,800,600", "0x10,20,800,600",
    };
    for (const char* text : damaged) {
        EXPECT_EQ(WindowMemory::Parse(text), std::nullopt) << '"' << text << '"';
    }
}

TEST(WindowMemoryDefault, LandscapeOnWideScreensPortraitOnTallOnesCentred) {
    struct Case {
        Area display;
        Area expected;
    };
    // The height is 80% of the display and the width follows from 16:9, or 9:16 when the display
    // is not wider than tall. For 1920x1040 that is 832 high and 832 * 16 / 9 = 1479 wide;
    // centring adds the display's own origin, so y = 40 + 104 = 144. If the width doesn't fit, it
    // becomes 95% of the display and sets the height: 1000 gives 950, and 950 * 9 / 16 = 534.
    const Case cases[] = {
        {{0, 0, 1920, 1080}, {192, 108, 1536, 864}},     // 16:9 at 80% of the height
        {{0, 0, 1080, 1920}, {108, 192, 864, 1536}},     // 9:16
        {{1920, 40, 1920, 1040}, {2140, 144, 1479, 832}}, // a second display under a panel
        {{0, 0, 1000, 900}, {25, 183, 950, 534}},        // too narrow for 16:9 at 80%: the width limits
        {{0, 0, 800, 800}, {220, 80, 360, 640}},         // not wider than tall: portrait
    };
    for (const Case& c : cases) {
        const Area area = WindowMemory::DefaultArea(c.display);
        EXPECT_EQ(area, c.expected) << c.display.width << "x" << c.display.height << " gave " << area.x << ","
                                    << area.y << " " << area.width << "x" << area.height;
    }
}

TEST(WindowMemoryChoice, AStoredWindowOnAnyDisplayWinsElseTheDefault) {
    // The second display starts 200 above the first, so it spans x from 1920 to 3000 and y from
    // -200 to 1720.
    const std::vector<Area> displays = {{0, 0, 1920, 1080}, {1920, -200, 1080, 1920}};
    const Area onFirst = WindowMemory::DefaultArea(displays[0]);
    struct Case {
        std::optional<std::string> stored;
        Area expected;
    };
    // A stored area has to fit one single display. 1500 + 700 = 2200 crosses the border at 1920
    // and is refused, while 2000 + 900 = 2900 stays inside the second display. A small overhang is
    // allowed: -20 with width 1950 ends at 1930, 10 past the right edge. Missing and unreadable
    // texts take the same way to the default of the first display.
    const Case cases[] = {
        {std::nullopt, onFirst},
        {"100,50,700,900", {100, 50, 700, 900}},
        {"2000,0,900,1500", {2000, 0, 900, 1500}},          // the second display
        {"1500,20,700,900", onFirst},                         // across both: fits neither
        {"5000,100,700,900", onFirst},                        // a display that is gone
        {"0,0,2400,1000", onFirst},                           // larger than the display
        {"-20,-25,1950,1100", {-20, -25, 1950, 1100}},        // window frames stand out a little
        {"not a window", onFirst},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WindowMemory::Choose(c.stored, displays), c.expected) << c.stored.value_or("(none)");
    }
    // With no display there is nothing to fit or centre on, so even a valid stored text gives
    // nullopt.
    EXPECT_EQ(WindowMemory::Choose("100,50,700,900", {}), std::nullopt) << "no displays: the engine's default";
}

// The memory on a real window of SDL's dummy video driver.
class WindowMemoryRun : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Time::Reset();
        // SDL reads this variable when its video part starts, so it is set before a test creates
        // an Application.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        // No frame cap and no vertical sync, so the short runs don't wait between frames.
        Engine::Application::SetTargetFrameRate(0);
        Engine::Application::SetVSyncCount(0);
        // The test keeps its own pointer to the store, to look at what a run has written and to
        // carry it from one application to the next.
        store = std::make_shared<MemoryPreferenceStore>();
        Services::SetStore(store);
    }
    // Frame rate, vertical sync, services and screen are shared by the whole process, so they are
    // put back for the tests that follow.
    void TearDown() override {
        Engine::Application::SetTargetFrameRate(Engine::Application::FrameRate);
        Engine::Application::SetVSyncCount(1);
        Services::Reset();
        Engine::Screen::Reset();
    }
    static Engine::AppOptions Options(bool headless, bool windowGiven) {
        Engine::AppOptions options;
        options.headless = headless;
        options.windowGiven = windowGiven;
        options.width = 300;
        options.height = 200;
        // Run returns by itself after two frames, which the tests need to see what is stored at
        // the end.
        options.frames = 2;
        return options;
    }

    std::shared_ptr<MemoryPreferenceStore> store;
};

TEST_F(WindowMemoryRun, OpensAtTheDefaultOrTheStoredPlaceAndStoresWhereItEnds) {
    {
        // The inner block destroys this application before the second one is created, like two
        // launches in a row sharing one store.
        Engine::Application app(Options(false, false));
        const std::vector<Area> displays = Engine::Application::UsableDisplayAreas();
        ASSERT_FALSE(displays.empty());
        WindowMemory::Install(app);
        EXPECT_EQ(app.WindowArea(), WindowMemory::DefaultArea(displays[0]));
        EXPECT_FALSE(store->HasKey(WindowMemory::Key)) << "nothing is written before the window settles or quits";
        const Area moved{40, 30, 400, 500};
        // Differs from the default place, so the stored text shows that the final position was
        // saved and not the one at opening.
        app.PlaceWindow(moved);
        EXPECT_EQ(app.Run(), 0);
        EXPECT_EQ(store->GetString(WindowMemory::Key), WindowMemory::Format(moved));
    }
    Engine::Application next(Options(false, false));
    WindowMemory::Install(next);
    EXPECT_EQ(next.WindowArea(), (Area{40, 30, 400, 500})) << "the next launch opens where the last one ended";
}

TEST_F(WindowMemoryRun, AGivenWindowSizeAndHeadlessRunsLeaveTheMemoryAlone) {
    store->SetString(WindowMemory::Key, "40,30,400,500");
    // Both passes give a window size; the second is headless as well, and there the window checks
    // are skipped.
    for (bool headless : {false, true}) {
        Engine::Application app(Options(headless, true));
        WindowMemory::Install(app);
        if (!headless) {
            ASSERT_TRUE(app.WindowArea());
            EXPECT_EQ(app.WindowArea()->width, 300) << "--window wins over the memory";
            // Moves the window away from the stored place, so that a write at the end of the run
            // would change the text and be noticed.
            app.PlaceWindow({10, 10, 320, 240});
        }
        EXPECT_EQ(app.Run(), 0);
        EXPECT_EQ(store->GetString(WindowMemory::Key), "40,30,400,500") << (headless ? "headless" : "--window");
    }
    // Now no size is given and the store is empty, which leaves being headless as the reason that
    // nothing is written.
    store->DeleteKey(WindowMemory::Key);
    Engine::Application app(Options(true, false));
    WindowMemory::Install(app);
    EXPECT_EQ(app.Run(), 0);
    EXPECT_FALSE(store->HasKey(WindowMemory::Key)) << "a headless run writes nothing";
}

}  // namespace
