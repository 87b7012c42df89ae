/*
 * Shows the stored settings in the toggles and takes each change back from them. OnStart sets the
 * toggles without notifying, so the handlers run only for later changes. Both limits are assigned
 * to PlayerData and wait for Close to save them, while the solving aids share AidToggle, which
 * sets and saves in one step. Localize may run repeatedly, and the language row calls it after
 * each switch.
 */
#include "game/panels/menu/Options.h"

#include <vector>

#include "core/data/PlayerData.h"
#include "core/data/SolvingAids.h"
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
    if (padBesideBoardToggle) padBesideBoardToggle->SetIsOnWithoutNotify(SolvingAids::PadBesideBoard());
    if (duplicateMarksToggle) duplicateMarksToggle->SetIsOnWithoutNotify(SolvingAids::DuplicateMarks());
    if (removeNotesToggle) removeNotesToggle->SetIsOnWithoutNotify(SolvingAids::RemoveNotesOnEntry());
    if (highlightUnitsToggle) highlightUnitsToggle->SetIsOnWithoutNotify(SolvingAids::HighlightUnits());
    fade.FadeIn();
}

void Options::Localize() {
    Localization& texts = Services::Texts();
    SetText(headlineText, texts.Text("Options"));
    SetText(hintToggleText, texts.Text("LimitedHints"));
    SetText(errorToggleText, texts.Text("LimitedErrorViews"));
    SetText(padBesideBoardToggleText, texts.Text("PadBesideBoard"));
    SetText(duplicateMarksToggleText, texts.Text("DuplicateMarks"));
    SetText(removeNotesToggleText, texts.Text("RemoveNotesOnEntry"));
    SetText(highlightUnitsToggleText, texts.Text("HighlightUnits"));
    SetText(resetGameDataText, texts.Text("ResetGame"));
    // Captions that carry their own text key are looked up below the panel and refreshed, so new
    // ones need no line here.
    std::vector<LocalizedText*> captions;
    Owner().GetAllInChildren(captions);
    for (LocalizedText* caption : captions) caption->Refresh();
}

void Options::OnFrame() {
    // Escape goes through Close like the button does, so the save is not skipped.
    if (Engine::Input::KeyPressed(Engine::Key::Escape)) Close();
}

void Options::Close() {
    PlayClick();
    PlayerData::SavePlayerData();
    Owner().Destroy();
}

void Options::HintToggle(bool valueChanged) {
    if (valueChanged) PlayClick();
    // The state is read from the toggle, because valueChanged does not carry it: the template
    // binds that argument to a fixed true.
    if (hintToggle) PlayerData::HintsLimited = hintToggle->IsOn();
}

void Options::ErrorToggle(bool valueChanged) {
    if (valueChanged) PlayClick();
    if (errorToggle) PlayerData::ErrorViewsLimited = errorToggle->IsOn();
}

void Options::PadBesideBoardToggle(bool valueChanged) {
    AidToggle(valueChanged, padBesideBoardToggle, &SolvingAids::SetPadBesideBoard);
}

void Options::DuplicateMarksToggle(bool valueChanged) {
    AidToggle(valueChanged, duplicateMarksToggle, &SolvingAids::SetDuplicateMarks);
}

void Options::RemoveNotesToggle(bool valueChanged) {
    AidToggle(valueChanged, removeNotesToggle, &SolvingAids::SetRemoveNotesOnEntry);
}

void Options::HighlightUnitsToggle(bool valueChanged) {
    AidToggle(valueChanged, highlightUnitsToggle, &SolvingAids::SetHighlightUnits);
}

// The setter is passed in, so the four aids differ only in their toggle and that function. Without
// a toggle nothing is set or saved.
void Options::AidToggle(bool valueChanged, const Engine::Ref<Engine::Toggle>& toggle, void (*set)(bool)) {
    if (valueChanged) PlayClick();
    if (!toggle) return;
    set(toggle->IsOn());
    SolvingAids::Save();
}

void Options::ResetGameData() {
    // While a confirmation is open, or when there is no template for one, a press does nothing and
    // makes no sound.
    if (resetGameDialog || !resetGameDialogPrefab) return;
    resetGameDialog = resetGameDialogPrefab.Instantiate(&Owner(), true);
    PlayClick();
}
