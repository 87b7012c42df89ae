// The house ads in the game, headless: the interstitial between a solved
// puzzle and the level list, the banner of the main menu and the room it
// leaves to the controls and panels.
//
// Sections: fixture and interstitial; banner requests; the banner and the
// controls (every screen and window, the dimming over the banner).
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "core/data/GlobalData.h"
#include "core/data/Helper.h"
#include "core/services/AdService.h"
#include "game/GameLayout.h"
#include "game/panels/ads/AdTemplates.h"
#include "game/panels/ads/InterstitialPanel.h"
#include "game/panels/menu/InfoScreen.h"
#include "game/panels/menu/Options.h"
#include "game/panels/menu/RatingPanelTemplate.h"
#include "game/panels/menu/StartGamePanel.h"
#include "game/panels/parts/BannerSpace.h"
#include "game/scenes/MainMenu/MainMenu.h"
#include "game/scenes/Game/ZemraGame.h"
#include "game/scenes/Game/panels/PausePanel.h"
#include "game/scenes/Game/panels/WinningPanel.h"
#include "game/scenes/Game/panels/WinningPanelTemplate.h"
#include "platform/ads/HouseAdService.h"
#include "platform/engine/Button.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/Image.h"
#include "platform/engine/Object.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Text.h"
#include "platform/engine/Toggle.h"
#include "platform/engine/World.h"

namespace {

// The game headless with house ads ("--ads": loads complete at once).
class AdPanelsTest : public GameHarness<> {
protected:
    // Builds the app headless with a fixed size and seed, so every test starts from the same
    // options; inMenu picks the main menu or a running game as the first scene. One frame runs
    // before it returns, but completed loads are only certain to be handed over after FinishLoads.
    void Start(bool ads, bool inMenu, int width = 720, int height = 1280) {
        GameApp::Options options;
        options.size = 4;
        options.seed = 11;
        options.ads = ads;
        options.startInMenu = inMenu;
        options.width = width;
        options.height = height;
        app = GameApp::StartHeadless(options);
        // The language is set explicitly because a test compares the interstitial's caption with
        // the English "Close".
        Services::Texts().SetCurrentLanguage("English");
        Frame();
    }
    // Lets every load finish on its worker, then hands the completions over.
    void FinishLoads() {
        // The cast gives null both without a service and with one of another kind, so tests with
        // ads off must not call this. A failed ASSERT here leaves only this helper; the calling
        // test goes on.
        auto* service = dynamic_cast<HouseAdService*>(AdService::Current());
        ASSERT_NE(service, nullptr);
        service->Loader().Wait();
        Frame();
    }
    // Looks an object up by name in the current world. One whose destruction is already requested
    // counts as gone, so a test need not wait until it is really removed.
    static Engine::Object* Live(const std::string& name) {
        Engine::Object* object = Engine::World::Current()->Find(name);
        return object && !object->DestroyRequested() ? object : nullptr;
    }
    // The winning panel over the game, then its OK button.
    void PressOkay() {
        // The puzzle is not solved: the game is stopped by hand and the panel put on the game's
        // canvas, which needs an app started in a game. The frame between lets the panel come up
        // before its OK action is called; the last one lets the resulting scene change or
        // interstitial take effect.
        GlobalData::SetGameIsRunning(false);
        WinningPanelTemplate().Instantiate(app->Game()->screenCanvas.Get(), true);
        Frame();
        WinningPanel* panel = app->Game()->screenCanvas->GetInChildren<WinningPanel>();
        ASSERT_NE(panel, nullptr);
        panel->OkayButtonAction();
        Frame();
    }
};

TEST_F(AdPanelsTest, OkayShowsTheLoadedInterstitialAndItsCloseButtonOpensTheLevelList) {
    Start(true, false);
    FinishLoads();
    ASSERT_NE(Helper::interstitialAd, nullptr);
    PressOkay();
    Engine::Object* card = Live("Interstitial");
    ASSERT_NE(card, nullptr);
    // The scene must still be the game while the interstitial is up; only closing it may open the
    // level list.
    EXPECT_EQ(Engine::SceneManager::Current(), "Game");
    // An interstitial shows once: the helper still holds the object, but it can no longer be
    // shown.
    EXPECT_FALSE(Helper::interstitialAd->CanShowAd());
    SaveShot("ad_interstitial");

    Engine::Object* close = card->Find("Panel/Card/CloseButton");
    ASSERT_NE(close, nullptr);
    Engine::Text* caption = close->GetInChildren<Engine::Text>();
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetText(), "Close");
    close->Get<Engine::Button>()->Click();
    Frame();
    EXPECT_EQ(Engine::SceneManager::Current(), "LevelSelection");
}

TEST_F(AdPanelsTest, TheBackKeyClosesTheInterstitial) {
    Start(true, false);
    FinishLoads();
    PressOkay();
    ASSERT_NE(Live("Interstitial"), nullptr);
    Press(Engine::Key::Escape);
    EXPECT_EQ(Engine::SceneManager::Current(), "LevelSelection");
}

TEST_F(AdPanelsTest, WithoutALoadedInterstitialOkayOpensTheLevelListAtOnce) {
    // Ads off (a headless run without "--ads"): no service, no requests.
    Start(false, false);
    EXPECT_EQ(AdService::Current(), nullptr);
    EXPECT_EQ(Helper::interstitialAd, nullptr);
    // The same presses as in the tests above, but with nothing loaded the scene has changed by the
    // time PressOkay returns.
    PressOkay();
    EXPECT_EQ(Engine::SceneManager::Current(), "LevelSelection");
}

TEST_F(AdPanelsTest, ANewPuzzleReplacesAHeldInterstitial) {
    Start(true, false);
    FinishLoads();
    // The copied shared pointer keeps the first ad alive after the helper drops it. That lets the
    // test still ask it CanShowAd, and the last comparison cannot be misled by a new ad placed at
    // a freed address.
    const std::shared_ptr<AdInterstitial> first = Helper::interstitialAd;
    ASSERT_NE(first, nullptr);
    Helper::RequestInterstitial();  // as the game scene does at each puzzle start
    // The old ad is dropped at the request itself, not when its successor arrives; until
    // FinishLoads hands over the new one, the helper holds nothing.
    EXPECT_EQ(Helper::interstitialAd, nullptr);
    EXPECT_FALSE(first->CanShowAd());
    FinishLoads();
    EXPECT_NE(Helper::interstitialAd, nullptr);
    EXPECT_NE(Helper::interstitialAd, first);
}

// ---- Banner requests ------------------------------------------------------------

TEST_F(AdPanelsTest, TheBannerLiesAlongTheBottomAndCoversNoControl) {
    const struct {
        int width, height;
    } screens[] = {{720, 1280}, {1280, 720}, {1080, 2400}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        Start(true, true, screen.width, screen.height);
        Frame(3);
        FinishLoads();
        ASSERT_EQ(Engine::SceneManager::Current(), "MainMenu");
        ASSERT_NE(GlobalData::bannerView, nullptr);
        Engine::Object* banner = Live("AdBanner");
        ASSERT_NE(banner, nullptr);
        Engine::Object* strip = banner->Find("Strip");
        ASSERT_NE(strip, nullptr);
        const Engine::Rect band = strip->Get<Engine::RectTransform>()->ScreenRect();
        // The strip's height is fixed in canvas units, so the canvas scale turns it into screen
        // pixels before the comparison. Half a pixel is left for rounding.
        const float scale = banner->Get<Engine::Canvas>()->ScaleFactor();
        EXPECT_NEAR(band.y, 0, 0.5f);
        EXPECT_NEAR(band.x, 0, 0.5f);
        EXPECT_NEAR(band.width, screen.width, 0.5f);
        EXPECT_NEAR(band.height, GameLayout::Panels::BannerHeight * scale, 0.5f);

        std::vector<Engine::Button*> buttons;
        for (std::size_t i = 0; i < Engine::World::Current()->RootCount(); ++i) {
            Engine::Object& root = Engine::World::Current()->Root(i);
            // The banner's own root is left out because its strip carries a button, which would
            // overlap the band by definition.
            if (root.Name() != "AdBanner") root.GetAllInChildren(buttons);
        }
        // Without this check an empty list would let the loop below pass without testing a single
        // button.
        EXPECT_FALSE(buttons.empty());
        for (Engine::Button* button : buttons) {
            const auto* rect = button->Owner().Get<Engine::RectTransform>();
            // Hidden buttons cannot be pressed, so their position does not matter.
            if (!rect || !button->Owner().ShownInTree()) continue;
            EXPECT_FALSE(Overlap(rect->ScreenRect(), band)) << button->Owner().Name();
        }
        if (screen.width == 720) SaveShot("ad_banner_menu");
        // Tears this app down before the next round. Assigning over it in Start would build the
        // new app first and destroy the old one afterwards, with both alive for a while.
        app.reset();
    }
}

TEST_F(AdPanelsTest, LeavingAGameWithSaveRequestsNoBanner) {
    Start(true, true);
    Frame(3);
    FinishLoads();
    // The first menu visit has already requested a banner; clearing the view makes the null check
    // below speak for the second visit alone.
    GlobalData::bannerView.reset();
    GlobalData::RestartApp = true;
    Engine::SceneManager::Load("MainMenu");
    Frame(3);
    EXPECT_EQ(GlobalData::bannerView, nullptr);
    EXPECT_EQ(Live("AdBanner"), nullptr);
}

TEST_F(AdPanelsTest, ABannerLoadedAfterTheMenuClosedIsNotDrawnOverTheNextScene) {
    Start(true, true);
    Frame(3);
    // A slow network: each load takes a second.
    HouseAdLoader::Config slow;
    // The delay has to outlast the three frames after the menu loads, so that the banner is still
    // pending when the test checks for it.
    slow.delayMs = 1000;
    AdService::Install(std::make_shared<HouseAdService>(
        slow, AdTemplates::HouseAds(), HouseAdPresenter{AdTemplates::BuildBanner, AdTemplates::BuildInterstitial}));
    // The new service replaces the one Start installed, so the menu is loaded again to send its
    // request to the slow one.
    Engine::SceneManager::Load("MainMenu");
    Frame(3);
    // The view exists from the moment of the request, while the AdBanner object appears only once
    // the load completes; the two checks together pin down the pending state.
    ASSERT_NE(GlobalData::bannerView, nullptr);
    ASSERT_EQ(Live("AdBanner"), nullptr) << "the load is still under way";
    Engine::SceneManager::Load("LevelSelection");
    Frame(3);
    EXPECT_EQ(GlobalData::bannerView, nullptr);
    // The late load completes only now, after the menu has gone and its view has been dropped, and
    // must leave nothing on screen.
    FinishLoads();
    Frame(2);
    ASSERT_EQ(Engine::SceneManager::Current(), "LevelSelection");
    EXPECT_EQ(Live("AdBanner"), nullptr);
    // Back in the menu, a new request shows its banner.
    Engine::SceneManager::Load("MainMenu");
    Frame(3);
    FinishLoads();
    EXPECT_NE(Live("AdBanner"), nullptr);
}

TEST_F(AdPanelsTest, TheMenuVisitAfterTheReturnFromASavedGameRequestsTheBannerAgain) {
    Start(true, false);
    FinishLoads();
    app->Game()->ShowPausePanel();
    Frame();
    PausePanel* pause = Find<PausePanel>();
    ASSERT_NE(pause, nullptr);
    // Cleared so that a view found after the return could only come from the menu visit that
    // follows.
    GlobalData::bannerView.reset();
    pause->EndGameYesSave();
    Frame(3);
    ASSERT_EQ(Engine::SceneManager::Current(), "MainMenu");
    EXPECT_EQ(GlobalData::bannerView, nullptr) << "the return from the saved game";
    // The skipped request holds for one visit only: loading the menu a second time must bring the
    // view back.
    Engine::SceneManager::Load("MainMenu");
    Frame(3);
    EXPECT_NE(GlobalData::bannerView, nullptr) << "the next visit";
}

// ---- The banner and the controls -------------------------------------------------

// Every panel and scene in a run with house ads. Each screen opens from a
// fresh start (in the menu, or straight in a game). The banner belongs to the
// main menu: its panels show it, and a scene change takes it away.
class BannerClearsTheControlsTest : public AdPanelsTest {
public:
    // The openers from here on are public because the test's table takes their addresses through
    // this class's name, which C++ does not allow a derived test class to do with protected
    // members.
    void Step() { Frame(2); }
    MainMenu& Menu() { return Live<MainMenu>(); }
    // This template hides the base class's Live(name), so here a lookup goes by component type. It
    // throws instead of asserting because it returns a reference; the sweep over the screens turns
    // the exception into a failure with ASSERT_NO_THROW.
    template <class T>
    T& Live() {
        T* found = Find<T>();
        if (!found) throw std::runtime_error("not open");
        return *found;
    }

    // For the rows whose screen is already up after the start itself.
    void Nothing() {}
    void StartPanel() { Menu().PlayButtonAction(); }
    // A panel reached through another panel needs a step between the two actions, so that the
    // first is up when Live looks for it; the reset and pause dialogs follow the same pattern.
    void SizePanel() {
        StartPanel();
        Step();
        Live<StartGamePanel>().StartModeSelectionPanel();
    }
    void OptionsPanel() { Menu().OptionsButtonAction(); }
    void ResetDialog() {
        OptionsPanel();
        Step();
        Live<Options>().ResetGameData();
    }
    void Information() { Menu().ShowInstructionsAction(); }
    // Takes the InfoScreen action as a member pointer, so that its three sub-panels share one
    // path: open the information screen, step, then call the action on the instance found.
    void InformationThen(void (InfoScreen::*action)()) {
        Information();
        Step();
        (Live<InfoScreen>().*action)();
    }
    void StatisticsPanel() { InformationThen(&InfoScreen::StatisticsAction); }
    void InstructionsPanel() { InformationThen(&InfoScreen::InstructionsAction); }
    void CreditsPanel() { InformationThen(&InfoScreen::CreditsAction); }
    // Put up directly, since the prompt does not come by itself on a first start.
    void RatingPanel() { RatingPanelTemplate().Instantiate(Menu().screenCanvas.Get(), true); }
    void LevelList() { Engine::SceneManager::Load("LevelSelection"); }
    void Pause() { app->Game()->ShowPausePanel(); }
    void PauseDialog() {
        Pause();
        Step();
        Live<PausePanel>().EndGameAction();
    }
    void Winning() {
        GlobalData::SetGameIsRunning(false);
        WinningPanelTemplate().Instantiate(app->Game()->screenCanvas.Get(), true);
    }

    // The shown controls that take a press (buttons and toggles) outside the banner.
    static std::vector<Engine::Object*> Controls() {
        std::vector<Engine::Object*> controls;
        Engine::World* world = Engine::World::Current();
        for (std::size_t i = 0; i < world->RootCount(); ++i) {
            Engine::Object& root = world->Root(i);
            if (root.Name() == "AdBanner") continue;
            std::vector<Engine::Button*> buttons;
            std::vector<Engine::Toggle*> toggles;
            root.GetAllInChildren(buttons);
            root.GetAllInChildren(toggles);
            for (Engine::Button* b : buttons) controls.push_back(&b->Owner());
            for (Engine::Toggle* t : toggles) controls.push_back(&t->Owner());
        }
        // Drops what is hidden, on its way out or without a RectTransform. Callers rely on the
        // last condition: they use the transform without a null check.
        std::erase_if(controls, [](const Engine::Object* o) {
            return !o->ShownInTree() || o->DestroyRequested() || !o->Get<Engine::RectTransform>();
        });
        return controls;
    }
};

TEST_F(BannerClearsTheControlsTest, NoShownControlLiesUnderTheBannerOnAnyScreenOrWindow) {
    const struct Screen {
        const char* name;
        bool inMenu;
        void (BannerClearsTheControlsTest::*open)();
        // Whether the row expects a banner. The level list and the rows that start in a game set
        // it to false, since the banner belongs to the menu.
        bool banner = true;
    } screens[] = {
        {"main menu", true, &BannerClearsTheControlsTest::Nothing},
        {"start panel", true, &BannerClearsTheControlsTest::StartPanel},
        {"size panel", true, &BannerClearsTheControlsTest::SizePanel},
        {"options", true, &BannerClearsTheControlsTest::OptionsPanel},
        {"reset", true, &BannerClearsTheControlsTest::ResetDialog},
        {"information", true, &BannerClearsTheControlsTest::Information},
        {"statistics", true, &BannerClearsTheControlsTest::StatisticsPanel},
        {"instructions", true, &BannerClearsTheControlsTest::InstructionsPanel},
        {"credits", true, &BannerClearsTheControlsTest::CreditsPanel},
        {"rating", true, &BannerClearsTheControlsTest::RatingPanel},
        {"level list", true, &BannerClearsTheControlsTest::LevelList, false},
        {"game", false, &BannerClearsTheControlsTest::Nothing, false},
        {"pause", false, &BannerClearsTheControlsTest::Pause, false},
        {"pause dialog", false, &BannerClearsTheControlsTest::PauseDialog, false},
        {"winning", false, &BannerClearsTheControlsTest::Winning, false},
    };
    const struct Window {
        int width, height;
    } windows[] = {{360, 640}, {720, 1280}, {800, 800}, {1536, 864}, {1280, 720}, {2560, 1440}};
    for (const Window& window : windows) {
        // Each pair of window and screen gets an app of its own, 6 windows by 15 screens, so no
        // panel or saved state of one row's app objects carries over through an open scene.
        for (const Screen& screen : screens) {
            SCOPED_TRACE(std::string(screen.name) + " in " + std::to_string(window.width) + "x" +
                         std::to_string(window.height));
            Start(true, screen.inMenu, window.width, window.height);
            Step();
            // The banner is loaded before the screen opens, so panels have to make room for a
            // banner that is already showing.
            FinishLoads();
            ASSERT_NO_THROW((this->*screen.open)());
            Step();
            // The scale tweens of the opening panels settle.
            Frame(20);
            const Engine::Object* strip = BannerSpace::ShownStrip();
            // Checked both ways: a missing banner in the menu fails as much as one left over after
            // a scene change.
            ASSERT_EQ(strip != nullptr, screen.banner);
            const Engine::Rect band = strip ? strip->Get<Engine::RectTransform>()->ScreenRect() : Engine::Rect{};
            const std::vector<Engine::Object*> controls = Controls();
            // Keeps the overlap loop from passing on a screen that shows next to no controls.
            EXPECT_GT(controls.size(), 1u);
            for (const Engine::Object* control : controls) {
                EXPECT_FALSE(Overlap(control->Get<Engine::RectTransform>()->ScreenRect(), band)) << control->Name();
            }
            app.reset();
        }
    }
}

// The dimming of an open panel lies over the banner too, one veil per open
// backdrop, and takes the banner's presses until the panels are gone.
TEST_F(BannerClearsTheControlsTest, OpenPanelsDimTheBannerAndTakeItsPresses) {
    Start(true, true, 1536, 864);
    Step();
    FinishLoads();
    Engine::Object* strip = BannerSpace::ShownStrip();
    ASSERT_NE(strip, nullptr);
    const Engine::Rect band = strip->Get<Engine::RectTransform>()->ScreenRect();
    const Engine::Vec2 centre{band.x + band.width / 2, band.y + band.height / 2};
    // The object whose button a press on the banner's centre would work.
    const auto pressed = [&]() -> Engine::Object* {
        // The object found at the point may be a child of the button, such as its text, so the
        // walk goes up to the nearest ancestor with a Button. Null means that whatever lies there
        // leads to no button.
        for (Engine::Object* o = Engine::Canvas::FindAt(*Engine::World::Current(), centre); o; o = o->Parent())
            if (o->Get<Engine::Button>()) return o;
        return nullptr;
    };
    // The veils are siblings of the strip under the banner's canvas. Those already marked for
    // destruction are skipped, so the count follows the panels still open.
    const auto veils = [&] {
        std::vector<Engine::Color> colours;
        for (std::size_t i = 0; i < strip->Parent()->ChildCount(); ++i) {
            const Engine::Object& child = strip->Parent()->Child(i);
            if (child.Name() == "BannerShade" && !child.DestroyRequested())
                colours.push_back(child.Get<Engine::Image>()->GetColor());
        }
        return colours;
    };
    // The starting state: with no panel open, a press at the centre reaches the strip's own
    // button.
    EXPECT_EQ(pressed(), strip);
    EXPECT_TRUE(veils().empty());

    Menu().OptionsButtonAction();
    Frame(40);
    EXPECT_EQ(pressed(), nullptr);
    // One open panel gives exactly one veil, in the same colour as the panel's backdrop.
    EXPECT_EQ(veils(), std::vector<Engine::Color>{GameLayout::Palette::PanelBackdrop});
    Live<Options>().ResetGameData();
    Frame(40);
    // With two veils stacked, the press still reaches no button.
    EXPECT_EQ(pressed(), nullptr);
    EXPECT_EQ(veils().size(), 2u) << "the confirmation dims the banner once more";

    Press(Engine::Key::Escape);  // closes the confirmation and the options
    Frame(40);
    EXPECT_EQ(Find<Options>(), nullptr);
    EXPECT_TRUE(veils().empty());
    // The strip is the object found at the start, so the banner must have survived the panels and
    // not been rebuilt.
    EXPECT_EQ(pressed(), strip);
}

}  // namespace
