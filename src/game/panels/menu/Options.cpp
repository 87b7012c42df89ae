#include "game/panels/menu/Options.h"

#include <vector>

#include "core/data/PlayerData.h"
#include "core/services/Services.h"
#include "game/LocalizedText.h"
#include "game/panels/parts/PanelParts.h"
#include "platform/engine/Input.h"

using PanelParts::PlayClick;
using PanelParts::SetText;

void Options::OnCreate() {
    Localize();
    fade.Hide(Owner());
}

void Options::OnStart() {
    Localize();
    // Silently: showing the stored setting is no change by the player.
    if (hintToggle) hintToggle->SetIsOnWithoutNotify(PlayerData::HintsLimited);
    if (errorToggle) errorToggle->SetIsOnWithoutNotify(PlayerData::ErrorViewsLimited);
    fade.FadeIn();
}

void Options::Localize() {
    Localization& texts = Services::Texts();
    SetText(headlineText, texts.Text("Options"));
    SetText(hintToggleText, texts.Text("LimitedHints"));
    SetText(errorToggleText, texts.Text("LimitedErrorViews"));
    SetText(resetGameDataText, texts.Text("ResetGame"));
    std::vector<LocalizedText*> captions;
    Owner().GetAllInChildren(captions);
    for (LocalizedText* caption : captions) caption->Refresh();
}

void Options::OnFrame() {
    if (Engine::Input::KeyPressed(Engine::Key::Escape)) Close();
}

void Options::Close() {
    PlayClick();
    PlayerData::SavePlayerData();
    Owner().Destroy();
}

void Options::HintToggle(bool valueChanged) {
    if (valueChanged) PlayClick();
    if (hintToggle) PlayerData::HintsLimited = hintToggle->IsOn();
}

void Options::ErrorToggle(bool valueChanged) {
    if (valueChanged) PlayClick();
    if (errorToggle) PlayerData::ErrorViewsLimited = errorToggle->IsOn();
}

void Options::ResetGameData() {
    if (resetGameDialog || !resetGameDialogPrefab) return;
    resetGameDialog = resetGameDialogPrefab.Instantiate(&Owner(), true);
    PlayClick();
}
