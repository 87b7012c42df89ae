/*
 * Takes a banner from a load request to a drawn strip, holding both ends weakly: a pending load
 * does not keep the view alive, and the view does not keep its source alive. Each completion
 * therefore has to lock both again before it can draw or report.
 */
#include "platform/ads/HouseBannerView.h"

#include <utility>

#include "platform/ads/HouseAdSource.h"

HouseBannerView::HouseBannerView(std::weak_ptr<HouseAdSource> source) : source(std::move(source)) {}

void HouseBannerView::LoadAd() {
    std::shared_ptr<HouseAdSource> owner = source.lock();
    if (!owner || destroyed) return;
    std::weak_ptr<HouseBannerView> self = weak_from_this();
    owner->Loader().Load([self](bool ok, const std::string& error) {
        if (std::shared_ptr<HouseBannerView> banner = self.lock()) banner->Completed(ok, error);
    });
}

void HouseBannerView::Completed(bool ok, const std::string& error) {
    if (destroyed) return;
    std::shared_ptr<HouseAdSource> owner = source.lock();
    if (!ok || !owner) {
        // A load that succeeded but finds its source gone has no error text of its own, so
        // StoppedText stands in.
        if (events.failedToLoad) events.failedToLoad(ok ? HouseAdSource::StoppedText : error);
        return;
    }
    // The earlier strip goes only once a new load has succeeded; a failed reload leaves it in
    // place.
    if (Engine::Object* old = strip.Get()) old->Destroy();
    strip = nullptr;
    const HouseAdPresenter& presenter = owner->Presenter();
    std::weak_ptr<HouseBannerView> self = weak_from_this();
    Engine::Object* shown = presenter.showBanner ? presenter.showBanner(owner->NextAd(), [self] {
        std::shared_ptr<HouseBannerView> banner = self.lock();
        if (banner && banner->events.clicked) banner->events.clicked();
    })
                                                 : nullptr;
    if (!shown) {
        if (events.failedToLoad) events.failedToLoad("The banner could not be drawn.");
        return;
    }
    strip = shown;
    if (events.loaded) events.loaded();
    if (events.impressionRecorded) events.impressionRecorded();
}

void HouseBannerView::Destroy() {
    destroyed = true;
    if (Engine::Object* shown = strip.Get()) shown->Destroy();
    strip = nullptr;
}

void HouseBannerView::Subscribe(BannerEvents events) { this->events = std::move(events); }
