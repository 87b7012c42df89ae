// The keyboard focus: reading order and wrap of Tab and Shift+Tab, Enter
// and Space pressing as a click, a dialog's veil taking the focus to its
// own controls, controls out of reach skipped and dropping the focus, and
// the ring: its place, and its pixels over a drawn frame.
//
// Sections: fixture; order; pressing; dialogs; out of reach; the ring.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Button.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/CanvasGroup.h"
#include "platform/engine/Focus.h"
#include "platform/engine/Image.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectMask.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Toggle.h"
#include "platform/engine/World.h"

using namespace Engine;

namespace {

std::vector<Uint8> Bytes(SDL_Surface* s) {
    const auto* p = static_cast<const Uint8*>(s->pixels);
    return {p, p + static_cast<std::size_t>(s->pitch) * s->h};
}

// Writes the pointer call-ins its control gets into a log.
class PressLog : public Component {
public:
    explicit PressLog(std::vector<std::string>& log) : log(log) {}

protected:
    bool TakesPointer() const override { return true; }
    void OnPointerDown() override { log.push_back("down"); }
    void OnPointerUp() override { log.push_back("up"); }
    void OnClick() override { log.push_back("click"); }

private:
    std::vector<std::string>& log;
};

// ---- Fixture ----------------------------------------------------------------

class FocusTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Input::Reset();
        Screen::SetSize(400, 300);
        clicked.clear();
        world.reset();
        world = std::make_unique<World>();
        focus = &Object::Create("Focus").Add<Focus>();
        canvas = &Object::Create("Canvas");
        canvas->Add<Canvas>();
    }
    void TearDown() override {
        world.reset();
        Screen::Reset();
        Input::Reset();
    }

    // A 40 x 20 button centred on a screen point, logging its clicks.
    Object& ButtonAt(const std::string& name, Vec2 centre, Object* parent = nullptr, Vec2 size = {40, 20}) {
        Object& o = Object::Create(name, parent ? parent : canvas);
        o.Add<RectTransform>().Place({0, 0}, centre, size);
        o.Add<Image>();
        o.Add<Button>().ClickActions().Add([this, name] { clicked.push_back(name); });
        return o;
    }
    // A full-screen holder for a group of controls.
    Object& Holder(const std::string& name) {
        Object& o = Object::Create(name, canvas);
        o.Add<RectTransform>().Stretch();
        return o;
    }
    void Step() { world->Step(1.0 / 60); }
    // Down in one frame, up in the next, with Shift held around it.
    void Key(Engine::Key key, bool shift = false) {
        if (shift) Input::InjectKey(Key::LeftShift, true);
        Input::InjectKey(key, true);
        Step();
        Input::InjectKey(key, false);
        if (shift) Input::InjectKey(Key::LeftShift, false);
        Step();
    }
    std::string Focused() const { return focus->Focused() ? focus->Focused()->Name() : "none"; }
    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (Object* o : Focus::Controls(*world)) names.push_back(o->Name());
        return names;
    }
    // The focused names after each of count Tabs.
    std::vector<std::string> Tabs(int count, bool shift = false) {
        std::vector<std::string> seen;
        for (int i = 0; i < count; ++i) {
            Key(Key::Tab, shift);
            seen.push_back(Focused());
        }
        return seen;
    }
    void Click(Vec2 at) {
        Input::InjectClick(at);
        Step();
    }

    std::unique_ptr<World> world;
    Focus* focus = nullptr;
    Object* canvas = nullptr;
    std::vector<std::string> clicked;
};

using Names = std::vector<std::string>;

// ---- Order ------------------------------------------------------------------

TEST_F(FocusTest, TabGoesInReadingOrderAndRoundShiftTabBack) {
    // Made out of order; B is taller and a little lower than A but its
    // middle lies within A's height, so it reads in A's row, as E in D's.
    ButtonAt("F", {200, 50});
    ButtonAt("C", {300, 250});
    ButtonAt("E", {300, 150});
    ButtonAt("A", {100, 250});
    ButtonAt("D", {50, 160});
    ButtonAt("B", {200, 245}, nullptr, {40, 30});
    Object& toggle = Object::Create("G", canvas);
    toggle.Add<RectTransform>().Place({0, 0}, {350, 50}, {30, 30});
    toggle.Add<Image>();
    toggle.Add<Toggle>();
    // Neither a picture nor a control of another kind takes the focus.
    Object& picture = Object::Create("Picture", canvas);
    picture.Add<RectTransform>().Place({0, 0}, {30, 100}, {20, 20});
    picture.Add<Image>();
    Object& other = Object::Create("Other", canvas);
    other.Add<RectTransform>().Place({0, 0}, {100, 100}, {20, 20});
    other.Add<Image>();
    std::vector<std::string> log;
    other.Add<PressLog>(log);
    Step();

    EXPECT_EQ(Order(), (Names{"A", "B", "C", "D", "E", "F", "G"}));
    EXPECT_EQ(Focused(), "none");
    EXPECT_EQ(Tabs(8), (Names{"A", "B", "C", "D", "E", "F", "G", "A"}));
    EXPECT_EQ(Tabs(2, true), (Names{"G", "F"}));
    // With nothing focused, Shift+Tab starts at the last control.
    Click({5, 5});
    EXPECT_EQ(Focused(), "none");
    EXPECT_EQ(Tabs(1, true), (Names{"G"}));
    EXPECT_TRUE(clicked.empty()) << "moving the focus presses nothing";
}

// ---- Pressing ---------------------------------------------------------------

TEST_F(FocusTest, EnterAndSpacePressTheFocusedControlAsAClickDoes) {
    for (const Engine::Key key : {Key::Return, Key::Space}) {
        SCOPED_TRACE(key == Key::Return ? "Enter" : "Space");
        SetUp();
        std::vector<std::string> log;
        Object& button = ButtonAt("Button", {100, 100});
        button.Add<PressLog>(log);
        Object& toggleObject = Object::Create("Toggle", canvas);
        toggleObject.Add<RectTransform>().Place({0, 0}, {200, 100}, {30, 30});
        toggleObject.Add<Image>();
        auto& toggle = toggleObject.Add<Toggle>();
        std::vector<bool> changes;
        toggle.ChangeActions().Add([&changes](bool on) { changes.push_back(on); });
        Step();

        // No focus, no press.
        Key(key);
        EXPECT_TRUE(log.empty());
        Click({100, 100});
        const std::vector<std::string> byPointer = log;
        ASSERT_EQ(byPointer, (Names{"down", "up", "click"}));
        log.clear();
        clicked.clear();

        Key(Key::Tab);
        ASSERT_EQ(Focused(), "Button");
        Key(key);
        EXPECT_EQ(log, byPointer);
        EXPECT_EQ(clicked, (Names{"Button"}));
        EXPECT_EQ(world->Selected(), &button);
        EXPECT_EQ(Focused(), "Button") << "the focus stays on a control that stays";

        Key(Key::Tab);
        ASSERT_EQ(Focused(), "Toggle");
        Key(key);
        Key(key);
        EXPECT_EQ(changes, (std::vector<bool>{true, false}));
        EXPECT_EQ(clicked, (Names{"Button"}));
    }
}

// ---- Dialogs ----------------------------------------------------------------

TEST_F(FocusTest, ADialogsVeilTakesTheFocusToItsControlsUntilItCloses) {
    ButtonAt("Play", {200, 250});
    ButtonAt("Options", {200, 200});
    Step();
    Tabs(2);
    ASSERT_EQ(Focused(), "Options");

    Object& dialog = Holder("Dialog");
    dialog.Add<Image>().SetColor({0, 0, 0, 0.5f});  // the veil over the whole screen
    ButtonAt("Yes", {150, 100}, &dialog);
    ButtonAt("Cancel", {250, 100}, &dialog);
    // The ring leaves the covered control at once, in the frame the dialog
    // opens in, and the focus is gone by the next.
    EXPECT_FALSE(focus->CurrentRing(*world));
    Step();
    EXPECT_EQ(Focused(), "none");
    EXPECT_EQ(Order(), (Names{"Yes", "Cancel"}));
    EXPECT_EQ(Tabs(3), (Names{"Yes", "Cancel", "Yes"}));
    // Enter presses the dialog's control, never the one under the veil.
    Key(Key::Return);
    EXPECT_EQ(clicked, (Names{"Yes"}));

    dialog.Destroy();
    Step();
    EXPECT_EQ(Focused(), "none");
    EXPECT_EQ(Tabs(1), (Names{"Play"}));
}

// ---- Out of reach -----------------------------------------------------------

TEST_F(FocusTest, ControlsOutOfReachAreSkippedAndDropTheFocus) {
    struct Case {
        const char* how;
        std::function<void(Object& target, Object& holder)> apply;
    };
    const Case cases[] = {
        {"hidden", [](Object& target, Object&) { target.SetShown(false); }},
        {"its holder hidden", [](Object&, Object& holder) { holder.SetShown(false); }},
        {"not interactable", [](Object& target, Object&) { target.Get<Button>()->SetInteractable(false); }},
        {"button disabled", [](Object& target, Object&) { target.Get<Button>()->SetEnabled(false); }},
        {"group not interactable",
         [](Object&, Object& holder) { holder.Add<CanvasGroup>().SetInteractable(false); }},
        {"group transparent", [](Object&, Object& holder) { holder.Add<CanvasGroup>().SetAlpha(0); }},
        {"clipped away",
         [](Object&, Object& holder) {
             holder.Get<RectTransform>()->Place({0, 0}, {50, 50}, {100, 100});
             holder.Add<RectMask>();
         }},
        {"off the screen",
         [](Object& target, Object&) { target.Get<RectTransform>()->SetAnchoredPosition({600, 250}); }},
        {"covered", [](Object& target, Object&) {
             Object& cover = Object::Create("Cover", target.Parent());
             cover.Add<RectTransform>().Place({0, 0}, {300, 250}, {60, 40});
             cover.Add<Image>();
         }},
        {"closing with its panel", [](Object&, Object& holder) { holder.Destroy(1.0); }},
        {"destroyed", [](Object& target, Object&) { target.Destroy(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        SetUp();
        Object& holder = Holder("Holder");
        Object& target = ButtonAt("Target", {300, 250}, &holder);
        ButtonAt("Keep", {100, 100});
        Step();
        Key(Key::Tab);
        ASSERT_EQ(Focused(), "Target");

        c.apply(target, holder);
        EXPECT_FALSE(focus->CurrentRing(*world));
        Step();
        EXPECT_EQ(Focused(), "none");
        EXPECT_EQ(Order(), (Names{"Keep"}));
        EXPECT_EQ(Tabs(2), (Names{"Keep", "Keep"}));
    }
}

// ---- The ring ---------------------------------------------------------------

TEST_F(FocusTest, TheRingShowsFromTheFirstTabFollowsTheControlAndGoesWithAPointerPress) {
    Object& button = ButtonAt("Button", {100, 100}, nullptr, {60, 30});
    button.Get<Image>()->SetCornerRadius(8);
    focus->SetRingColor({1, 0, 0, 1});
    Step();
    EXPECT_FALSE(focus->CurrentRing(*world));

    Key(Key::Tab);
    const float grow = Focus::RingGap + Focus::RingThickness;
    std::optional<Focus::Ring> ring = focus->CurrentRing(*world);
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->rect, (Rect{70 - grow, 85 - grow, 60 + 2 * grow, 30 + 2 * grow}));
    EXPECT_FLOAT_EQ(ring->radius, 8 + grow);
    EXPECT_FLOAT_EQ(ring->thickness, Focus::RingThickness);
    EXPECT_EQ(ring->color, (Color{1, 0, 0, 1}));

    // A layout change moves it with the control, before any frame runs.
    button.Get<RectTransform>()->SetAnchoredPosition({200, 150});
    ring = focus->CurrentRing(*world);
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->rect.Center(), (Vec2{200, 150}));

    // A press anywhere, on the control or beside it, ends the keyboard's turn.
    for (const Vec2 at : {Vec2{200, 150}, Vec2{5, 5}}) {
        Key(Key::Tab);
        ASSERT_EQ(Focused(), "Button");
        Click(at);
        EXPECT_EQ(Focused(), "none");
        EXPECT_FALSE(focus->CurrentRing(*world));
    }
}

TEST_F(FocusTest, TheRingIsDrawnOverTheFrameAroundTheFocusedControl) {
    world.reset();
    AppOptions options;
    options.headless = true;
    options.width = 200;
    options.height = 120;
    Application app(options);
    focus = &Object::Create("Focus").Add<Focus>();
    focus->SetRingColor({1, 0, 0, 1});
    Object& canvasObject = Object::Create("Canvas");
    canvasObject.Add<Canvas>();
    Object& button = Object::Create("Button", &canvasObject);
    button.Add<RectTransform>().Place({0, 0}, {100, 60}, {80, 40});  // x 60..140, y 40..80
    auto& image = button.Add<Image>();
    image.SetColor({1, 1, 1, 1});
    image.SetCornerRadius(6);
    button.Add<Button>();
    // Pixels by screen point (y up).
    auto red = [&app](int x, int y) {
        SDL_Surface* s = app.Offscreen();
        const auto* row = static_cast<const Uint8*>(s->pixels) + (s->h - 1 - y) * s->pitch;
        return static_cast<int>((reinterpret_cast<const Uint32*>(row)[x] >> 16) & 0xFF);
    };
    auto green = [&app](int x, int y) {
        SDL_Surface* s = app.Offscreen();
        const auto* row = static_cast<const Uint8*>(s->pixels) + (s->h - 1 - y) * s->pitch;
        return static_cast<int>((reinterpret_cast<const Uint32*>(row)[x] >> 8) & 0xFF);
    };
    app.Frame();
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 200; ++x) ASSERT_EQ(red(x, y), green(x, y)) << "no ring before the first Tab";

    Input::InjectKey(Key::Tab, true);
    app.Frame();
    Input::InjectKey(Key::Tab, false);
    app.Frame();
    ASSERT_EQ(Focused(), "Button");
    const int gap = static_cast<int>(Focus::RingGap), thickness = static_cast<int>(Focus::RingThickness);
    // Along the middle of each side: the gap keeps the background, then the
    // band, then the background again; the control is untouched.
    for (int d = 1; d <= gap; ++d) {
        EXPECT_EQ(red(100, 80 + d - 1), 0) << "gap above, " << d;
        EXPECT_EQ(red(60 - d, 60), 0) << "gap left, " << d;
    }
    for (int d = gap + 1; d <= gap + thickness; ++d) {
        EXPECT_EQ(red(100, 80 + d - 1), 255) << "band above, " << d;
        EXPECT_EQ(green(100, 80 + d - 1), 0);
        EXPECT_EQ(red(100, 40 - d), 255) << "band below, " << d;
        EXPECT_EQ(red(60 - d, 60), 255) << "band left, " << d;
        EXPECT_EQ(red(140 + d - 1, 60), 255) << "band right, " << d;
    }
    EXPECT_EQ(red(100, 80 + gap + thickness), 0);
    EXPECT_EQ(green(100, 60), 255) << "the control keeps its face";
    // The corners are round: the ring's bounding corner stays clear and
    // the arc is smoothed.
    const int left = 60 - gap - thickness, bottom = 40 - gap - thickness;
    EXPECT_EQ(red(left, bottom), 0);
    int partial = 0;
    for (int i = 0; i < 12; ++i) {
        const int v = red(left + i, bottom + i);
        partial += v > 0 && v < 255 ? 1 : 0;
    }
    EXPECT_GT(partial, 0);
    EXPECT_EQ(red(left + 7, bottom + 7), green(left + 7, bottom + 7)) << "the corner is a ring, not a filled quarter";

    // A window's renderer draws the same ring through SDL.
    const std::vector<Uint8> headless = Bytes(app.Offscreen());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 120, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr);
    {
        Renderer throughSdl(sdl);
        throughSdl.Draw(app.GetWorld());
        SDL_RenderFlush(sdl);
    }
    const std::vector<Uint8> windowed = Bytes(surface);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    ASSERT_EQ(headless.size(), windowed.size());
    int worst = 0;
    for (std::size_t i = 0; i < headless.size(); ++i) worst = std::max(worst, std::abs(headless[i] - windowed[i]));
    EXPECT_LE(worst, 2);
}

} // namespace
