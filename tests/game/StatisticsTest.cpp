/*
 * Runs the statistics panel over a launched game and reads back what it shows. Open builds the
 * panel on the game screen's canvas and returns its component; the tests then write PlayerData,
 * choose a size by method, toggle or tap, and compare texts and toggles. Sizes 4 to 9 map to index
 * size - 4 in PlayerData, the seed lists and the toggles alike. PlayerData is static, so a value
 * has to be written before the panel fills its texts, which happens on opening and again on a
 * choice of size.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameHarness.h"
#include "core/data/GlobalData.h"
#include "core/data/PlayerData.h"
#include "core/services/FixedCulture.h"
#include "core/services/Services.h"
#include "game/AudioManager.h"
#include "game/panels/menu/Statistics.h"
#include "game/panels/menu/StatisticsTemplate.h"
#include "game/panels/parts/NumberFormat.h"
#include "platform/engine/Button.h"
#include "platform/engine/CanvasGroup.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/World.h"

namespace {

class StatisticsTest : public GameHarness<> {
protected:
    // The panel over the game screen, started (its first frame run).
    Statistics& Open(int width = 720, int height = 1280, const std::string& language = "English") {
        Launch(4, 11, width, height, language);
        Frame();
        Engine::Object& panel = StatisticsTemplate().Instantiate(app->Game()->screenCanvas.Get(), true);
        root = &panel;
        Statistics* statistics = panel.Get<Statistics>();
        // Not ASSERT_NE: googletest's fatal assertions return without a value and so compile only
        // in void functions, while this one returns a reference.
        EXPECT_NE(statistics, nullptr);
        // Read before the next frame runs, so the 0 is the panel's state at creation and not a
        // step of the fade.
        EXPECT_FLOAT_EQ(panel.Get<Engine::CanvasGroup>()->Alpha(), 0) << "transparent from creation";
        Frame();
        return *statistics;
    }
    // Borrowed from the world and set by Open. The object goes away once a closed panel has faded
    // out, so it may be read during the fade but not after it.
    Engine::Object* root = nullptr;
};

// Values are rounded to two decimals and trailing zeros dropped, along with a separator left bare:
// 0.004 becomes 0.00 and then "0", 0.999 becomes 1.00 and then "1". Thousands are not grouped.
TEST(NumberFormatTest, AtLeastOneDigitKeepsTheZeroBeforeTheSeparator) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"}, {0.004, "0"}, {0.5, "0,5"}, {1.0 / 3, "0,33"}, {1.5, "1,5"}, {2, "2"},
        {0.999, "1"}, {-0.25, "-0,25"}, {1234.567, "1234,57"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberFormat::AtLeastOneDigit(c.value, ","), c.text) << c.value;
    // Zero and negative averages both count as no value and give the dash.
    EXPECT_EQ(NumberFormat::AverageOrDash(0), "-");
    EXPECT_EQ(NumberFormat::AverageOrDash(-2), "-");
}

TEST_F(StatisticsTest, OpensOnFourByFourAndFadesIn) {
    // Written before Open because this test makes no choice of size: the text comes from the
    // panel's own start.
    PlayerData::LevelPointer[0] = 7;
    Statistics& panel = Open();
    EXPECT_EQ(panel.CurrentMode(), Statistics::Mode::m4x4);
    EXPECT_EQ(TextOf(panel.headline), "Statistics");
    EXPECT_EQ(TextOf(panel.contentTexts[0]), Services::Texts().Text("CompletedPuzzles"));
    EXPECT_EQ(TextOf(panel.contentTexts[1]), "7/" + std::to_string(GlobalData::Seeds()[0].size()));
    EXPECT_TRUE(panel.modeButtons[0]->IsOn());
    for (std::size_t k = 1; k < 6; ++k) EXPECT_FALSE(panel.modeButtons[k]->IsOn()) << k;
    ASSERT_NE(Engine::World::Current(), nullptr);
    EXPECT_EQ(Engine::World::Current()->Selected(), &panel.modeButtons[0]->Owner());
    Frame(40);
    EXPECT_FLOAT_EQ(root->Get<Engine::CanvasGroup>()->Alpha(), 1);
}

TEST_F(StatisticsTest, EachModeFillsItsSize) {
    Statistics& panel = Open();
    // The separator follows the culture and not the language, which stays English here. It must be
    // set before a Select call formats the averages.
    Services::SetCulture(std::make_shared<FixedCulture>("de-DE", ","));
    // Index 5 is 9x9. Only this size gets times and averages, so the others show what a size never
    // played looks like.
    PlayerData::LevelPointer[5] = 12;
    PlayerData::BestTimeForType[5] = Duration::FromSeconds(61);
    PlayerData::AverageTimeForType[5] = Duration::FromSeconds(3600);
    PlayerData::AverageHintsUsedForType[5] = 1.0f / 3;
    PlayerData::AverageErrorViewsUsedForType[5] = 2;
    struct Case {
        void (Statistics::*select)();
        Statistics::Mode mode;
        // 4x4 comes last: the panel opens on it, so a Select4x4 that did nothing would go
        // unnoticed if it came first.
        int size;
    } cases[] = {
        {&Statistics::Select9x9, Statistics::Mode::m9x9, 9}, {&Statistics::Select5x5, Statistics::Mode::m5x5, 5},
        {&Statistics::Select6x6, Statistics::Mode::m6x6, 6}, {&Statistics::Select7x7, Statistics::Mode::m7x7, 7},
        {&Statistics::Select8x8, Statistics::Mode::m8x8, 8}, {&Statistics::Select4x4, Statistics::Mode::m4x4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        (panel.*c.select)();
        const auto i = static_cast<std::size_t>(c.size - 4);
        const std::string name = std::to_string(c.size) + "x" + std::to_string(c.size);
        EXPECT_EQ(panel.CurrentMode(), c.mode);
        EXPECT_EQ(static_cast<std::size_t>(c.mode), i);
        for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(panel.modeButtons[k]->IsOn(), k == i);
        EXPECT_EQ(TextOf(panel.contentTexts[1]),
                  std::to_string(PlayerData::LevelPointer[i]) + "/" + std::to_string(GlobalData::Seeds()[i].size()));
        // Labels sit at even indices with their value right after: 2 is the best time's label and
        // 3 the time, 8 the error views' label and 9 their average.
        EXPECT_EQ(TextOf(panel.contentTexts[2]), Services::Texts().Text("BestTime") + " " + name + ":");
        EXPECT_EQ(TextOf(panel.contentTexts[8]), Services::Texts().Text("AverageErrorViews") + " " + name + ":");
        if (c.size == 9) {
            EXPECT_EQ(TextOf(panel.contentTexts[3]), "00:01:01");
            EXPECT_EQ(TextOf(panel.contentTexts[5]), "01:00:00");
            EXPECT_EQ(TextOf(panel.contentTexts[7]), "0,33");
            EXPECT_EQ(TextOf(panel.contentTexts[9]), "2");
        } else {
            EXPECT_EQ(TextOf(panel.contentTexts[3]), "00:00:00") << "never played";
            EXPECT_EQ(TextOf(panel.contentTexts[7]), "-");
            EXPECT_EQ(TextOf(panel.contentTexts[9]), "-");
        }
    }
}

TEST_F(StatisticsTest, ATouchedToggleStaysOnAndChoosesItsSize) {
    Statistics& panel = Open();
    // Index 3 is 7x7. The choice goes through the toggle and not Select7x7, so it checks that the
    // toggle reports to the panel.
    panel.modeButtons[3]->Owner().Get<Engine::Toggle>()->SetIsOn(true);
    EXPECT_EQ(panel.CurrentMode(), Statistics::Mode::m7x7);
    // Touching the toggle already on keeps it on.
    panel.modeButtons[3]->SetIsOn(false);
    EXPECT_EQ(panel.CurrentMode(), Statistics::Mode::m7x7);
    EXPECT_TRUE(panel.modeButtons[3]->IsOn());
    EXPECT_FALSE(panel.modeButtons[0]->IsOn());
}

// Each toggle pressed where it is drawn, as the pointer reaches it: down in
// one frame, up in the next.
TEST_F(StatisticsTest, ATapOnEachToggleChoosesItsSize) {
    Statistics& panel = Open();
    Frame(40);
    // A different count for each size, 10 to 15, so the text shows which size filled it: a tap on
    // index 5 must give "15/" and the number of 9x9 seeds.
    for (std::size_t i = 0; i < 6; ++i) PlayerData::LevelPointer[i] = static_cast<int>(10 + i);
    // Starts away from the size already open, and ends with 0 twice: the second tap meets a toggle
    // that is on and must leave it on.
    for (const std::size_t k : {5, 1, 2, 3, 4, 0, 0}) {
        SCOPED_TRACE(k);
        const Engine::Vec2 at = panel.modeButtons[k]->Owner().Get<Engine::RectTransform>()->ScreenRect().Center();
        Engine::Input::InjectPointerDown(at);
        Frame();
        Engine::Input::InjectPointerUp(at);
        Frame();
        EXPECT_EQ(static_cast<std::size_t>(panel.CurrentMode()), k);
        for (std::size_t j = 0; j < 6; ++j) EXPECT_EQ(panel.modeButtons[j]->IsOn(), j == k) << j;
        EXPECT_EQ(TextOf(panel.contentTexts[1]),
                  std::to_string(10 + k) + "/" + std::to_string(GlobalData::Seeds()[k].size()));
    }
}

TEST_F(StatisticsTest, TheBackKeyFadesOutAndDestroysThePanel) {
    Statistics& panel = Open();
    (void)panel;
    // The fade-in has to be complete first, or an alpha below 1 after the key could be the opening
    // still under way.
    Frame(40);
    Engine::Input::InjectKey(Engine::Key::Escape, true);
    Frame();
    Engine::Input::InjectKey(Engine::Key::Escape, false);
    Frame(5);
    EXPECT_LT(root->Get<Engine::CanvasGroup>()->Alpha(), 1);
    EXPECT_GT(root->Get<Engine::CanvasGroup>()->Alpha(), 0) << "still fading";
    Frame(20);
    EXPECT_EQ(Count<Statistics>(), 0) << "destroyed a quarter second after closing";
}

TEST_F(StatisticsTest, Screenshots) {
    struct Case {
        int width;
        int height;
        const char* language;
    } cases[] = {{720, 1280, "English"}, {720, 1280, "German"}, {1280, 720, "English"}, {1280, 720, "German"}};
    for (const Case& c : cases) {
        PlayerData::LevelPointer[0] = 17;
        PlayerData::AverageHintsUsedForType[0] = 1.5f;
        Open(c.width, c.height, c.language);
        Frame(40);
        SaveShot(std::string("statistics_") + std::to_string(c.width) + "x" + std::to_string(c.height) + "_" +
                 c.language);
        // Closes this game before the next pass launches one with another screen size or language;
        // root is stale until Open sets it again.
        app.reset();
    }
}

}  // namespace
