#pragma once

#include <memory>
#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

// A sound loaded from a file (WAV or Ogg Vorbis). Effects are decoded into
// memory for instant, overlapping playback, when first asked for (Loaded,
// Chunk: the first play), so that a screen's sounds cost its start nothing
// (decoding the game's five took a tenth of a windowed start); music is
// streamed from the file (one music stream plays at a time).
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
    // Holds sound data (false when silent). An effect not decoded yet is
    // decoded first.
    bool Loaded() const {
        DecodeEffect();
        return chunk != nullptr || music != nullptr;
    }

    Mix_Chunk* Chunk() const {
        DecodeEffect();
        return chunk;
    }
    Mix_Music* Music() const { return music; }

private:
    AudioClip(std::string path, Kind kind) : path(std::move(path)), kind(kind) {}
    static std::shared_ptr<AudioClip> Load(const std::string& path, Kind kind);
    // An effect is decoded once, while the device is open; a failure is
    // logged once per file.
    void DecodeEffect() const;
    void Free();

    std::string path;
    Kind kind;
    mutable Mix_Chunk* chunk = nullptr;
    Mix_Music* music = nullptr;
    // The effect was decoded (or failed to), or its data was freed with
    // the device: it is not decoded again (the cache holds a fresh clip).
    mutable bool decoded = false;
};
