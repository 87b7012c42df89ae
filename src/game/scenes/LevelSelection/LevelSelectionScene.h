#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

// The scene "LevelSelection": builds the level list screen (LevelSelection)
// for GlobalData::Size.
class LevelSelectionScene {
public:
    static void Register();
    static void Build();
    // The template of one level cell: a rounded plate with a LevelButton
    // that shows loadingScreen (may be empty) when it starts a level, its
    // "Views" holding "LevelText", "LockedText", "Padlock" and "Checkmark".
    static Engine::Template CellTemplate(const Engine::Ref<Engine::Object>& loadingScreen);
};
