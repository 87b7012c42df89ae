/*
 * Carries the language setting to the shared texts and the current world, and the sound setting to
 * the player data and the global volumes.
 */
#include "game/AppSettings.h"

#include <string>

#include "core/data/PlayerData.h"
#include "core/services/Services.h"
#include "game/AudioManager.h"
#include "platform/audio/Audio.h"
#include "platform/engine/World.h"
#include "platform/services/SystemLocale.h"

void AppSettings::ApplyLanguage() {
    std::string language = PlayerData::PreferredLanguage;
    if (language != "English" && language != "German") language = SystemLocale::SystemLanguage();
    SetLanguage(language);
}

void AppSettings::SetLanguage(const std::string& language) {
    Localization& texts = Services::Texts();
    // An unchanged language ends here, so components are not told to rewrite their texts for
    // nothing.
    if (texts.CurrentLanguage() == language) return;
    texts.SetCurrentLanguage(language);
    if (Engine::World* world = Engine::World::Current()) world->Notify(Engine::Notification::LanguageChanged);
}

void AppSettings::ApplySound(bool enabled, bool save) {
    PlayerData::SoundEnabled = enabled;
    if (AudioManager* audio = AudioManager::Instance()) {
        if (enabled) {
            Audio::SetSoundVolume(1);
            Audio::SetMusicVolume(1);
        } else {
            Audio::SetMusicVolume(0);
            Audio::SetSoundVolume(0);
            // The music is stopped, not just muted: enabling sound later restores the volumes but
            // does not start it again.
            audio->StopMusic(AudioManager::BackgroundMusic);
        }
    }
    if (save) PlayerData::SavePlayerData();
}
