#pragma once

#include <array>
#include <map>
#include <set>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

// The one sound player of the game. It lives on an object whose child "SFX"
// holds one AudioSource object per effect and whose child "Music" holds one
// per music piece; each source is registered under its object's name. The
// first audio manager created becomes the process-wide Instance() and
// survives scene loads; one created later (each scene brings its own) is
// destroyed, so every screen reaches the same player.
//
// The sound and music volumes applied are the global ones of Audio, read when
// a sound or music starts (the menus set them to 0 or 1 from the player's
// sound setting).
class AudioManager : public Engine::Component {
public:
    static constexpr const char* GuiClick = "SFX_gui_click";
    static constexpr const char* Key = "SFX_key";
    static constexpr const char* Selection = "SFX_selection";
    static constexpr const char* Start = "SFX_start";
    static constexpr const char* Success = "SFX_success";
    static constexpr const char* BackgroundMusic = "Music_background";
    static constexpr std::array<const char*, 5> EffectNames{GuiClick, Key, Selection, Start, Success};
    static constexpr std::array<const char*, 1> MusicNames{BackgroundMusic};

    // Seconds over which PlayMusic fades the music in.
    static constexpr double MusicFadeInSeconds = 2.0;

    // The registered instance, or nullptr (none yet, or destroyed).
    static AudioManager* Instance();

    // Builds the audio manager object with its sources: "SFX" with the five
    // effects and "Music" with the background music, clips from
    // <assets>/sounds/<name>.ogg. Every scene calls this once.
    static Engine::Object& CreateObject(Engine::Object* parent = nullptr);

    // Plays the effect once, over anything already playing, at the global
    // sound volume.
    void PlaySound(const std::string& clip);
    // Starts the effect as a loop at the global sound volume, no fade.
    void PlayLoopingSound(const std::string& clip);
    void StopLoopingSound(const std::string& clip);
    // Starts the music looping at the global music volume, fading in over
    // two seconds; it stops when the scene changes. Unknown names do nothing.
    void PlayMusic(const std::string& clip);
    void PlayMusicIfNotPlaying(const std::string& clip);
    // Stops the music at once; unknown or silent names do nothing.
    void StopMusic(const std::string& clip);
    void PauseAll();
    void ResumeAll();
    // Every music source that is playing takes the global music volume.
    void UpdateMusic();

    const std::map<std::string, Engine::Ref<AudioSource>>& SoundAudioSources() const { return soundAudioSources; }
    const std::map<std::string, Engine::Ref<AudioSource>>& MusicAudioSources() const { return musicAudioSources; }

    // Called when the scene that was current while music started is left.
    void SceneLeft();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    AudioSource* Effect(const std::string& clip, const char* operation) const;
    AudioSource* MusicSource(const std::string& clip) const;
    void WatchScene();

    std::map<std::string, Engine::Ref<AudioSource>> soundAudioSources;
    std::map<std::string, Engine::Ref<AudioSource>> musicAudioSources;
    // Music started by PlayMusic, stopped at the next scene change.
    std::set<std::string> sceneMusic;
    // An object of the current scene whose destruction tells of a scene change.
    Engine::Ref<Engine::Object> sceneWatch;
};
