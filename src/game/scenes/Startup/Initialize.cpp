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
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"

void Initialize::PrepareRun() {
    // Without the cipher keys nothing can be stored; the game still runs.
    auto keysMissing = [](const std::exception& e) {
        Services::Logger().Error(std::string("The player's data cannot be read or kept: ") + e.what());
    };
    try {
        GlobalData::IsFirstStart = !PlayerData::LoadPlayerData();
        PlayerData::PrepareStart();
        // The start's count is stored once the first frame is on the screen:
        // the store's flush to the disk would hold that frame back.
        Engine::Application::SetAfterFirstFrame([keysMissing] {
            try {
                PlayerData::SavePlayerData();
            } catch (const std::exception& e) {
                keysMissing(e);
            }
        });
    } catch (const std::exception& e) {
        keysMissing(e);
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
