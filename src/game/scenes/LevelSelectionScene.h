#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"

// The scene "LevelSelection": a headline, the progress of GlobalData::Size
// and the buttons to start its first puzzle not solved yet and to go back
// to the main menu (the back key does the same).
class LevelSelectionScene : public Engine::Component {
public:
    static constexpr const char* Name = "LevelSelection";

    static void Register();
    static void Build();

    Engine::Ref<Engine::Text> headline;
    Engine::Ref<Engine::Text> progressText;

    void NextPuzzleAction();
    void BackAction();

protected:
    void OnStart() override;
    void OnFrame() override;
};
