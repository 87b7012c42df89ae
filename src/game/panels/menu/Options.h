#pragma once

#include "game/panels/parts/PanelFade.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/engine/Text.h"
#include "platform/engine/Toggle.h"

// The options panel, opened from the main menu and from the pause panel:
// limits for hints and error views, the solving aids (SolvingAids), the
// language (LanguageSelector) and the reset of all game data after a
// confirmation. The player data is saved when the panel closes; the aids
// are saved at each switch.
class Options : public Engine::Component {
public:
    Engine::Ref<Engine::Text> headlineText;
    Engine::Ref<Engine::Toggle> hintToggle;
    Engine::Ref<Engine::Text> hintToggleText;
    Engine::Ref<Engine::Toggle> errorToggle;
    Engine::Ref<Engine::Text> errorToggleText;
    Engine::Ref<Engine::Toggle> padBesideBoardToggle;
    Engine::Ref<Engine::Text> padBesideBoardToggleText;
    Engine::Ref<Engine::Toggle> duplicateMarksToggle;
    Engine::Ref<Engine::Text> duplicateMarksToggleText;
    Engine::Ref<Engine::Toggle> removeNotesToggle;
    Engine::Ref<Engine::Text> removeNotesToggleText;
    Engine::Ref<Engine::Toggle> highlightUnitsToggle;
    Engine::Ref<Engine::Text> highlightUnitsToggleText;
    Engine::Ref<Engine::Button> resetGameData;
    Engine::Ref<Engine::Text> resetGameDataText;
    Engine::Template resetGameDialogPrefab;

    // The open reset confirmation, or nullptr.
    Engine::Object* ResetGameDialog() const { return resetGameDialog.Get(); }

    // The panel's texts, and the captions of its buttons.
    void Localize();
    void Close();
    // valueChanged: the player worked the toggle (plays the click).
    void HintToggle(bool valueChanged);
    void ErrorToggle(bool valueChanged);
    // The solving aids: each takes its toggle's state and saves the aids.
    void PadBesideBoardToggle(bool valueChanged);
    void DuplicateMarksToggle(bool valueChanged);
    void RemoveNotesToggle(bool valueChanged);
    void HighlightUnitsToggle(bool valueChanged);
    void ResetGameData();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    // One aid's toggle worked: the click, the aid set to the toggle's state
    // and the aids saved (a failed save is logged by SolvingAids::Save).
    static void AidToggle(bool valueChanged, const Engine::Ref<Engine::Toggle>& toggle, void (*set)(bool));

    Engine::Ref<Engine::Object> resetGameDialog;
    PanelFade fade;
};
