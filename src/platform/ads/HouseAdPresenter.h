#pragma once

#include <functional>

#include "platform/ads/HouseAd.h"
#include "platform/engine/Object.h"

// How house ads are drawn, supplied by the game: the banner strip at the
// bottom of the current scene, and the full-screen card whose close (button
// or back key) calls onClose once. Each returns the root it built, or none.
struct HouseAdPresenter {
    std::function<Engine::Object*(const HouseAd& ad, std::function<void()> onClick)> showBanner;
    std::function<Engine::Object*(const HouseAd& ad, std::function<void()> onClose, std::function<void()> onClick)>
        showInterstitial;
};
