#pragma once

#include <memory>
#include <string>

#include "core/services/AdService.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

class HouseAdSource;

// A banner of the house-ad back end: LoadAd asks the loader, and the
// completion (on the main thread) draws the strip through the presenter and
// reports loaded and an impression, or the failure. Clicking the strip
// reports a click. Destroy removes the strip and drops later completions.
class HouseBannerView : public AdBanner, public std::enable_shared_from_this<HouseBannerView> {
public:
    explicit HouseBannerView(std::weak_ptr<HouseAdSource> source);

    void LoadAd() override;
    void Destroy() override;
    void Subscribe(BannerEvents events) override;

private:
    void Completed(bool ok, const std::string& error);

    std::weak_ptr<HouseAdSource> source;
    BannerEvents events;
    Engine::Ref<Engine::Object> strip;
    bool destroyed = false;
};
