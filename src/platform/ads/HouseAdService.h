#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/services/AdService.h"
#include "core/services/HouseAdLoader.h"
#include "platform/ads/HouseAd.h"
#include "platform/ads/HouseAdPresenter.h"
#include "platform/ads/HouseAdSource.h"

// The advertising SDK with a local house-ad back end: loads complete on
// HouseAdLoader's workers after the configured delay, fail at the configured
// rate, and reach banners and the app only on the main thread. The ads take
// turns from the list.
class HouseAdService : public AdService,
                       public HouseAdSource,
                       public std::enable_shared_from_this<HouseAdService> {
public:
    HouseAdService(HouseAdLoader::Config config, std::vector<HouseAd> ads, HouseAdPresenter presenter);

    void Initialize(std::function<void()> done) override;
    std::shared_ptr<AdBanner> CreateBanner(const std::string& unitId) override;
    void LoadInterstitial(const std::string& unitId, LoadCallback done) override;

    HouseAd NextAd() override;
    const HouseAdPresenter& Presenter() const override { return presenter; }
    HouseAdLoader& Loader() override { return loader; }

private:
    HouseAdLoader loader;
    std::vector<HouseAd> ads;
    HouseAdPresenter presenter;
    std::size_t nextAd = 0;
};
