#pragma once

#include <functional>
#include <vector>

#include "platform/ads/HouseAdService.h"
#include "platform/engine/Object.h"

// The game's side of the advertising layer: its house ads, how they are
// drawn, and the start of the SDK.
namespace AdTemplates {

// Canvas drawing orders: the banner over a scene's own canvases, the
// interstitial over everything.
inline constexpr int BannerSortOrder = 50;
inline constexpr int InterstitialSortOrder = 100;

// The game's own notices: the bonus puzzles, the statistics screen, the notes pad.
std::vector<HouseAd> HouseAds();

// "AdBanner" in the current scene: a strip of GameLayout::Panels::BannerHeight
// along the bottom edge with the ad's headline and line; a press on it calls onClick.
Engine::Object* BuildBanner(const HouseAd& ad, std::function<void()> onClick);

// "Interstitial" in the current scene: a dimmed full-screen card with the
// ad and a "CloseButton" reading text("Close"); the button and the back key
// close it and call onClose; a press on the notice calls onClick.
Engine::Object* BuildInterstitial(const HouseAd& ad, std::function<void()> onClose, std::function<void()> onClick);

// Installs the house-ad service configured by Settings (none when ads are
// switched off) and the scene loading of the interstitial's close. With
// immediate, loads complete without delay and never fail (headless runs).
void InstallAdvertising(bool immediate = false);

// Drops the banner, the interstitial, the service and any completions
// still queued for the main thread (the end of a run).
void StopAdvertising();

// The SDK start of the start-up scene: initialises the installed service
// with a callback that does nothing, without waiting.
void StartAdvertising();

}  // namespace AdTemplates
