/*
 * Tests what banner and interstitial requests do to the held ads, the log and the scene, and how
 * the ad settings are checked. The stub ads let a test fire events by hand and compare the exact
 * log lines. Interstitial results need two steps to arrive: Wait lets the loader's worker finish,
 * and Drain runs the queued completion on the test's thread. The shared fixture resets the global
 * state around each test, so each one starts with the shipped settings and no service.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdFakes.h"

namespace {

using AdRequestTest = AdFixture;

TEST_F(AdRequestTest, BannerIsCreatedForTheBannerUnitAndLoadedOnce) {
    // No delay and a failure rate of 0, so loads succeed without slowing the test down.
    auto service = InstallLoader(0, 0.0);
    GlobalData::RequestBanner();
    ASSERT_EQ(service->banners.size(), 1u);
    EXPECT_EQ(service->bannerUnits, std::vector<std::string>{"test-banner-unit-id"});
    // Compares pointers: the global must hold the very banner the service made, not an equal one.
    EXPECT_EQ(GlobalData::bannerView, service->banners[0]);
    EXPECT_EQ(service->banners[0]->loads, 1);

    // A second request replaces the first banner.
    GlobalData::RequestBanner();
    ASSERT_EQ(service->banners.size(), 2u);
    // The old banner must be destroyed explicitly; dropping the global's pointer wouldn't do it,
    // and the service's list still holds the object so the flag can be read.
    EXPECT_TRUE(service->banners[0]->destroyed);
    EXPECT_FALSE(service->banners[1]->destroyed);
    EXPECT_EQ(GlobalData::bannerView, service->banners[1]);
}

TEST_F(AdRequestTest, BannerEventsWriteTheirLogLines) {
    auto service = InstallLoader(0, 0.0);
    GlobalData::RequestBanner();
    // at(0) throws if no banner was created, which fails the test cleanly instead of reading past
    // the end of the list.
    const BannerEvents& events = service->banners.at(0)->events;
    events.loaded();
    events.failedToLoad("No fill");
    events.clicked();
    events.impressionRecorded();
    // Comparing the whole list checks order and count too. A failed banner load counts as
    // information, which is why errors must stay empty.
    EXPECT_EQ(log->infos, (std::vector<std::string>{"HandleAdLoaded event received",
                                                    "HandleFailedToReceiveAd event received with message: No fill",
                                                    "HandleOnAdClicked event received.",
                                                    "HandleOnAdImpressionRecorded event received."}));
    EXPECT_TRUE(log->errors.empty());
}

TEST_F(AdRequestTest, LoadedInterstitialIsLoggedAndHeld) {
    auto service = InstallLoader(0, 0.0);
    Helper::RequestInterstitial();
    EXPECT_EQ(service->interstitialUnits, std::vector<std::string>{"test-interstitial-unit-id"});
    // Wait only ensures that the completion has been queued. Without the Drain after it the ad
    // would be neither recorded nor held.
    service->loader.Wait();
    MainThread::Drain();
    ASSERT_EQ(service->loaded.size(), 1u);
    EXPECT_EQ(Helper::interstitialAd, service->loaded[0]);
    // The text after the colon comes from the stub's ResponseInfo, so this also shows that the
    // loaded ad was asked for it.
    EXPECT_EQ(log->infos, std::vector<std::string>{"Interstitial loaded with response : stub-response"});
}

TEST_F(AdRequestTest, InterstitialEventsWriteTheirLogLinesAndCloseOpensTheLevelList) {
    auto service = InstallLoader(0, 0.0);
    std::vector<std::string> scenes;
    // Replaces the real scene change with a recorder. It refers to a local list, so it may only be
    // called while this test is running.
    Helper::SceneLoader = [&scenes](const std::string& name) { scenes.push_back(name); };
    Helper::RequestInterstitial();
    service->loader.Wait();
    MainThread::Drain();
    ASSERT_EQ(service->loaded.size(), 1u);
    // Drops the line written by the load itself, so the comparison below covers just the events
    // fired by hand.
    log->infos.clear();
    const InterstitialEvents& events = *service->loaded[0]->events;
    events.paid(1250, "EUR");
    events.impression();
    events.clicked();
    events.opened();
    // Checked before closed() fires, to show that none of the earlier events, opening included,
    // changes the scene.
    EXPECT_TRUE(scenes.empty());
    events.closed();
    events.failedToOpen("already shown");
    EXPECT_EQ(log->infos, (std::vector<std::string>{"Interstitial ad paid 1250 EUR.",
                                                    "Interstitial ad recorded an impression.",
                                                    "Interstitial ad was clicked.",
                                                    "Interstitial ad full screen content opened.",
                                                    "Interstitial ad full screen content closed."}));
    // Failing to open is the one event here that goes to the error list. It also leaves the scene
    // alone: the list below has a single entry although this event came after closing.
    EXPECT_EQ(log->errors,
              std::vector<std::string>{"Interstitial ad failed to open full screen content with error : already shown"});
    EXPECT_EQ(scenes, std::vector<std::string>{"LevelSelection"});
}

TEST_F(AdRequestTest, FailedLoadIsLoggedAndHoldsNothing) {
    // A failure rate of 1.0 makes the load fail, whatever the seed.
    auto service = InstallLoader(0, 1.0);
    Helper::RequestInterstitial();
    service->loader.Wait();
    MainThread::Drain();
    EXPECT_EQ(Helper::interstitialAd, nullptr);
    // The failure is expected among the informational lines, not the errors.
    EXPECT_EQ(log->infos, std::vector<std::string>{std::string("Error loading interstitial: ") +
                                                   HouseAdLoader::FailureText});
}

TEST_F(AdRequestTest, NewRequestDestroysTheHeldAdAndEveryAdSharesOneSetOfHandlers) {
    auto service = InstallLoader(0, 0.0);
    Helper::RequestInterstitial();
    service->loader.Wait();
    MainThread::Drain();
    // Not followed by a drain yet, on purpose. Even if the worker has already finished, its result
    // waits in the queue, so the checks below see the state between two ads: the old one destroyed
    // and none held.
    Helper::RequestInterstitial();
    ASSERT_EQ(service->loaded.size(), 1u);
    EXPECT_TRUE(service->loaded[0]->destroyed);
    EXPECT_EQ(Helper::interstitialAd, nullptr);
    service->loader.Wait();
    MainThread::Drain();
    ASSERT_EQ(service->loaded.size(), 2u);
    EXPECT_EQ(Helper::interstitialAd, service->loaded[1]);
    // Pointer equality: both ads must share one handler object, not two with the same content.
    EXPECT_EQ(service->loaded[0]->events, service->loaded[1]->events);
}

TEST_F(AdRequestTest, SwitchedOffMakesNoRequests) {
    ApplyAdSettings("enabled = 1", "enabled = 0");
    // Stops the test if the replacement had no effect, for example because the text is not in the
    // settings file; the checks below would then prove nothing.
    ASSERT_FALSE(Settings::AdsEnabled());
    auto service = InstallLoader(0, 0.0);
    GlobalData::RequestBanner();
    Helper::RequestInterstitial();
    service->loader.Wait();
    // Zero completions run means that no load was started, which the empty unit lists below
    // confirm.
    EXPECT_EQ(MainThread::Drain(), 0u);
    EXPECT_TRUE(service->banners.empty());
    EXPECT_TRUE(service->interstitialUnits.empty());
    EXPECT_EQ(GlobalData::bannerView, nullptr);
    EXPECT_EQ(Helper::interstitialAd, nullptr);
}

// The fixture installs no service, so both requests must cope with its absence: they hold nothing,
// queue nothing and log nothing.
TEST_F(AdRequestTest, WithoutAServiceNothingHappens) {
    GlobalData::RequestBanner();
    Helper::RequestInterstitial();
    EXPECT_EQ(GlobalData::bannerView, nullptr);
    EXPECT_EQ(Helper::interstitialAd, nullptr);
    EXPECT_EQ(MainThread::Pending(), 0u);
    EXPECT_TRUE(log->infos.empty());
}

using AdSettingsTest = AdFixture;

TEST_F(AdSettingsTest, ShippedValuesAndDefaultsOfOptionalKeys) {
    EXPECT_TRUE(Settings::AdsEnabled());
    EXPECT_EQ(Settings::AdLoadDelayMs(), 1500);
    EXPECT_DOUBLE_EQ(Settings::AdFailureRate(), 0.1);
    // Removes the three lines as one block, so they have to stand together in this order in the
    // shipped file. Without them ads stay on, with no delay and no failures.
    ApplyAdSettings("enabled = 1\nload_delay_ms = 1500\nfailure_rate = 0.1\n", "");
    EXPECT_TRUE(Settings::AdsEnabled());
    EXPECT_EQ(Settings::AdLoadDelayMs(), 0);
    EXPECT_DOUBLE_EQ(Settings::AdFailureRate(), 0.0);
}

TEST_F(AdSettingsTest, MalformedValuesAreRejectedAndChangeNothing) {
    // Each case swaps one shipped setting for a bad value. They cover a word, numbers beyond
    // either limit, a decimal comma and NaN, which a plain range comparison could let through.
    const struct {
        const char* from;
        const char* to;
        const char* message;
    } cases[] = {
        {"enabled = 1", "enabled = yes", "[ads] enabled must be a whole number from 0 to 1, not 'yes'"},
        {"enabled = 1", "enabled = 2", "[ads] enabled must be a whole number from 0 to 1, not '2'"},
        {"load_delay_ms = 1500", "load_delay_ms = -5", "[ads] load_delay_ms must be a whole number from 0 to 600000"},
        {"failure_rate = 0.1", "failure_rate = 1.5", "[ads] failure_rate must be a number from 0 to 1, not '1.5'"},
        {"failure_rate = 0.1", "failure_rate = 0,5", "[ads] failure_rate must be a number from 0 to 1, not '0,5'"},
        {"failure_rate = 0.1", "failure_rate = nan", "[ads] failure_rate must be a number from 0 to 1, not 'nan'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        try {
            ApplyAdSettings(c.from, c.to);
            // Reached only if the bad value was accepted without an exception.
            ADD_FAILURE() << "no error";
        } catch (const SettingsError& e) {
            // Looks for the expected text inside the message, so the error may carry more, such as
            // the file name.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        // The values applied in SetUp must survive, so a rejected text may not be applied in part.
        EXPECT_EQ(Settings::AdLoadDelayMs(), 1500);
        EXPECT_DOUBLE_EQ(Settings::AdFailureRate(), 0.1);
    }
}

}  // namespace
