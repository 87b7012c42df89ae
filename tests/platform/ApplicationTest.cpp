#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"

using namespace Engine;

namespace {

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
        Time::Reset();
        Input::Reset();
    }
    void TearDown() override { Screen::Reset(); }
};

TEST_F(ApplicationTest, MainRunsTheFramesAskedForWithAFixedFrameTime) {
    int frames = 0;
    double seconds = -1;
    const char* argv[] = {"zemra", "--headless", "--frames", "5", "--window", "300x200"};
    int code = Application::Main(6, argv, "test", nullptr, [&](Application& app) {
        EXPECT_TRUE(app.Headless());
        EXPECT_EQ(Screen::Width(), 300);
        EXPECT_EQ(Screen::Height(), 200);
        Object::Create("counter").Add<FrameCounter>().frames = &frames;
        return true;
    });
    seconds = Time::Seconds();
    EXPECT_EQ(code, 0);
    EXPECT_EQ(frames, 5);
    EXPECT_NEAR(seconds, 5 * Application::FixedFrameSeconds, 1e-9);
}

TEST_F(ApplicationTest, MainReportsBadArgumentsFailedSetupAndStopsOnQuit) {
    const char* bad[] = {"zemra", "--frames", "x"};
    EXPECT_EQ(Application::Main(3, bad, "test", nullptr, nullptr), 2);

    const char* ok[] = {"zemra", "--headless", "--frames", "1"};
    EXPECT_EQ(Application::Main(4, ok, "test", nullptr, [](Application&) { return false; }), 1);

    int frames = 0;
    const char* many[] = {"zemra", "--headless", "--frames", "100"};
    EXPECT_EQ(Application::Main(4, many, "test", nullptr,
                                [&](Application&) {
                                    auto& counter = Object::Create("counter").Add<FrameCounter>();
                                    counter.frames = &frames;
                                    counter.quitAt = 3;
                                    return true;
                                }),
              0);
    EXPECT_EQ(frames, 3);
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
    ASSERT_NE(app.Offscreen(), nullptr);
    EXPECT_EQ(app.Offscreen()->w, 100);
    EXPECT_EQ(app.Offscreen()->h, 300);
}

} // namespace
