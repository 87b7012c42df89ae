#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"

// The confirmation inside the options panel before all game data is reset.
class ResetGamePanel : public Engine::Component {
public:
    Engine::Ref<Engine::Text> headlineText;
    Engine::Ref<Engine::Text> questionText;

    void DestroyPanel();
    // Clears progress and statistics, deletes the saved game and returns
    // to the main menu.
    void Reset();

protected:
    void OnCreate() override;
    void OnFrame() override;
};
