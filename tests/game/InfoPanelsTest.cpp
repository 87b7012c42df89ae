// The information screen, the credits and the rating panel, driven headless
// under the game scene's screen canvas: texts, fades, the back key with a
// sub-panel open, the guards of the sub-panel buttons, and the URIs they
// open (recorded instead of opened).
//
// Sections: fixture; information screen; credits; rating panel; screenshots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameHarness.h"
#include "core/data/PlayerData.h"
#include "core/data/Settings.h"
#include "core/services/Services.h"
#include "game/WindowsGateway.h"
#include "game/panels/menu/Credits.h"
#include "game/panels/menu/CreditsTemplate.h"
#include "game/panels/menu/InfoScreen.h"
#include "game/panels/menu/InfoScreenTemplate.h"
#include "game/panels/menu/Instructions.h"
#include "game/panels/menu/RatingPanel.h"
#include "game/panels/menu/RatingPanelTemplate.h"
#include "game/panels/menu/SizeSelectionPanelTemplate.h"
#include "game/panels/menu/StartGamePanelTemplate.h"
#include "game/panels/menu/StatisticsTemplate.h"
#include "platform/engine/Button.h"
#include "platform/engine/CanvasGroup.h"
#include "platform/engine/Input.h"
#include "platform/engine/World.h"
#include "platform/services/Uri.h"

namespace {

// ---- Fixture -------------------------------------------------------------------

class InfoPanelsTest : public GameHarness<> {
protected:
    // The base set-up runs first. The rating flag and the gateway's state are static and outlive a
    // test, so both are put back here; otherwise the rating recorded by one test would show up in
    // the next one that expects none.
    void SetUp() override {
        GameHarness<>::SetUp();
        WindowsGateway::ResetForTests();
        PlayerData::UserHasRatedGame = false;
    }
    // The opener installed by Start captures this fixture, so it is swapped for one that captures
    // nothing. Left in place, a URI opened later would be pushed into a vector that no longer
    // exists.
    void TearDown() override {
        Uri::SetOpener([](const std::string&) { return true; });
        WindowsGateway::ResetForTests();
        PlayerData::UserHasRatedGame = false;
        GameHarness<>::TearDown();
    }
    // Launches a game of size 4 with seed 11, then routes URIs into opened. Neither opened nor a
    // previous app is cleared here, so a test that starts more than once has to do both between
    // rounds.
    void Start(const std::string& language = "English", int width = 720, int height = 1280) {
        Launch(4, 11, width, height, language);
        Uri::SetOpener([this](const std::string& uri) {
            opened.push_back(uri);
            return true;
        });
        Frame();
    }
    // An instance of prefab under the game's screen canvas, started.
    template <class T>
    T& Open(const Engine::Template& prefab) {
        // The component is looked up on the instance itself after one frame, so T has to belong to
        // the template's root object.
        Engine::Object& object = prefab.Instantiate(app->Game()->screenCanvas.Get(), true);
        Frame();
        T* component = object.Get<T>();
        EXPECT_NE(component, nullptr);
        return *component;
    }
    // Reads the group on the panel's own object, which must have one: the pointer is not checked.
    static float Alpha(const Engine::Component& panel) { return panel.Owner().Get<Engine::CanvasGroup>()->Alpha(); }

    // The URIs in the order they were requested; nothing reaches a real browser or mail program.
    std::vector<std::string> opened;
};

// ---- Information screen ----------------------------------------------------------

TEST_F(InfoPanelsTest, TheInformationScreenShowsItsTextsInEitherLanguageAndFadesIn) {
    // Each language gets a game of its own, and the end of the loop body empties opened so that
    // the count of two holds in the second round as well.
    for (const std::string language : {"English", "German"}) {
        SCOPED_TRACE(language);
        Start(language);
        InfoScreen& info = Open<InfoScreen>(InfoScreenTemplate());
        Localization& t = Services::Texts();
        EXPECT_EQ(TextOf(info.headline), t.Text("Information"));
        EXPECT_EQ(TextOf(info.instructionsText), t.Text("Instructions"));
        EXPECT_EQ(TextOf(info.statisticsText), t.Text("Statistics"));
        EXPECT_EQ(TextOf(info.creditsText), t.Text("Credits"));
        EXPECT_EQ(TextOf(info.feedBackText), t.Text("QuestionsFeedback"));
        EXPECT_EQ(TextOf(info.supportEmailText), t.Text("SupportEmail"));
        EXPECT_EQ(TextOf(info.privacyPolicyText), t.Text("PrivacyPolicy"));
        EXPECT_EQ(TextOf(info.privacyPolicyLinkText), t.Text("PrivacyPolicyLink"));
        // Open has run a single frame, so the fade has barely begun; 40 more frames, about two
        // thirds of a second, take it to full opacity.
        EXPECT_LT(Alpha(info), 0.2f);
        Frame(40);
        EXPECT_FLOAT_EQ(Alpha(info), 1.0f);

        // The two links open the localized policy page and the e-mail.
        Click(info.Owner(), "Card/PrivacyPolicyButton");
        Click(info.Owner(), "Card/SupportEmailButton");
        // Stops the test here on a wrong count, because the lines below index both entries.
        ASSERT_EQ(opened.size(), 2u);
        EXPECT_EQ(opened[0], t.Text("PrivacyPolicyLink"));
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(opened[0].rfind("https://", 0), 0u) << opened[0];
        EXPECT_EQ(opened[1], WindowsGateway::EmailTaskUri());
        opened.clear();
        // Ends this game before the next Start; info refers to an object inside it and is unusable
        // from here on.
        app.reset();
    }
}

TEST_F(InfoPanelsTest, TheBackKeyClosesTheCreditsFirstAndTheInformationScreenNext) {
    Start();
    InfoScreen& info = Open<InfoScreen>(InfoScreenTemplate());
    Click(info.Owner(), "Card/CreditsButton");
    Frame();
    ASSERT_EQ(Count<Credits>(), 1);
    Engine::Object* credits = info.ActivePanel();
    ASSERT_NE(credits, nullptr);
    // Beside the screen, not inside it, so that it covers the screen.
    EXPECT_EQ(credits->Parent(), info.Owner().Parent());

    // With the credits open, the key must reach them alone. The request flag is checked besides
    // the count so that a close of the information screen that was merely requested fails too.
    Press(Engine::Key::Escape);
    EXPECT_EQ(Count<InfoScreen>(), 1);
    EXPECT_FALSE(info.Owner().DestroyRequested());
    // 20 frames are a third of a second, longer than the credits' 0.25 s fade, after which the
    // screen must no longer report an active panel.
    Frame(20);
    EXPECT_EQ(Count<Credits>(), 0);
    EXPECT_EQ(info.ActivePanel(), nullptr);

    Press(Engine::Key::Escape);
    EXPECT_EQ(Count<InfoScreen>(), 0);
}

TEST_F(InfoPanelsTest, ASubPanelButtonDoesNothingWhileOneIsOpenOrWithoutItsTemplate) {
    Start();
    InfoScreen& info = Open<InfoScreen>(InfoScreenTemplate());
    info.InstructionsAction();
    Frame();
    Engine::Object* instructions = info.ActivePanel();
    ASSERT_NE(instructions, nullptr);
    // The actions are called directly, so the outcome rests on their own guards and not on whether
    // the open panel blocks a click. Repeating the instructions matters too: without the guard
    // there would be two of them.
    info.InstructionsAction();
    info.CreditsAction();
    info.StatisticsAction();
    Frame();
    EXPECT_EQ(Count<Instructions>(), 1);
    EXPECT_EQ(Count<Credits>(), 0);
    EXPECT_EQ(info.ActivePanel(), instructions);

    instructions->Get<Instructions>()->Close();
    Frame(20);
    // Has to hold before the next step: with a panel still open, the guard tested above would
    // refuse the credits and hide whether the empty template is handled.
    ASSERT_EQ(info.ActivePanel(), nullptr);
    // A default-constructed template stands for one that was never assigned; only this instance's
    // field changes.
    info.creditsPrefab = Engine::Template();
    info.CreditsAction();
    Frame();
    EXPECT_EQ(info.ActivePanel(), nullptr);
    EXPECT_EQ(Count<Credits>(), 0);

    // The statistics open like the others.
    info.StatisticsAction();
    Frame();
    ASSERT_NE(info.ActivePanel(), nullptr);
    EXPECT_EQ(info.ActivePanel()->Parent(), info.Owner().Parent());
}

// ---- Credits -------------------------------------------------------------------

TEST_F(InfoPanelsTest, TheCreditsShowTheirSixTextsAndStayVisibleWhileTheyFadeOut) {
    Start("German");
    Credits& credits = Open<Credits>(CreditsTemplate());
    const char* keys[] = {"Credits", "CodeAndDesign", "IconSymbols", "SoundEffects", "SpecialThanks", "Music"};
    // The keys run parallel to credits.texts and the loop is bounded by the latter, so a text
    // added there needs its key at the same position here.
    for (std::size_t i = 0; i < credits.texts.size(); ++i)
        EXPECT_EQ(TextOf(credits.texts[i]), Services::Texts().Text(keys[i])) << keys[i];
    Frame(40);
    EXPECT_FLOAT_EQ(Alpha(credits), 1.0f);

    Click(credits.Owner(), "Card/CloseButton");
    Frame(6);  // a tenth of a second of the 0.25 s
    EXPECT_EQ(Count<Credits>(), 1) << "still fading";
    EXPECT_GT(Alpha(credits), 0.0f);
    EXPECT_LT(Alpha(credits), 1.0f);
    // Together with the 6 frames above this makes 20, past the 15 frames that 0.25 s takes.
    Frame(14);
    EXPECT_EQ(Count<Credits>(), 0);
}

// ---- Rating panel --------------------------------------------------------------

TEST_F(InfoPanelsTest, RateYesRecordsTheRatingAndOpensTheStorePage) {
    Start();
    RatingPanel& rating = Open<RatingPanel>(RatingPanelTemplate());
    EXPECT_EQ(TextOf(rating.headlineText), "Zemra");
    EXPECT_EQ(TextOf(rating.questionText), Services::Texts().Text("RateMessage"));
    Click(rating.Owner(), "Card/RateButton");
    Frame();
    EXPECT_TRUE(WindowsGateway::ShowRatingMessage);
    EXPECT_TRUE(PlayerData::UserHasRatedGame);
    ASSERT_TRUE(Settings::IsLoaded());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], Settings::StoreDetailsUri() + "?id=" + Settings::StorePackageId());
    // Guards the comparison above, which would also hold if the id were empty on both sides.
    EXPECT_FALSE(Settings::StorePackageId().empty());
    EXPECT_EQ(Count<RatingPanel>(), 0);
}

TEST_F(InfoPanelsTest, LaterAndTheBackKeyCloseTheRatingPanelRecordingNothing) {
    Start();
    RatingPanel& later = Open<RatingPanel>(RatingPanelTemplate());
    Click(later.Owner(), "Card/CancelButton");
    Frame();
    EXPECT_EQ(Count<RatingPanel>(), 0);

    // A second panel, since the first is gone. The checks at the end cover both ways of closing
    // and rely on the state SetUp put back.
    Open<RatingPanel>(RatingPanelTemplate());
    Press(Engine::Key::Escape);
    EXPECT_EQ(Count<RatingPanel>(), 0);

    EXPECT_FALSE(WindowsGateway::ShowRatingMessage);
    EXPECT_FALSE(PlayerData::UserHasRatedGame);
    EXPECT_TRUE(opened.empty());
}

// ---- Screenshots ---------------------------------------------------------------

// Each panel in both languages, portrait and landscape, saved for viewing;
// the cards fit the screen.
TEST_F(InfoPanelsTest, ThePanelsFitTheScreenInBothLanguagesAndOrientations) {
    // The name becomes part of the picture's file name; the function builds the template anew for
    // each game.
    struct Shot {
        const char* name;
        Engine::Template (*prefab)();
    };
    const Shot shots[] = {{"info", InfoScreenTemplate},   {"credits", CreditsTemplate},
                          {"rating", RatingPanelTemplate}, {"start", StartGamePanelTemplate},
                          {"sizes", SizeSelectionPanelTemplate}, {"statistics", StatisticsTemplate}};
    for (const std::string language : {"English", "German"}) {
        for (const bool landscape : {false, true}) {
            for (const Shot& shot : shots) {
                // For example, the information screen gives "info-German-landscape", saved as
                // "panel-info-German-landscape".
                const std::string name = std::string(shot.name) + "-" + language + (landscape ? "-landscape" : "-portrait");
                SCOPED_TRACE(name);
                Start(language, landscape ? 1280 : 720, landscape ? 720 : 1280);
                // Open is not used because it needs the component's type, which differs from row
                // to row.
                Engine::Object& panel = shot.prefab().Instantiate(app->Game()->screenCanvas.Get(), true);
                Frame(40);
                auto* card = panel.Find("Card")->Get<Engine::RectTransform>();
                // The panel's own rectangle serves as the screen's bounds, and the card may pass
                // them by half a pixel to allow for rounding.
                const Engine::Rect screen = panel.Get<Engine::RectTransform>()->ScreenRect();
                const Engine::Rect rect = card->ScreenRect();
                EXPECT_GE(rect.x, screen.x - 0.5f);
                EXPECT_GE(rect.y, screen.y - 0.5f);
                EXPECT_LE(rect.XMax(), screen.XMax() + 0.5f);
                EXPECT_LE(rect.YMax(), screen.YMax() + 0.5f);
                SaveShot("panel-" + name);
                app.reset();
            }
        }
    }
}

}  // namespace
