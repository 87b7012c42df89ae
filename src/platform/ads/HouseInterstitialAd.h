#pragma once

#include <memory>
#include <string>

#include "core/services/AdService.h"
#include "platform/ads/HouseAd.h"
#include "platform/ads/HouseAdPresenter.h"
#include "platform/engine/Ref.h"

// A loaded house interstitial: Show draws the full-screen card through the
// presenter once and reports opened and an impression; its close reports
// closed. A second Show, or one after Destroy, reports failed-to-open.
class HouseInterstitialAd : public AdInterstitial, public std::enable_shared_from_this<HouseInterstitialAd> {
public:
    static constexpr const char* AlreadyShownText = "The ad has already been shown or destroyed.";
    static constexpr const char* NoCardText = "The ad card could not be drawn.";

    HouseInterstitialAd(HouseAd ad, std::string unitId, HouseAdPresenter presenter);

    bool CanShowAd() const override;
    void Show() override;
    void Destroy() override;
    std::string ResponseInfo() const override;
    void Subscribe(std::shared_ptr<const InterstitialEvents> events) override;

private:
    void Closed();

    HouseAd ad;
    std::string unitId;
    HouseAdPresenter presenter;
    std::shared_ptr<const InterstitialEvents> events;
    Engine::Ref<Engine::Object> card;
    bool shown = false;
    bool destroyed = false;
};
