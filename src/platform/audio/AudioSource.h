#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"

// A sound source on an object: one clip, a volume and a loop flag.
//
// Play() starts the clip as the source's own voice (restarting it), looping
// when Loop() is set, optionally fading in; PlayOneShot() plays the clip once
// more on top, so one-shots overlap each other and the voice. Music clips
// play on the mixer's single music stream: starting one music source stops
// another. Pause/UnPause/Stop work on the voice and the one-shots alike, and
// the source stops all its sound when it is destroyed.
//
// Without an audio device the source keeps its state (a looping voice counts
// as playing until stopped; one-shots end at once), so the game's logic runs
// the same, silently.
class AudioSource : public Engine::Component {
public:
    AudioSource() = default;
    explicit AudioSource(std::shared_ptr<AudioClip> clip, bool loop = false)
        : clip(std::move(clip)), loop(loop) {}

    const std::shared_ptr<AudioClip>& Clip() const { return clip; }
    void SetClip(std::shared_ptr<AudioClip> value);
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    float Volume() const { return volume; }
    // 0..1; applies at once to what is playing.
    void SetVolume(float value);

    void Play(double fadeInSeconds = 0);
    void PlayOneShot(float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();
    // The voice is playing (started and not paused or stopped).
    bool IsPlaying() const;
    bool IsPaused() const { return paused; }

protected:
    void OnDestroy() override;

private:
    struct Voice {
        int channel;
        float scale;
    };
    bool OwnsChannel(int channel) const;
    bool OwnsMusic() const;
    void ApplyVolume();

    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    float volume = 1.0f;
    bool started = false;  // Play() was called and Stop() not since
    bool paused = false;
    int mainChannel = -1;
    std::vector<Voice> oneShots;
};
