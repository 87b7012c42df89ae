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
// limits for hints and error views, the language (LanguageSelector) and
// the reset of all game data after a confirmation. The player data is
// saved when the panel closes.
class Options : public Engine::Component {
public:
    Engine::Ref<Engine::Text> headlineText;
    Engine::Ref<Engine::Toggle> hintToggle;
    Engine::Ref<Engine::Text> hintToggleText;
    Engine::Ref<Engine::Toggle> errorToggle;
    Engine::Ref<Engine::Text> errorToggleText;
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
    void ResetGameData();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    Engine::Ref<Engine::Object> resetGameDialog;
    PanelFade fade;
};
