#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameHarness.h"
#include "core/data/GlobalData.h"
#include "core/data/Helper.h"
#include "core/services/AdService.h"
#include "game/GameLayout.h"
#include "game/panels/ads/InterstitialPanel.h"
#include "game/scenes/Game/panels/PausePanel.h"
#include "game/scenes/Game/panels/WinningPanel.h"
#include "game/scenes/Game/panels/WinningPanelTemplate.h"
#include "platform/ads/HouseAdService.h"
#include "platform/engine/Button.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/Object.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Text.h"
#include "platform/engine/World.h"

namespace {

// The game headless with house ads ("--ads": loads complete at once).
class AdPanelsTest : public GameHarness<> {
protected:
    void Start(bool ads, bool inMenu, int width = 720, int height = 1280) {
        GameApp::Options options;
        options.size = 4;
        options.seed = 11;
        options.ads = ads;
        options.startInMenu = inMenu;
        options.width = width;
        options.height = height;
        app = GameApp::StartHeadless(options);
        Services::Texts().SetCurrentLanguage("English");
        Frame();
    }
    // Lets every load finish on its worker, then hands the completions over.
    void FinishLoads() {
        auto* service = dynamic_cast<HouseAdService*>(AdService::Current());
        ASSERT_NE(service, nullptr);
        service->Loader().Wait();
        Frame();
    }
    static Engine::Object* Live(const std::string& name) {
        Engine::Object* object = Engine::World::Current()->Find(name);
        return object && !object->DestroyRequested() ? object : nullptr;
    }
    // The winning panel over the game, then its OK button.
    void PressOkay() {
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
    EXPECT_EQ(Engine::SceneManager::Current(), "Game");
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
    PressOkay();
    EXPECT_EQ(Engine::SceneManager::Current(), "LevelSelection");
}

TEST_F(AdPanelsTest, ANewPuzzleReplacesAHeldInterstitial) {
    Start(true, false);
    FinishLoads();
    const std::shared_ptr<AdInterstitial> first = Helper::interstitialAd;
    ASSERT_NE(first, nullptr);
    Helper::RequestInterstitial();  // as the game scene does at each puzzle start
    EXPECT_EQ(Helper::interstitialAd, nullptr);
    EXPECT_FALSE(first->CanShowAd());
    FinishLoads();
    EXPECT_NE(Helper::interstitialAd, nullptr);
    EXPECT_NE(Helper::interstitialAd, first);
}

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
        const float scale = banner->Get<Engine::Canvas>()->ScaleFactor();
        EXPECT_NEAR(band.y, 0, 0.5f);
        EXPECT_NEAR(band.x, 0, 0.5f);
        EXPECT_NEAR(band.width, screen.width, 0.5f);
        EXPECT_NEAR(band.height, GameLayout::Panels::BannerHeight * scale, 0.5f);

        std::vector<Engine::Button*> buttons;
        for (std::size_t i = 0; i < Engine::World::Current()->RootCount(); ++i) {
            Engine::Object& root = Engine::World::Current()->Root(i);
            if (root.Name() != "AdBanner") root.GetAllInChildren(buttons);
        }
        EXPECT_FALSE(buttons.empty());
        for (Engine::Button* button : buttons) {
            const auto* rect = button->Owner().Get<Engine::RectTransform>();
            if (!rect || !button->Owner().ShownInTree()) continue;
            EXPECT_FALSE(Overlap(rect->ScreenRect(), band)) << button->Owner().Name();
        }
        if (screen.width == 720) SaveShot("ad_banner_menu");
        app.reset();
    }
}

TEST_F(AdPanelsTest, LeavingAGameWithSaveRequestsNoBanner) {
    Start(true, true);
    Frame(3);
    FinishLoads();
    GlobalData::bannerView.reset();
    GlobalData::RestartApp = true;
    Engine::SceneManager::Load("MainMenu");
    Frame(3);
    EXPECT_EQ(GlobalData::bannerView, nullptr);
    EXPECT_EQ(Live("AdBanner"), nullptr);
}

TEST_F(AdPanelsTest, TheMenuVisitAfterTheReturnFromASavedGameRequestsTheBannerAgain) {
    Start(true, false);
    FinishLoads();
    app->Game()->ShowPausePanel();
    Frame();
    PausePanel* pause = Find<PausePanel>();
    ASSERT_NE(pause, nullptr);
    GlobalData::bannerView.reset();
    pause->EndGameYesSave();
    Frame(3);
    ASSERT_EQ(Engine::SceneManager::Current(), "MainMenu");
    EXPECT_EQ(GlobalData::bannerView, nullptr) << "the return from the saved game";
    Engine::SceneManager::Load("MainMenu");
    Frame(3);
    EXPECT_NE(GlobalData::bannerView, nullptr) << "the next visit";
}

}  // namespace
