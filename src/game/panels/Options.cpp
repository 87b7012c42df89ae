/*
 * Runs the options panel, from its fade-in to the saving of the settings. Creation makes the panel
 * transparent, and the start copies the stored settings into the toggles before fading it in. The
 * toggle handlers write to PlayerData at once, but in this class only Close calls SavePlayerData,
 * so closing has to go through it.
 */
#include "game/panels/Options.h"

#include <vector>

#include "core/data/PlayerData.h"
#include "core/services/Services.h"
#include "game/AudioManager.h"
#include "game/LocalizedText.h"
#include "platform/engine/Input.h"
#include "platform/engine/Tween.h"

namespace {

void SetText(const Engine::Ref<Engine::Text>& field, const std::string& text) {
    if (Engine::Text* t = field.Get()) t->SetText(text);
}

void Click() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(AudioManager::GuiClick);
}

}  // namespace

void Options::OnCreate() {
    canvasGroup = Owner().Get<Engine::CanvasGroup>();
    Localize();
    if (canvasGroup) canvasGroup->SetAlpha(0);
}

void Options::OnStart() {
    Localize();
    // Silently: showing the stored setting is no change by the player.
    if (hintToggle) hintToggle->SetIsOnWithoutNotify(PlayerData::HintsLimited);
    if (errorToggle) errorToggle->SetIsOnWithoutNotify(PlayerData::ErrorViewsLimited);
    if (canvasGroup) Engine::Tween::Fade(*canvasGroup, 1, 0.5);
}

// Fills the four fields held by reference, then refreshes every LocalizedText below the panel,
// which covers captions that have no field here.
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
    Click();
    PlayerData::SavePlayerData();
    Owner().Destroy();
}

// The setting is read from the toggle itself; the argument only decides whether the click is
// heard.
void Options::HintToggle(bool valueChanged) {
    if (valueChanged) Click();
    if (hintToggle) PlayerData::HintsLimited = hintToggle->IsOn();
}

void Options::ErrorToggle(bool valueChanged) {
    if (valueChanged) Click();
    if (errorToggle) PlayerData::ErrorViewsLimited = errorToggle->IsOn();
}

// While resetGameDialog refers to a dialog, another press neither opens a second one nor clicks.
void Options::ResetGameData() {
    if (resetGameDialog || !resetGameDialogPrefab) return;
    resetGameDialog = resetGameDialogPrefab.Instantiate(&Owner(), true);
    Click();
}
