#include "platform/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <set>

#include "core/services/Services.h"
#include "platform/audio/Audio.h"

namespace {
std::map<std::string, std::shared_ptr<AudioClip>>& cache() {
    static std::map<std::string, std::shared_ptr<AudioClip>> clips;
    return clips;
}

// Files that failed to load, so each is reported once.
std::set<std::string>& reported() {
    static std::set<std::string> paths;
    return paths;
}

void ReportFailure(const std::string& path) {
    if (reported().insert(path).second) {
        Services::Logger().Error("Cannot load the sound " + path + ": " + Mix_GetError());
    }
}

// The cache is cleared before the device its clips' data lives in closes;
// the device is told so once, at the first load.
void ClearCacheAtClose() {
    static const bool listening = (Audio::AddCloseListener(&AudioClip::ClearCache), true);
    (void)listening;
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::LoadEffect(const std::string& path) { return Load(path, Kind::Effect); }

std::shared_ptr<AudioClip> AudioClip::LoadMusic(const std::string& path) { return Load(path, Kind::Music); }

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path, Kind kind) {
    ClearCacheAtClose();
    const std::string cacheKey = (kind == Kind::Music ? "music:" : "effect:") + path;
    auto& clips = cache();
    std::shared_ptr<AudioClip>& clip = clips[cacheKey];
    if (!clip) clip = std::shared_ptr<AudioClip>(new AudioClip(path, kind));
    if (kind == Kind::Music && !clip->music && Audio::IsOpen()) {
        clip->music = Mix_LoadMUS(path.c_str());
        if (!clip->music) ReportFailure(path);
    }
    return clip;
}

void AudioClip::DecodeEffect() const {
    if (kind != Kind::Effect || decoded || !Audio::IsOpen()) return;
    decoded = true;
    chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) ReportFailure(path);
}

void AudioClip::ClearCache() {
    for (auto& [key, clip] : cache()) clip->Free();
    cache().clear();
    reported().clear();
}

void AudioClip::Free() {
    decoded = true;
    if (chunk) Mix_FreeChunk(chunk);
    if (music) Mix_FreeMusic(music);
    chunk = nullptr;
    music = nullptr;
}

AudioClip::~AudioClip() {
    // Only free while the device is open: after Audio::Close the data is gone,
    // and after SDL_Quit (a process ending without Audio::Close) the mixer is.
    if (Audio::IsOpen() && SDL_WasInit(SDL_INIT_AUDIO) != 0) Free();
}
