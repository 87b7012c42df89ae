/*
 * Opens and closes the SDL_mixer device around one process-wide State, which also keeps the two
 * volume scales and the close listeners. Open brings up the SDL audio subsystem, the Ogg decoder
 * and the device in that order, and undoes the earlier steps when the device fails. Both ways of
 * closing run the listeners while the device still counts as open, because AudioClip's destructor
 * frees its data only then.
 */
#include "platform/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <vector>

#include "core/services/Services.h"
#include "platform/audio/QuietStderr.h"

namespace {
struct State {
    bool open = false;
    bool initedSubsystem = false;
    float sound = 1.0f;
    float music = 1.0f;
    std::vector<std::function<void()>> closeListeners;
};

State& state() {
    static State s;
    return s;
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

bool Audio::Open() {
    State& s = state();
    if (s.open) return true;
    // The libraries tried while a device is looked for may print to
    // standard error; the outcome is logged here, one line.
    std::string failure;
    std::string noOgg;
    {
        QuietStderr quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            failure = SDL_GetError();
        } else {
            s.initedSubsystem = true;
            // A missing Ogg decoder does not stop the opening; its message waits until standard
            // error is back.
            if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
                noOgg = Mix_GetError();
            }
            if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
                failure = Mix_GetError();
                Mix_Quit();
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
                s.initedSubsystem = false;
            }
        }
    }
    if (!noOgg.empty()) {
        Services::Logger().Error("Ogg Vorbis decoding unavailable: " + noOgg);
    }
    // True here only if the device opened as well, since a failed Mix_OpenAudio has cleared it.
    if (!s.initedSubsystem) {
        Services::Logger().Info("No audio device, the game runs silent: " + failure);
        return false;
    }
    Mix_AllocateChannels(Channels);
    s.open = true;
    return true;
}

namespace {
// Silences the open device and lets what holds sound data free it.
void StopEverything(State& s) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (const auto& listener : s.closeListeners) listener();
}
}  // namespace

void Audio::CloseAtExit() {
    State& s = state();
    if (!s.open) return;
    StopEverything(s);
    SDL_PauseAudio(1);
    s.open = false;
    // Cleared although the subsystem is still up, so that a later Close does nothing.
    s.initedSubsystem = false;
}

void Audio::Close() {
    State& s = state();
    if (s.open) {
        StopEverything(s);
        Mix_CloseAudio();
        Mix_Quit();
        s.open = false;
    }
    if (s.initedSubsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        s.initedSubsystem = false;
    }
}

bool Audio::IsOpen() { return state().open; }

void Audio::AddCloseListener(std::function<void()> listener) { state().closeListeners.push_back(std::move(listener)); }

float Audio::SoundVolume() { return state().sound; }
void Audio::SetSoundVolume(float volume) { state().sound = Clamp01(volume); }
float Audio::MusicVolume() { return state().music; }
void Audio::SetMusicVolume(float volume) { state().music = Clamp01(volume); }

void Audio::ResetVolumes() {
    state().sound = 1.0f;
    state().music = 1.0f;
}
