#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/data/GlobalData.h"
#include "core/data/Helper.h"
#include "core/data/IniFile.h"
#include "core/data/Settings.h"
#include "core/services/AdService.h"
#include "core/services/HouseAdLoader.h"
#include "core/services/MainThread.h"
#include "core/services/MemoryLog.h"
#include "core/services/Services.h"

// An interstitial whose events the test fires by hand.
class StubInterstitial : public AdInterstitial {
public:
    // Showable once: after Show or Destroy it stays false, since neither flag is ever reset here.
    bool CanShowAd() const override { return !shown && !destroyed; }
    void Show() override { shown = true; }
    void Destroy() override { destroyed = true; }
    std::string ResponseInfo() const override { return "stub-response"; }
    // Keeps the shared pointer itself, so tests can check whether two ads were given the same
    // handler object.
    void Subscribe(std::shared_ptr<const InterstitialEvents> handlers) override { events = std::move(handlers); }

    bool shown = false;
    bool destroyed = false;
    std::shared_ptr<const InterstitialEvents> events;
};

// A banner whose events the test fires by hand.
class StubBanner : public AdBanner {
public:
    // Counts calls instead of loading, so a test can tell one load from two.
    void LoadAd() override { ++loads; }
    void Destroy() override { destroyed = true; }
    void Subscribe(BannerEvents handlers) override { events = std::move(handlers); }

    int loads = 0;
    bool destroyed = false;
    BannerEvents events;
};

// Interstitial loads go through a real HouseAdLoader (worker threads, the
// main-thread queue); banners are stubs.
class LoaderAdService : public AdService {
public:
    explicit LoaderAdService(HouseAdLoader::Config config) : loader(config) {}

    // Completion is queued, not called directly, so it runs only at a drain, as load results do.
    void Initialize(std::function<void()> done) override { MainThread::Post(std::move(done)); }
    std::shared_ptr<AdBanner> CreateBanner(const std::string& unitId) override {
        bannerUnits.push_back(unitId);
        // The list keeps a share of each banner, so a test can still look at one that has been
        // replaced and destroyed.
        banners.push_back(std::make_shared<StubBanner>());
        return banners.back();
    }
    void LoadInterstitial(const std::string& unitId, LoadCallback done) override {
        interstitialUnits.push_back(unitId);
        // The callback holds a copy of done, because it runs after this call has returned, and a
        // bare this, so the service has to be alive when the queue is drained.
        loader.Load([this, done](bool ok, const std::string& error) {
            std::shared_ptr<StubInterstitial> ad;
            if (ok) {
                ad = std::make_shared<StubInterstitial>();
                loaded.push_back(ad);
            }
            // After a failed load ad is still null, and done gets that null together with the
            // error text.
            done(ad, error);
        });
    }

    HouseAdLoader loader;
    std::vector<std::string> bannerUnits;
    std::vector<std::string> interstitialUnits;
    std::vector<std::shared_ptr<StubBanner>> banners;
    std::vector<std::shared_ptr<StubInterstitial>> loaded;
};

// The shipped settings, with every `from` in the text replaced by `to`.
inline void ApplyAdSettings(const std::string& from = "", const std::string& to = "") {
    std::ifstream file(Settings::DefaultPath(), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (!from.empty()) {
        // Replaces the first occurrence found. If `from` is not in the text, the shipped settings
        // are applied unchanged, with no error.
        const std::size_t at = text.find(from);
        if (at != std::string::npos) text.replace(at, from.size(), to);
    }
    Settings::Apply(IniFile::Parse(text, "settings.ini"));
}

// Fresh ad state around each test: a memory log, no service, an empty queue.
class AdFixture : public ::testing::Test {
protected:
    // The log and the shipped settings are in place before each test body, but no service is;
    // tests that need one call InstallLoader.
    void SetUp() override {
        log = std::make_shared<MemoryLog>();
        Services::SetLogger(log);
        ApplyAdSettings();
    }
    // The held ads are released before the service is uninstalled, and the queue is cleared after
    // that, so a completion left over from one test doesn't reach the next.
    void TearDown() override {
        GlobalData::bannerView.reset();
        Helper::ResetAds();
        AdService::Install(nullptr);
        MainThread::Clear();
        Settings::Reset();
        Services::Reset();
    }
    std::shared_ptr<LoaderAdService> InstallLoader(int delayMs, double failureRate) {
        // The fixed third value seeds the loader's random outcomes, so a run with a given failure
        // rate can be repeated.
        auto service = std::make_shared<LoaderAdService>(HouseAdLoader::Config{delayMs, failureRate, 7});
        AdService::Install(service);
        return service;
    }

    std::shared_ptr<MemoryLog> log;
};
