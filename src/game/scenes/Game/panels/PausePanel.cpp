/*
 * Runs the pause panel: its captions, its fade, the actions of its buttons and the panels opened
 * from it. The reference activePanel ties these together: it holds the open dialog, options or
 * instructions, and while it is set Escape does not close the pause panel. The panel is left in
 * three ways: CloseAction resumes the game, EndGameYesSave saves and loads the main menu, and
 * RestartGameYes loads the game scene with a new game.
 */
#include "game/scenes/Game/panels/PausePanel.h"

#include "core/data/GlobalData.h"
#include "core/data/PlayerData.h"
#include "core/services/SceneName.h"
#include "core/services/Services.h"
#include "game/SaveOutcome.h"
#include "game/panels/parts/InputDialog.h"
#include "game/panels/parts/PanelParts.h"
#include "game/scenes/Game/ZemraGame.h"
#include "platform/engine/Bind.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"

using PanelParts::PlayClick;
using PanelParts::SetText;

ZemraGame* PausePanel::Game() const { return game.Get(); }

void PausePanel::SetGame(ZemraGame* value) { game = value; }

void PausePanel::OnCreate() {
    // The panel pauses the game it is opened over.
    if (Engine::World* world = Engine::World::Current()) game = world->FindLive<ZemraGame>();
    // Hidden from the start, so the fade-in of OnEnable has something to reveal.
    fade.Hide(Owner());
}

void PausePanel::OnEnable() {
    Localize();
    fade.FadeIn();
}

void PausePanel::OnDisable() {
    fade.Hide();
}

// Runs each time the panel is enabled and again on a language change, so every caption must be set
// here.
void PausePanel::Localize() {
    Localization& texts = Services::Texts();
    SetText(headline, texts.Text("GamePaused"));
    SetText(instructionsText, texts.Text("Instructions"));
    SetText(endGameText, texts.Text("EndGame"));
    SetText(optionsText, texts.Text("Options"));
    SetText(restartText, texts.Text("Restart"));
    SetText(resumeText, texts.Text("Resume"));
}

void PausePanel::OnFrame() {
    // With a dialog or the options open, Escape must not close the pause panel from under them.
    if (!activePanel && Engine::Input::KeyPressed(Engine::Key::Escape)) CloseAction();
}

void PausePanel::OnNotification(Engine::Notification what) {
    if (what != Engine::Notification::LanguageChanged) return;
    Localize();
}

void PausePanel::CloseAction() {
    Owner().Destroy();
    GlobalData::SetGameIsRunning(true);
    // The options may have changed the hint and error-view limits and the
    // solving aids.
    if (ZemraGame* g = game.Get()) {
        g->InitTexts();
        g->ApplySolvingAids();
    }
}

Engine::Object* PausePanel::OpenBeside(const Engine::Template& prefab) {
    // An unset template opens nothing and leaves activePanel as it was.
    if (!prefab) return nullptr;
    Engine::Object& panel = prefab.Instantiate(Owner().Parent(), true);
    activePanel = panel;
    return &panel;
}

// Both questions share this path and differ only in the text key and the yes handler. If Replace
// yields no dialog, nothing is asked and neither handler runs.
void PausePanel::OpenDialog(const std::string& questionKey, void (PausePanel::*onYes)()) {
    if (InputDialog* dialog = InputDialog::Replace(inputDialogPrefab, Owner().Parent(), activePanel))
        dialog->Ask(questionKey, Engine::Bind(*this, onYes), Engine::Bind(*this, &PausePanel::EndGameCancel));
}

void PausePanel::EndGameAction() { OpenDialog("EndMessageWithSave", &PausePanel::EndGameYesSave); }

void PausePanel::RestartGameAction() { OpenDialog("RestartGameWarning", &PausePanel::RestartGameYes); }

void PausePanel::EndGameYesSave() {
    PlayClick();
    // A refused save keeps the player in the game, paused, with the reason
    // and a retry in the dialog's place.
    if (!SaveOutcome::Attempt([] { return PlayerData::CurrentGame.Save(); })) {
        // Yes runs this same method again, so a save that keeps failing can be retried any number
        // of times; cancel just removes the dialog.
        if (InputDialog* dialog = InputDialog::Replace(inputDialogPrefab, Owner().Parent(), activePanel))
            dialog->OfferRetry(SaveOutcome::Message(SaveOutcome::SaveLead),
                               Engine::Bind(*this, &PausePanel::EndGameYesSave),
                               Engine::Bind(*this, &PausePanel::EndGameCancel));
        // Leaves before the lines below, so the restart flag and the scene change only after a
        // successful save.
        return;
    }
    GlobalData::Resize = nullptr;
    GlobalData::RestartApp = true;
    Engine::SceneManager::Load(SceneName::MainMenu);
}

void PausePanel::RestartGameYes() {
    GlobalData::RestoreGame = false;
    const GameData& current = PlayerData::CurrentGame;
    // Size, seed and level are those of the current game, so the new one starts from the same
    // three values.
    PlayerData::InitNewGame(current.Size, current.Seed, current.Level);
    Engine::SceneManager::LoadInBackground(SceneName::Game);
}

// Serves as cancel for both questions and for the retry offer. It removes only the open sub-panel,
// so the game stays paused.
void PausePanel::EndGameCancel() {
    PlayClick();
    if (Engine::Object* panel = activePanel.Get()) panel->Destroy();
}

void PausePanel::OptionsAction() {
    PlayClick();
    OpenBeside(optionsPrefab);
}

void PausePanel::InstructionsAction() {
    PlayClick();
    OpenBeside(instructionsPrefab);
}
