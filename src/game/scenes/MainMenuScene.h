#pragma once

#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

// The scene "MainMenu": the title and the buttons to continue the saved
// puzzle (shown only when there is one), to start a new puzzle of
// GlobalData::Size and to open the options. The back key with no panel
// open saves the player data and quits.
class MainMenuScene : public Engine::Component {
public:
    static constexpr const char* Name = "MainMenu";

    static void Register();
    static void Build();

    Engine::Template optionsPanelPrefab;
    Engine::Template inputDialogPrefab;
    Engine::Ref<Engine::Object> screenCanvas;
    Engine::Ref<Engine::Button> continueButton;

    // The panel open from the menu, or nullptr.
    Engine::Object* ActivePanel() const { return activePanel.Get(); }

    // Loads the saved game into PlayerData::CurrentGame and opens it; a
    // save that cannot be loaded is deleted and a new puzzle starts.
    void ContinueAction();
    // With a saved game, asks first whether to replace it.
    void NewPuzzleAction();
    void OptionsButtonAction();

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void StartNewPuzzleRegardless();

    Engine::Ref<Engine::Object> activePanel;
};
