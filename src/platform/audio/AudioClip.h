#pragma once

#include <memory>
#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

// A sound loaded from a file (WAV or Ogg Vorbis). Effects are decoded into
// memory for instant, overlapping playback; music is streamed from the file
// (one music stream plays at a time).
//
// Clips are cached by path for the life of the process, so objects that are
// built again (a second audio manager) share them. Without an open device, or
// when the file cannot be read (logged once), a clip is empty and plays as
// silence.
class AudioClip {
public:
    enum class Kind { Effect, Music };

    static std::shared_ptr<AudioClip> LoadEffect(const std::string& path);
    static std::shared_ptr<AudioClip> LoadMusic(const std::string& path);
    // Frees every cached clip (done at Audio::Close before the device goes,
    // once a clip was loaded).
    static void ClearCache();

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Path() const { return path; }
    Kind GetKind() const { return kind; }
    bool IsMusic() const { return kind == Kind::Music; }
    // Holds sound data (false when silent).
    bool Loaded() const { return chunk != nullptr || music != nullptr; }

    Mix_Chunk* Chunk() const { return chunk; }
    Mix_Music* Music() const { return music; }

private:
    AudioClip(std::string path, Kind kind) : path(std::move(path)), kind(kind) {}
    static std::shared_ptr<AudioClip> Load(const std::string& path, Kind kind);
    void Free();

    std::string path;
    Kind kind;
    Mix_Chunk* chunk = nullptr;
    Mix_Music* music = nullptr;
};
