/*
 * Asks for confirmation and then resets the player data. Success removes the panel and loads the
 * main menu; failure opens a dialog whose answers lead back to Reset or on to DestroyPanel.
 */
#include "game/panels/menu/ResetGamePanel.h"

#include "core/data/PlayerData.h"
#include "core/services/SceneName.h"
#include "core/services/Services.h"
#include "game/SaveOutcome.h"
#include "game/panels/parts/InputDialog.h"
#include "game/panels/parts/PanelParts.h"
#include "platform/engine/Bind.h"
#include "platform/engine/Input.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"

using PanelParts::PlayClick;

void ResetGamePanel::OnCreate() {
    PanelParts::SetText(headlineText, Services::Texts().Text("Title"));
    PanelParts::SetText(questionText, Services::Texts().Text("ResetGameWarning"));
}

void ResetGamePanel::OnFrame() {
    if (Engine::Input::KeyPressed(Engine::Key::Escape)) DestroyPanel();
}

void ResetGamePanel::DestroyPanel() {
    PlayClick();
    // The failure dialog is placed under the panel's parent and not under the panel, so it is
    // destroyed here as well.
    if (Engine::Object* open = failureDialog.Get()) open->Destroy();
    Owner().Destroy();
}

void ResetGamePanel::Reset() {
    PlayClick();
    // A refused reset changes nothing; the options stay, with the reason and
    // a retry over them.
    if (!SaveOutcome::Attempt([] { return PlayerData::ResetPlayerData(true); }, SaveOutcome::ResetLead)) {
        if (InputDialog* dialog = InputDialog::Replace(inputDialogPrefab, Owner().Parent(), failureDialog))
            dialog->OfferRetry(SaveOutcome::Message(SaveOutcome::ResetLead),
                               Engine::Bind(*this, &ResetGamePanel::Reset),
                               Engine::Bind(*this, &ResetGamePanel::DestroyPanel));
        // The panel has to stay, because both answers of the dialog are bound to it, and the menu
        // must not load after a failed reset.
        return;
    }
    DestroyPanel();
    Engine::SceneManager::Load(SceneName::MainMenu);
}
