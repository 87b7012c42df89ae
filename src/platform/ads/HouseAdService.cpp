/*
 * Serves house ads through the advertising interface, with HouseAdLoader supplying the delay and
 * the outcome of each load. Banners and pending loads hold the service only weakly, so it must be
 * owned by a shared_ptr for them to reach it.
 */
#include "platform/ads/HouseAdService.h"

#include <utility>

#include "core/services/MainThread.h"
#include "platform/ads/HouseBannerView.h"
#include "platform/ads/HouseInterstitialAd.h"

HouseAdService::HouseAdService(HouseAdLoader::Config config, std::vector<HouseAd> ads, HouseAdPresenter presenter)
    : loader(config), ads(std::move(ads)), presenter(std::move(presenter)) {}

void HouseAdService::Initialize(std::function<void()> done) {
    // Nothing to set up locally; the callback still arrives on a later frame.
    if (done) MainThread::Post(std::move(done));
}

// The house back end serves every banner unit alike.
std::shared_ptr<AdBanner> HouseAdService::CreateBanner(const std::string& /*unitId*/) {
    return std::make_shared<HouseBannerView>(weak_from_this());
}

void HouseAdService::LoadInterstitial(const std::string& unitId, LoadCallback done) {
    std::weak_ptr<HouseAdService> self = weak_from_this();
    // A pending load does not keep the service alive. Its absence is checked before ok, so the
    // caller then gets StoppedText whatever the outcome.
    loader.Load([self, unitId, done = std::move(done)](bool ok, const std::string& error) {
        std::shared_ptr<HouseAdService> service = self.lock();
        if (!done) return;
        if (!service) {
            done(nullptr, StoppedText);
        } else if (!ok) {
            done(nullptr, error);
        } else {
            // NextAd runs only on success, so failed loads use up no turn.
            done(std::make_shared<HouseInterstitialAd>(service->NextAd(), unitId, service->presenter), "");
        }
    });
}

HouseAd HouseAdService::NextAd() {
    // An empty list yields an ad with empty keys, which also avoids a modulo by zero below.
    if (ads.empty()) return {};
    const HouseAd ad = ads[nextAd % ads.size()];
    ++nextAd;
    return ad;
}
