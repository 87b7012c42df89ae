/*
 * Asks for a rating and acts on the answer. Each way out destroys the panel: Escape silently,
 * RateCancel with a click, and RateYes after it has set its two flags.
 */
#include "game/panels/menu/RatingPanel.h"

#include "core/data/PlayerData.h"
#include "core/data/Settings.h"
#include "core/services/Services.h"
#include "game/WindowsGateway.h"
#include "game/panels/parts/PanelParts.h"
#include "platform/engine/Input.h"
#include "platform/engine/Object.h"
#include "platform/services/Uri.h"

void RatingPanel::OnCreate() {
    PanelParts::SetText(headlineText, Services::Texts().Text("Title"));
    PanelParts::SetText(questionText, Services::Texts().Text("RateMessage"));
}

void RatingPanel::OnFrame() {
    if (Engine::Input::KeyPressed(Engine::Key::Escape)) Owner().Destroy();
}

void RatingPanel::RateYes() {
    PanelParts::PlayClick();
    WindowsGateway::ShowRatingMessage = true;
    PlayerData::UserHasRatedGame = true;
    // The page's address comes from the settings, so it is opened only when they are ready; the
    // flags are set either way.
    if (WindowsGateway::SettingsReady()) Uri::Open(Settings::StorePageUri());
    Owner().Destroy();
}

void RatingPanel::RateCancel() {
    PanelParts::PlayClick();
    Owner().Destroy();
}
