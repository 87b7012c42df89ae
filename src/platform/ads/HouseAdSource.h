#pragma once

#include "core/services/HouseAdLoader.h"
#include "platform/ads/HouseAd.h"
#include "platform/ads/HouseAdPresenter.h"

// What a house banner loads and draws through: the loader, the presenter and
// the ads in turn. The HouseAdService is the source of its banners.
class HouseAdSource {
public:
    // Given to a load that completes after the source is gone.
    static constexpr const char* StoppedText = "The advertising service has stopped.";

    // The next house ad in turn.
    virtual HouseAd NextAd() = 0;
    virtual const HouseAdPresenter& Presenter() const = 0;
    virtual HouseAdLoader& Loader() = 0;

protected:
    ~HouseAdSource() = default;
};
