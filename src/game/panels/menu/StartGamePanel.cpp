/*
 * Runs the choice between continuing the saved puzzle and starting a new one. OnCreate looks once
 * for a save and adapts the layout; saveGameExists then decides whether StartNewPuzzle must ask
 * first. The warning dialog and the size panel share one slot, activePanel, so at most one is
 * tracked at a time, and CloseActivePanel empties it before the size panel opens.
 */
#include "game/panels/menu/StartGamePanel.h"

#include "core/data/GlobalData.h"
#include "core/data/PlayerData.h"
#include "core/services/SceneName.h"
#include "core/services/Services.h"
#include "game/GameLayout.h"
#include "game/panels/parts/InputDialog.h"
#include "game/panels/parts/PanelParts.h"
#include "platform/engine/Bind.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Tween.h"

using PanelParts::PlayClick;

void StartGamePanel::OnCreate() {
    auto& texts = Services::Texts();
    PanelParts::SetText(welcomeText, texts.Text("Welcome") + " " + texts.Text("Title") + "!");
    PanelParts::SetText(startNewButtonText, texts.Text("StartNewPuzzle"));
    PanelParts::SetText(continueButtonText, texts.Text("ContinuePuzzle"));
    saveGameExists = GameData::DoesSaveGameExist();
    // With nothing to continue, the other button moves to the spot its anchor marks and the card
    // takes the height meant for a single choice.
    if (!saveGameExists) {
        if (continueButton) continueButton->Owner().SetShown(false);
        if (startNewButtonTransform) startNewButtonTransform->SetAnchoredPosition({0, 0});
        if (cardTransform)
            cardTransform->SetSizeDelta({GameLayout::Panels::StartCardSize.x, GameLayout::Panels::StartCardHeightWithoutSave});
    }
    // Starting point for the growth in OnStart; without that tween the panel would stay invisibly
    // small.
    Owner().SetLocalScale({0, 0, 0});
}

void StartGamePanel::OnStart() { Engine::Tween::Scale(Owner(), {1, 1, 1}, 0.25); }

void StartGamePanel::OnFrame() {
    // While a dialog or size panel is open, the key is left to it, so this panel stays underneath.
    if (!activePanel && Engine::Input::KeyPressed(Engine::Key::Escape)) Owner().Destroy();
}

void StartGamePanel::Close() {
    PlayClick();
    Owner().Destroy();
}

void StartGamePanel::CloseActivePanel() {
    if (Engine::Object* panel = activePanel.Get()) panel->Destroy();
    activePanel = nullptr;
}

void StartGamePanel::StartNewPuzzle() {
    PlayClick();
    if (!saveGameExists) {
        StartModeSelectionPanel();
        return;
    }
    // A second press while the dialog is open must not stack another one on it.
    if (activePanel || !inputDialogPrefab) return;
    Engine::Object& panel = inputDialogPrefab.Instantiate(&Owner(), true);
    activePanel = panel;
    InputDialog* dialog = panel.Get<InputDialog>();
    if (!dialog) return;
    dialog->Ask("SaveGameWarning", Engine::Bind(*this, &StartGamePanel::StartNewPuzzleRegardless),
                Engine::Bind(*this, &StartGamePanel::CloseInputDialog));
}

void StartGamePanel::StartModeSelectionPanel() {
    PlayClick();
    CloseActivePanel();
    if (modeSelectionPanelPrefab) activePanel = modeSelectionPanelPrefab.Instantiate(&Owner(), true);
}

void StartGamePanel::ContinueAction() {
    PlayClick();
    // Set ahead of the load; if that fails, StartNewPuzzleRegardless turns it back to false, so no
    // scene tries to restore the unreadable save.
    GlobalData::RestoreGame = true;
    // The saved game keeps its level; one without (0) shows none.
    GlobalData::SetLevelShown(true);
    CloseActivePanel();
    if (!PlayerData::CurrentGame.Load()) {
        Services::Logger().Error("The saved puzzle cannot be read; a new one is chosen instead");
        StartNewPuzzleRegardless();
        return;
    }
    Engine::SceneManager::Load(SceneName::Game);
    if (Engine::Object* loading = loadingPanel.Get()) loading->SetShown(true);
}

void StartGamePanel::StartNewPuzzleRegardless() {
    // Cleared along with the save, so if the player leaves the size panel and presses the start
    // button again, no warning appears about a puzzle already deleted.
    saveGameExists = false;
    if (continueButton) continueButton->Owner().SetShown(false);
    GlobalData::RestoreGame = false;
    GameData::DeleteSaveGame();
    CloseActivePanel();
    StartModeSelectionPanel();
}

void StartGamePanel::CloseInputDialog() {
    PlayClick();
    CloseActivePanel();
}
