#pragma once

#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/engine/Text.h"

// The panel opened by the main menu's Play: continue the saved puzzle (only
// when there is one) or start a new one through the size selection panel,
// after a warning when that replaces the saved puzzle, or go back. It grows from
// nothing to full size in a quarter second; the back key with nothing open
// from it closes it.
class StartGamePanel : public Engine::Component {
public:
    Engine::Template inputDialogPrefab;
    Engine::Template modeSelectionPanelPrefab;
    Engine::Ref<Engine::RectTransform> cardTransform;
    Engine::Ref<Engine::Text> welcomeText;
    Engine::Ref<Engine::Text> startNewButtonText;
    Engine::Ref<Engine::Text> continueButtonText;
    Engine::Ref<Engine::RectTransform> startNewButtonTransform;
    Engine::Ref<Engine::Button> continueButton;
    Engine::Ref<Engine::Object> loadingPanel;

    // The dialog or size panel opened from here, or nullptr.
    Engine::Object* ActivePanel() const { return activePanel.Get(); }
    bool SaveGameExists() const { return saveGameExists; }

    void StartNewPuzzle();
    void StartModeSelectionPanel();
    // Continues the saved puzzle in the scene "Game"; a save that cannot be
    // loaded goes the way of StartNewPuzzleRegardless.
    void ContinueAction();
    // Deletes the saved puzzle and opens the size selection panel.
    void StartNewPuzzleRegardless();
    void CloseInputDialog();
    // The Back button: closes the panel with a click.
    void Close();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void CloseActivePanel();

    Engine::Ref<Engine::Object> activePanel;
    bool saveGameExists = false;
};
