#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// The advertising SDK as the app sees it, free of engine types: banner
// views, interstitial loads and their events. The platform layer installs
// an implementation at start; without one (or with ads switched off) no
// request is made.

// The handlers of a banner's events; each may be empty.
struct BannerEvents {
    std::function<void()> loaded;
    std::function<void(const std::string& error)> failedToLoad;
    std::function<void()> clicked;
    std::function<void()> impressionRecorded;
};

// A banner anchored at the bottom of the screen.
class AdBanner {
public:
    virtual ~AdBanner() = default;
    // Loads an ad with an empty request; the events follow on the main thread.
    virtual void LoadAd() = 0;
    virtual void Destroy() = 0;
    virtual void Subscribe(BannerEvents events) = 0;
};

// The handlers of an interstitial's events; each may be empty.
struct InterstitialEvents {
    std::function<void(std::int64_t value, const std::string& currency)> paid;
    std::function<void()> impression;
    std::function<void()> clicked;
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void(const std::string& error)> failedToOpen;
};

// A loaded full-screen advertisement, shown at most once.
class AdInterstitial {
public:
    virtual ~AdInterstitial() = default;
    virtual bool CanShowAd() const = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
    // What served the ad, as text for the log.
    virtual std::string ResponseInfo() const = 0;
    // The handlers are shared, so one set serves every interstitial.
    virtual void Subscribe(std::shared_ptr<const InterstitialEvents> events) = 0;
};

class AdService {
public:
    using LoadCallback = std::function<void(std::shared_ptr<AdInterstitial> ad, const std::string& error)>;

    virtual ~AdService() = default;
    // Starts the SDK; done runs on the main thread once it is ready.
    virtual void Initialize(std::function<void()> done) = 0;
    // A banner of the standard size for unitId, anchored at the bottom.
    virtual std::shared_ptr<AdBanner> CreateBanner(const std::string& unitId) = 0;
    // Loads an interstitial with an empty request; done runs later on the
    // main thread with the ad, or with none and the error's text.
    virtual void LoadInterstitial(const std::string& unitId, LoadCallback done) = 0;

    // The installed service, or none (ads off).
    static AdService* Current();
    static void Install(std::shared_ptr<AdService> service);
};
