/*
 * Turns a press on a level cell into a new game, setting the shared game state before the Game
 * scene begins to load in the background.
 */
#include "game/scenes/LevelSelection/LevelButton.h"

#include "core/data/GlobalData.h"
#include "core/data/PlayerData.h"
#include "core/services/SceneName.h"
#include "game/panels/parts/PanelParts.h"
#include "platform/engine/SceneManager.h"

void LevelButton::StartLevel() {
    // The padlock's visibility, set by LevelGridAdapter::FillCell, is the lock state itself; a
    // cell without a padlock counts as open.
    if (padLock && padLock->Owner().Shown()) return;
    PanelParts::PlayClick();
    if (loadingScreen) loadingScreen->SetShown(true);
    // A chosen level is a new game, never the saved one.
    GlobalData::RestoreGame = false;
    GlobalData::SetLevelShown(true);
    PlayerData::InitNewGame(GlobalData::Size, seed, level);
    Engine::SceneManager::LoadInBackground(SceneName::Game);
}
