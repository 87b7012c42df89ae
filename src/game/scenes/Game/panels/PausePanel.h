#pragma once

#include <string>

#include "game/panels/parts/PanelFade.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/engine/Text.h"

class ZemraGame;

// The panel laid over the board while the game is paused: resume, end the
// game with save, restart the puzzle, or open the options or the
// instructions. The dialog, options and instructions it opens go under its
// own parent, beside it, and count as its active panel until they are
// destroyed.
class PausePanel : public Engine::Component {
public:
    Engine::Template optionsPrefab;
    Engine::Template inputDialogPrefab;
    Engine::Template instructionsPrefab;
    Engine::Ref<Engine::Text> headline;
    Engine::Ref<Engine::Text> instructionsText;
    Engine::Ref<Engine::Text> endGameText;
    Engine::Ref<Engine::Text> optionsText;
    Engine::Ref<Engine::Text> restartText;
    // The caption of the resume button.
    Engine::Ref<Engine::Text> resumeText;

    // The game the panel pauses: the live one when the panel is made.
    ZemraGame* Game() const;
    void SetGame(ZemraGame* value);
    // The sub-panel open from here, or nullptr.
    Engine::Object* ActivePanel() const { return activePanel.Get(); }

    void Localize();
    void CloseAction();
    void EndGameAction();
    void RestartGameAction();
    void OptionsAction();
    void InstructionsAction();
    void RestartGameYes();
    // Saves the game and returns to the main menu; a save the store refuses
    // keeps the game paused and offers a retry.
    void EndGameYesSave();
    void EndGameCancel();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    // A language chosen in the options opened from here relabels the panel
    // while the options are still open (the game behind it relabels
    // itself).
    void OnNotification(Engine::Notification what) override;

private:
    Engine::Object* OpenBeside(const Engine::Template& prefab);
    // The yes/cancel dialog asking the question of questionKey; yes runs
    // onYes, cancel EndGameCancel.
    void OpenDialog(const std::string& questionKey, void (PausePanel::*onYes)());

    Engine::Ref<ZemraGame> game;
    Engine::Ref<Engine::Object> activePanel;
    PanelFade fade;
};
