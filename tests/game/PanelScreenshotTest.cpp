/*
 * Draws each menu or in-game panel over a running game at several window sizes and checks that it
 * fits the screen. Each parameter names a panel and a size; the fixture launches a game of that
 * size, the test instantiates the panel's template on the game's canvas, runs frames, saves a
 * picture and then measures the controls and texts in screen pixels. The instructions get a second
 * picture, taken after scrolling to the end. The limits scale with the canvas, so one set of
 * numbers serves small and large windows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "core/data/GlobalData.h"
#include "core/data/PlayerData.h"
#include "game/GameApp.h"
#include "game/panels/menu/Instructions.h"
#include "game/panels/menu/InstructionsTemplate.h"
#include "game/panels/menu/OptionsTemplate.h"
#include "game/scenes/Game/ZemraGame.h"
#include "game/scenes/Game/panels/PausePanelTemplate.h"
#include "game/scenes/Game/panels/WinningPanelTemplate.h"
#include "platform/engine/Button.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Text.h"
#include "platform/engine/Toggle.h"

namespace {

struct Shot {
    const char* panel;
    int width;
    int height;
};

// Gives "pause-720x1280" for the first shot. It names both the picture and the test case, so two
// shots with the same panel and size would clash.
std::string Name(const Shot& shot) {
    return std::string(shot.panel) + "-" + std::to_string(shot.width) + "x" + std::to_string(shot.height);
}

// Each panel over a game in progress, drawn headless; the PNGs land in
// <build>/screenshots/. Every control and text of the panel lies on the
// screen, and the controls are large enough to touch.
class PanelScreenshotTest : public GameHarness<::testing::TestWithParam<Shot>> {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        const Shot& shot = GetParam();
        // Only the panel named "options-de" is launched in German; its branch in the test then
        // opens the ordinary options template.
        Launch(6, 20196, shot.width, shot.height, std::string(shot.panel) == "options-de" ? "German" : "English");
        app->App().Frame();
    }
    // Clears the running flag by hand, since the panel is made straight from its template and not
    // through the game's own buttons.
    Engine::Object& Open(const Engine::Template& prefab) {
        GlobalData::SetGameIsRunning(false);
        return prefab.Instantiate(app->Game()->screenCanvas.Get(), true);
    }
};

TEST_P(PanelScreenshotTest, PanelFitsTheScreenWithTouchableControls) {
    const Shot& shot = GetParam();
    const std::string panel = shot.panel;
    Engine::Object* root = nullptr;
    if (panel == "pause") {
        root = &Open(PausePanelTemplate());
    } else if (panel == "options-de") {
        PlayerData::HintsLimited = true;
        root = &Open(OptionsTemplate());
    } else if (panel == "winning") {
        GameData& game = PlayerData::CurrentGame;
        game.Level = 4;
        game.HintsUsed = 2;
        game.ErrorViewsUsed = 1;
        // 754 seconds are 12 minutes 34 seconds, so the digits of the time all differ from each
        // other in the picture.
        game.TimeSinceStart = Duration::FromSeconds(754);
        root = &Open(WinningPanelTemplate());
    } else {
        root = &Open(InstructionsTemplate());
    }
    for (int i = 0; i < 45; ++i) app->App().Frame();
    SaveShot("panel-" + Name(shot));

    // Unit: screen pixels per canvas unit (the canvas fits 1080 x 1920).
    const float screenW = static_cast<float>(shot.width), screenH = static_cast<float>(shot.height);
    // The geometric mean of both scales makes the unit depend on the area alone: 720 x 1280 and
    // 1280 x 720 both give 0.667, and 360 x 640 gives 0.333.
    const float unit = std::sqrt((screenW / 1080) * (screenH / 1920));
    std::vector<Engine::Button*> buttons;
    root->GetAllInChildren(buttons);
    std::vector<Engine::Toggle*> toggles;
    root->GetAllInChildren(toggles);
    std::vector<Engine::RectTransform*> controls;
    for (auto* b : buttons) controls.push_back(b->Owner().Get<Engine::RectTransform>());
    for (auto* t : toggles) controls.push_back(t->Owner().Get<Engine::RectTransform>());
    ASSERT_FALSE(controls.empty());
    for (Engine::RectTransform* rect : controls) {
        ASSERT_NE(rect, nullptr);
        const Engine::Rect r = rect->ScreenRect();
        EXPECT_GE(r.x, 0) << rect->Owner().Name();
        EXPECT_GE(r.y, 0) << rect->Owner().Name();
        EXPECT_LE(r.XMax(), screenW + 0.5f) << rect->Owner().Name();
        EXPECT_LE(r.YMax(), screenH + 0.5f) << rect->Owner().Name();
        // At least 72 canvas units: 48 px at 720 x 1280.
        EXPECT_GE(r.height, 72 * unit - 0.5f) << rect->Owner().Name();
    }
    // The texts outside the scrolling column lie on the screen and are drawn
    // at a readable size.
    std::vector<Engine::Text*> texts;
    root->GetAllInChildren(texts);
    for (Engine::Text* text : texts) {
        // Hidden and empty texts have nothing to read, so their rectangles may lie anywhere.
        if (text->GetText().empty() || !text->Owner().ShownInTree()) continue;
        const Engine::Rect r = text->Owner().Get<Engine::RectTransform>()->ScreenRect();
        if (text->Owner().Parent() && text->Owner().Parent()->Name() == "Content") continue;
        EXPECT_GE(r.y, -0.5f) << text->GetText();
        EXPECT_LE(r.YMax(), screenH + 0.5f) << text->GetText();
        // The smaller bound counts. At 360 x 640 it is min(11, 11.3) = 11 pixels; only a unit
        // below about 0.32 would lower it.
        EXPECT_GE(text->RenderedHeight(), std::min(11.0f, 34 * unit)) << text->GetText();
    }
    if (panel == "instructions") {
        // The column reaches its end by scrolling.
        Instructions* instructions = root->Get<Instructions>();
        ASSERT_NE(instructions, nullptr);
        instructions->SetScrollOffset(instructions->MaxScrollOffset());
        app->App().Frame();
        SaveShot("panel-" + Name(shot) + "-end");
        const Engine::Rect view = instructions->viewport->ScreenRect();
        const Engine::Rect last = instructions->texts[2]->Owner().Get<Engine::RectTransform>()->ScreenRect();
        EXPECT_GE(last.y, view.y - 1) << "the last text scrolls into view";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Panels, PanelScreenshotTest,
    ::testing::Values(Shot{"pause", 720, 1280}, Shot{"pause", 1280, 720}, Shot{"pause", 360, 640},
                      Shot{"options-de", 720, 1280}, Shot{"options-de", 1280, 720}, Shot{"options-de", 360, 640},
                      Shot{"winning", 720, 1280}, Shot{"winning", 1280, 720}, Shot{"winning", 360, 640},
                      Shot{"winning", 1000, 900}, Shot{"instructions", 720, 1280}, Shot{"instructions", 1280, 720},
                      Shot{"instructions", 360, 640}, Shot{"pause", 2560, 1440}),
    [](const ::testing::TestParamInfo<Shot>& info) {
        std::string name = Name(info.param);
        // gtest accepts only letters, digits and underscores in a parameter name, so
        // "options-de-720x1280" becomes "options_de_720x1280".
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

}  // namespace
