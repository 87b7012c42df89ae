/*
 * Shows one loaded interstitial a single time and passes its life on to the subscriber's events.
 * Show hands the presenter close and click callbacks that hold the ad weakly, so an open card does
 * not keep the ad alive.
 */
#include "platform/ads/HouseInterstitialAd.h"

#include <utility>

HouseInterstitialAd::HouseInterstitialAd(HouseAd ad, std::string unitId, HouseAdPresenter presenter)
    : ad(std::move(ad)), unitId(std::move(unitId)), presenter(std::move(presenter)) {}

bool HouseInterstitialAd::CanShowAd() const { return !shown && !destroyed; }

void HouseInterstitialAd::Show() {
    if (!CanShowAd()) {
        if (events && events->failedToOpen) events->failedToOpen(AlreadyShownText);
        return;
    }
    // Set before drawing, so an ad whose card could not be built is used up too and a second Show
    // reports AlreadyShownText.
    shown = true;
    std::weak_ptr<HouseInterstitialAd> self = weak_from_this();
    Engine::Object* built = presenter.showInterstitial
                                ? presenter.showInterstitial(
                                      ad,
                                      [self] {
                                          if (auto interstitial = self.lock()) interstitial->Closed();
                                      },
                                      [self] {
                                          auto interstitial = self.lock();
                                          if (interstitial && interstitial->events && interstitial->events->clicked)
                                              interstitial->events->clicked();
                                      })
                                : nullptr;
    if (!built) {
        if (events && events->failedToOpen) events->failedToOpen(NoCardText);
        return;
    }
    card = built;
    if (events && events->opened) events->opened();
    if (events && events->impression) events->impression();
}

void HouseInterstitialAd::Closed() {
    // Dropping the reference keeps a later Destroy from acting on the closed card.
    card = nullptr;
    if (events && events->closed) events->closed();
}

// Removes an open card without reporting closed itself, and bars any later Show.
void HouseInterstitialAd::Destroy() {
    destroyed = true;
    if (Engine::Object* shownCard = card.Get()) shownCard->Destroy();
    card = nullptr;
}

std::string HouseInterstitialAd::ResponseInfo() const {
    // Unit "u1" with headline key "Title" gives "{ adapter: house, unit: u1, ad: Title }".
    return "{ adapter: house, unit: " + unitId + ", ad: " + ad.headlineKey + " }";
}

// Null is accepted and ends the reports, since each use checks the pointer first.
void HouseInterstitialAd::Subscribe(std::shared_ptr<const InterstitialEvents> events) {
    this->events = std::move(events);
}
