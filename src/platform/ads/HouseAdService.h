#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/services/AdService.h"
#include "core/services/HouseAdLoader.h"
#include "platform/engine/Object.h"

// One of the game's own notices shown in place of a network ad: localization
// keys of its headline and its line of text.
struct HouseAd {
    std::string headlineKey;
    std::string textKey;
};

// How house ads are drawn, supplied by the game: the banner strip at the
// bottom of the current scene, and the full-screen card whose close (button
// or back key) calls onClose once. Each returns the root it built, or none.
struct HouseAdPresenter {
    std::function<Engine::Object*(const HouseAd& ad, std::function<void()> onClick)> showBanner;
    std::function<Engine::Object*(const HouseAd& ad, std::function<void()> onClose, std::function<void()> onClick)>
        showInterstitial;
};

// The advertising SDK with a local house-ad back end: loads complete on
// HouseAdLoader's workers after the configured delay, fail at the configured
// rate, and reach banners and the app only on the main thread. The ads take
// turns from the list.
class HouseAdService : public AdService, public std::enable_shared_from_this<HouseAdService> {
public:
    // Given to a load that completes after the service is gone.
    static constexpr const char* StoppedText = "The advertising service has stopped.";

    HouseAdService(HouseAdLoader::Config config, std::vector<HouseAd> ads, HouseAdPresenter presenter);

    void Initialize(std::function<void()> done) override;
    std::shared_ptr<AdBanner> CreateBanner(const std::string& unitId) override;
    void LoadInterstitial(const std::string& unitId, LoadCallback done) override;

    // The next house ad in turn.
    HouseAd NextAd();
    const HouseAdPresenter& Presenter() const { return presenter; }
    HouseAdLoader& Loader() { return loader; }

private:
    HouseAdLoader loader;
    std::vector<HouseAd> ads;
    HouseAdPresenter presenter;
    std::size_t nextAd = 0;
};
