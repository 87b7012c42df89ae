#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Image.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

// The component on each cell of the level list: starts the cell's puzzle
// unless the cell is locked.
class LevelButton : public Engine::Component {
public:
    // Shown while the game scene loads; may be empty.
    Engine::Ref<Engine::Object> loadingScreen;
    Engine::Ref<Engine::Image> padLock;
    int seed = 0;
    int level = 0;

    // Nothing when the padlock shows; otherwise the click, the loading
    // screen, a new game of GlobalData::Size for seed and level, and the
    // scene "Game" loading in the background.
    void StartLevel();
};
