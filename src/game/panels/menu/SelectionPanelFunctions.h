#pragma once

#include <array>

#include "core/puzzle/BoardSize.h"
#include "platform/engine/CanvasGroup.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"

// The board size selection panel: six buttons "4x4" to "9x9", each with the
// player's progress "solved/levels" of its size. A size opens the scene
// "LevelSelection" for it. Fades in over half a second; the back key closes
// it.
class SelectionPanelFunctions : public Engine::Component {
public:
    Engine::Ref<Engine::Text> headline;
    // One per size, at its BoardSize::Index().
    std::array<Engine::Ref<Engine::Text>, BoardSize::Count> progressTexts;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;

    void Close();
    // Sets GlobalData::Size and loads "LevelSelection"; a size outside 4-9
    // is logged and changes nothing.
    void LoadLevelSelection(int size);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
};
