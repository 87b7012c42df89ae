#include "game/scenes/Startup/Initialize.h"

#include <exception>
#include <string>

#include "core/data/GlobalData.h"
#include "core/data/PlayerData.h"
#include "core/data/SolvingAids.h"
#include "core/services/SceneName.h"
#include "core/services/Services.h"
#include "game/AppSettings.h"
#include "game/panels/ads/AdTemplates.h"
#include "platform/engine/SceneManager.h"

void Initialize::PrepareRun() {
    try {
        GlobalData::IsFirstStart = !PlayerData::LoadPlayerData();
        PlayerData::Initialize();
    } catch (const std::exception& e) {
        // Without the cipher keys nothing can be stored; the game still runs.
        Services::Logger().Error(std::string("The player's data cannot be read or kept: ") + e.what());
    }
    // The aids have a value of their own: whatever it holds, the profile is
    // read as it is.
    SolvingAids::Load();
    AppSettings::ApplyLanguage();
    // The engine's tweens run with their defaults and need no set-up.
}

void Initialize::OnStart() {
    PrepareRun();
    // The advertising SDK starts without being waited for.
    AdTemplates::StartAdvertising();
    Engine::SceneManager::Load(SceneName::MainMenu);
}
