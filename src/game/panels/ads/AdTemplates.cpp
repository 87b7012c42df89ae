/*
 * Supplies the game's side of advertising: the list of notices, the builders that draw them, and
 * the set-up and tear-down of the service that shows them. InstallAdvertising reads the settings
 * and hands the list and both builders to a HouseAdService; StartAdvertising then initialises
 * whatever service is installed. The service calls the builders with its own handlers, which end
 * up on the buttons and the panel built here. StopAdvertising undoes the set-up at the end of a
 * run.
 */
#include "game/panels/ads/AdTemplates.h"

#include <memory>
#include <string>
#include <utility>

#include "core/data/GlobalData.h"
#include "core/data/Helper.h"
#include "core/data/Settings.h"
#include "core/services/AdService.h"
#include "core/services/MainThread.h"
#include "core/services/Services.h"
#include "game/GameLayout.h"
#include "game/LocalizedText.h"
#include "game/panels/ads/InterstitialPanel.h"
#include "game/panels/parts/BannerSpace.h"
#include "game/panels/parts/PanelParts.h"
#include "platform/engine/Bind.h"
#include "platform/engine/Button.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/Image.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"

namespace Palette = GameLayout::Palette;
namespace Panels = GameLayout::Panels;

namespace {

// A canvas of the reference size drawn in the given order.
Engine::Object& BuildOverlayCanvas(const std::string& name, int sortOrder) {
    Engine::Object& root = Engine::Object::Create(name);
    auto& canvas = root.Add<Engine::Canvas>();
    canvas.SetReferenceSize(GameLayout::CanvasReference, GameLayout::CanvasMatch);
    canvas.SetSortOrder(sortOrder);
    return root;
}

// The small "Ad" label that marks a notice as advertising.
void BuildBadge(Engine::Object& parent, Engine::Vec2 anchor, Engine::Vec2 position, Engine::Vec2 pivot) {
    Engine::Object& badge = Engine::Object::Create("Badge", &parent);
    badge.Add<Engine::RectTransform>().Place(anchor, position, {Panels::BannerBadgeWidth, Panels::AdBadgeHeight}, pivot);
    auto& plate = badge.Add<Engine::Image>();
    plate.SetColor(Palette::PrimaryButton);
    plate.SetCornerRadius(Panels::AdBadgeRadius);
    // On the banner the badge lies over the clickable strip; its plate takes no raycasts, so it
    // does not catch a press meant for the strip.
    plate.SetRaycastTarget(false);
    Engine::Text& label = PanelParts::BuildLabel(badge, "Label", GameLayout::PanelBoldFont,
                                                 Panels::AdBadgeTextSize, Palette::PrimaryButtonText);
    label.Owner().Add<LocalizedText>().SetKey("AdBadge");
    label.SetBestFit(true, Panels::AdBadgeTextMin);
    label.Owner().Get<Engine::RectTransform>()->Stretch(Panels::AdBadgeInsetX, Panels::AdBadgeInsetY,
                                                        Panels::AdBadgeInsetX, Panels::AdBadgeInsetY);
}

}  // namespace

// The pairs hold text keys, headline first and then the line; LocalizedText gets them when a
// notice is built, so the list does not depend on the language.
std::vector<HouseAd> AdTemplates::HouseAds() {
    return {{"AdBonusTitle", "AdBonusText"}, {"AdStatisticsTitle", "AdStatisticsText"}, {"AdNotesTitle", "AdNotesText"}};
}

// The result is the canvas root, parent of every part built here, so destroying it removes the
// whole banner.
Engine::Object* AdTemplates::BuildBanner(const HouseAd& ad, std::function<void()> onClick) {
    Engine::Object& root = BuildOverlayCanvas("AdBanner", BannerSortOrder);
    Engine::Object& strip = Engine::Object::Create("Strip", &root);
    auto& rect = strip.Add<Engine::RectTransform>();
    // The anchors span the whole bottom edge, so a width delta of 0 means exactly as wide as the
    // canvas. With the pivot on the lower edge the strip grows upward from y 0 by BannerHeight.
    rect.SetAnchors({0, 0}, {1, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta({0, Panels::BannerHeight});
    rect.SetAnchoredPosition({0, 0});
    auto& plate = strip.Add<Engine::Image>();
    plate.SetColor(Palette::ButtonFace);
    plate.SetRaycastTarget(true);
    strip.Add<Engine::Button>().ClickActions().Add([onClick = std::move(onClick)] {
        // Calling an empty std::function would throw, hence the test; without a handler a press
        // has no effect.
        if (onClick) onClick();
    });

    // A rim along the top edge parts the strip from the screen above it.
    Engine::Object& rim = Engine::Object::Create("Rim", &strip);
    auto& rimRect = rim.Add<Engine::RectTransform>();
    rimRect.SetAnchors({0, 1}, {1, 1});
    // A pivot on the rim's own top edge keeps the line inside the strip instead of straddling its
    // border.
    rimRect.SetPivot({0.5f, 1});
    rimRect.SetSizeDelta({0, Panels::BannerRimHeight});
    auto& rimLine = rim.Add<Engine::Image>();
    rimLine.SetColor(Palette::ButtonRim);
    rimLine.SetRaycastTarget(false);
    BannerSpace::SetStrip(&strip);

    const float padding = Panels::CardPadding;
    BuildBadge(strip, {0, 0.5f}, {padding, 0}, {0, 0.5f});
    // Both texts start right of the badge: padding 40, badge 60 and gap 20 give a left inset of
    // 120.
    const float textLeft = padding + Panels::BannerBadgeWidth + Panels::BannerTextGap;
    Engine::Text& title = PanelParts::BuildLabel(strip, "Title", GameLayout::PanelBoldFont, Panels::BannerTitleSize,
                                                 Palette::PanelHeadline, Engine::Align::Left);
    title.Owner().Add<LocalizedText>().SetKey(ad.headlineKey);
    title.SetBestFit(true, Panels::BannerTitleSize * 0.6f);
    // The insets run left, bottom, right, top. Half the strip's height as the bottom inset keeps
    // the title in the upper half, and the line below uses the same value as its top inset: at a
    // height of 100 the two meet at 50 and do not overlap.
    title.Owner().Get<Engine::RectTransform>()->Stretch(textLeft, Panels::BannerHeight / 2, padding,
                                                        Panels::BannerTextMargin);
    Engine::Text& line = PanelParts::BuildLabel(strip, "Line", GameLayout::PanelFont, Panels::BannerTextSize,
                                                Palette::PanelTextMuted, Engine::Align::Left);
    line.Owner().Add<LocalizedText>().SetKey(ad.textKey);
    line.SetBestFit(true, Panels::BannerTextSize * 0.6f);
    line.Owner().Get<Engine::RectTransform>()->Stretch(textLeft, Panels::BannerLineBottom, padding,
                                                       Panels::BannerHeight / 2);
    return &root;
}

// The handlers take different routes: onClick moves into the button on the notice, onClose into
// the panel component, which runs it when the interstitial closes.
Engine::Object* AdTemplates::BuildInterstitial(const HouseAd& ad, std::function<void()> onClose,
                                               std::function<void()> onClick) {
    Engine::Object& root = BuildOverlayCanvas("Interstitial", InterstitialSortOrder);
    Engine::Object& panelObject = Engine::Object::Create("Panel", &root);
    const Engine::Vec2 size = Panels::InterstitialCardSize;
    // Has to come before the colour is set: it gives panelObject the Image fetched there, and that
    // pointer is used untested.
    Engine::Object& card = PanelParts::BuildPanel(panelObject, size);
    // Full-screen content: an opaque ground hides the screen behind it.
    panelObject.Get<Engine::Image>()->SetColor(Palette::Background);
    const float width = size.x - 2 * Panels::CardPadding;

    // Anchor and pivot are both the top left corner and y counts upward, so the negative offset
    // moves the badge down: a padding of 40 puts its corner 40 in and 40 below the card's top.
    BuildBadge(card, {0, 1}, {Panels::CardPadding, -Panels::CardPadding}, {0, 1});

    // The notice itself: a press on it counts as a click on the ad.
    Engine::Object& notice = Engine::Object::Create("Notice", &card);
    PanelParts::PlaceFromTop(notice.Add<Engine::RectTransform>(), Panels::InterstitialNoticeTop,
                             {width, Panels::InterstitialNoticeHeight});
    auto& plate = notice.Add<Engine::Image>();
    plate.SetColor(Palette::SecondaryButton);
    plate.SetCornerRadius(Panels::ButtonRadius);
    plate.SetRaycastTarget(true);
    notice.Add<Engine::Button>().ClickActions().Add([onClick = std::move(onClick)] {
        if (onClick) onClick();
    });
    Engine::Text& title = PanelParts::BuildLabel(notice, "Title", GameLayout::PanelBoldFont,
                                                 Panels::InterstitialTitleSize, Palette::PanelHeadline);
    title.Owner().Add<LocalizedText>().SetKey(ad.headlineKey);
    title.SetBestFit(true, Panels::InterstitialTitleSize * 0.5f);
    // The two parts of the inset differ in meaning: x is taken off the notice's width, while y is
    // the label's height itself. A width of 800 with an inset of {60, 90} gives a label of 740 by
    // 90. The text below follows the same rule.
    PanelParts::PlaceFromTop(*title.Owner().Get<Engine::RectTransform>(), Panels::InterstitialTitleTop,
                             {width - Panels::InterstitialTitleInset.x, Panels::InterstitialTitleInset.y});
    Engine::Text& line = PanelParts::BuildLabel(notice, "Line", GameLayout::PanelFont, Panels::InterstitialTextSize,
                                                Palette::PanelText);
    line.Owner().Add<LocalizedText>().SetKey(ad.textKey);
    line.SetWrap(true);
    line.SetBestFit(true, Panels::InterstitialTextSize * 0.5f);
    PanelParts::PlaceFromTop(*line.Owner().Get<Engine::RectTransform>(), Panels::InterstitialTextTop,
                             {width - Panels::InterstitialTextInset.x, Panels::InterstitialTextInset.y});

    auto& panel = panelObject.Add<InterstitialPanel>();
    // Kept on the component and not on the button, because the Escape key has to run it as well.
    panel.onClose = std::move(onClose);
    PanelParts::ButtonParts close = PanelParts::BuildButton(card, "CloseButton", Panels::OkayButtonSize, true);
    close.caption->Owner().Add<LocalizedText>().SetKey("Close");
    // With the pivot on the button's lower edge, CardPadding is the free space beneath it and no
    // half height has to be added.
    close.rect->Place({0.5f, 0}, {0, Panels::CardPadding}, Panels::OkayButtonSize, {0.5f, 0});
    close.button->ClickActions().Add(Engine::Bind(panel, &InterstitialPanel::CloseAction));
    return &root;
}

void AdTemplates::InstallAdvertising(bool immediate) {
    // Set ahead of the early return, so Helper can load scenes even when no ads are installed.
    Helper::SceneLoader = [](const std::string& name) { Engine::SceneManager::Load(name); };
    std::string error;
    // The settings must be loaded before the switch, the delay and the failure rate are read from
    // them. A failed load is logged and then treated like ads switched off.
    const bool loaded = Settings::LoadDefaultIfNeeded(error);
    if (!loaded) Services::Logger().Error("Advertising is off: " + error);
    if (!loaded || !Settings::AdsEnabled()) {
        AdService::Install(nullptr);
        return;
    }
    HouseAdLoader::Config config;
    config.delayMs = immediate ? 0 : Settings::AdLoadDelayMs();
    config.failureRate = immediate ? 0.0 : Settings::AdFailureRate();
    // The cast keeps the low 32 bits of the tick count, the part that changes from run to run.
    config.seed = static_cast<std::uint32_t>(Services::Time().NowTicks());
    // The builders go in as functions, banner first, so the service can draw the notices without
    // depending on the game's layout.
    HouseAdPresenter presenter{BuildBanner, BuildInterstitial};
    AdService::Install(std::make_shared<HouseAdService>(config, HouseAds(), std::move(presenter)));
}

void AdTemplates::StartAdvertising() {
    // With ads off there is no current service, and the start is silently skipped.
    if (AdService* service = AdService::Current()) service->Initialize([] {});
}

void AdTemplates::StopAdvertising() {
    GlobalData::bannerView.reset();
    Helper::ResetAds();
    AdService::Install(nullptr);
    // Cleared last, so that a completion queued during the steps above is dropped too.
    MainThread::Clear();
}
