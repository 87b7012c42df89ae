// The windowed loop at rest: a frame that would show what the window already
// shows is neither drawn nor presented; any change to what is drawn, each
// step of a tween and a window that lost its pixels present exactly once.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <functional>
#include <iterator>

#include "platform/engine/Application.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/CanvasGroup.h"
#include "platform/engine/Image.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Text.h"
#include "platform/engine/Time.h"
#include "platform/engine/Tween.h"

using namespace Engine;

namespace {

class IdleFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Input::Reset();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        // No waiting between frames in a test.
        Application::SetTargetFrameRate(0);
        Application::SetVSyncCount(0);
        AppOptions options;
        options.width = 160;
        options.height = 120;
        options.windowGiven = true;
        app = std::make_unique<Application>(options);
        Object& canvas = Object::Create("Canvas");
        canvas.Add<Canvas>();
        Object& box = Object::Create("Box", &canvas);
        box.Add<RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {60, 40}, {0.5f, 0.5f});
        image = &box.Add<Image>();
        image->SetColor({0.2f, 0.4f, 0.8f, 1});
        Object& label = Object::Create("Label", &canvas);
        label.Add<RectTransform>().Place({0.5f, 0.5f}, {0, 30}, {120, 30}, {0.5f, 0.5f});
        text = &label.Add<Text>();
        text->SetText("00:00");
        group = &canvas.Add<CanvasGroup>();
    }
    void TearDown() override {
        app.reset();
        Application::SetTargetFrameRate(Application::FrameRate);
        Application::SetVSyncCount(1);
        Screen::Reset();
    }
    // Presents over count frames of the given length.
    long PresentsOver(int count, double seconds = 1.0 / 60) {
        const long before = app->FramesPresented();
        for (int i = 0; i < count; ++i) app->Frame(seconds);
        return app->FramesPresented() - before;
    }

    std::unique_ptr<Application> app;
    Image* image = nullptr;
    Text* text = nullptr;
    CanvasGroup* group = nullptr;
};

TEST_F(IdleFrameTest, AStillWindowPresentsOnceAndEachChangePresentsOnce) {
    ASSERT_FALSE(app->Headless());
    EXPECT_EQ(PresentsOver(5), 1) << "the first frame shows, the still ones after it do not";

    const std::function<void()> changes[] = {
        [&] { image->SetColor({0.9f, 0.1f, 0.1f, 1}); },
        [&] { image->Owner().Get<RectTransform>()->SetAnchoredPosition({3, -2}); },
        [&] { image->SetCornerRadius(8); },
        [&] { text->SetText("00:01"); },
        [&] { group->SetAlpha(0.5f); },
        [&] { image->Owner().SetShown(false); },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        changes[i]();
        EXPECT_EQ(PresentsOver(4), 1) << "change " << i;
    }
    // Setting a property to the value it has changes nothing on the screen.
    text->SetText("00:01");
    EXPECT_EQ(PresentsOver(3), 0);
}

TEST_F(IdleFrameTest, ATweenPresentsEveryStepUntilItEnds) {
    PresentsOver(1);
    group->SetAlpha(0);
    Tween::Fade(*group, 1, 0.1);
    // 0.1 s in frames of 0.02 s: five steps that each move the fade, then rest.
    EXPECT_EQ(PresentsOver(5, 0.02), 5);
    EXPECT_EQ(group->Alpha(), 1);
    EXPECT_EQ(PresentsOver(5, 0.02), 0);
}

TEST_F(IdleFrameTest, AWindowThatLostItsPixelsPresentsAgain) {
    PresentsOver(2);
    const Uint8 events[] = {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_SIZE_CHANGED};
    for (Uint8 kind : events) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = kind;
        SDL_PushEvent(&e);
        EXPECT_EQ(PresentsOver(3), 1) << "window event " << int{kind};
    }
}

// A still frame's wait leaves the input that ends it in the queue: the next
// frame reads it.
TEST_F(IdleFrameTest, InputAfterAStillFrameReachesTheNextFrame) {
    Application::SetTargetFrameRate(Application::FrameRate);
    PresentsOver(2);
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_5;
    SDL_PushEvent(&e);
    app->Frame();
    EXPECT_TRUE(Input::KeyPressed(Key::Alpha5));
}

} // namespace
