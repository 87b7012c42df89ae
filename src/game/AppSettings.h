#pragma once

#include <string>

// The interface language and the sound setting, applied the same way by
// start-up, the main menu, the options panel and the game scene.
class AppSettings {
public:
    // Makes language the texts' current language. A change is told to the
    // current world's components (Engine::Notification::LanguageChanged),
    // which write their texts anew at once.
    static void SetLanguage(const std::string& language);
    // The language of PlayerData::PreferredLanguage when it is "English" or
    // "German"; else (also for "Null") German when the system language is
    // German and English otherwise. Set by SetLanguage.
    static void ApplyLanguage();
    // PlayerData::SoundEnabled = enabled. With an audio manager: both global
    // volumes 1 when enabled, else both 0 and the background music stopped.
    // Saves the player data when save is true.
    static void ApplySound(bool enabled, bool save);
};
