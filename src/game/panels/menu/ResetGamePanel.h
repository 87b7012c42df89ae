#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/engine/Text.h"

// The confirmation inside the options panel before all game data is reset.
class ResetGamePanel : public Engine::Component {
public:
    Engine::Ref<Engine::Text> headlineText;
    Engine::Ref<Engine::Text> questionText;
    // The dialog telling of a reset the store refused, opened beside the
    // panel.
    Engine::Template inputDialogPrefab;

    // Closes the panel (and the dialog of a refused reset).
    void DestroyPanel();
    // Clears progress and statistics, deletes the saved game and returns
    // to the main menu; when the store refuses it, nothing changes and the
    // dialog offers a retry.
    void Reset();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    Engine::Ref<Engine::Object> failureDialog;
};
