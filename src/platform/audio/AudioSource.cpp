/*
 * Plays a source's clip through SDL_mixer and tracks which sounds belong to which source. Mixer
 * channels and the music stream are shared and reused, so a static array and a static pointer
 * record the last source to start a sound on each. Play and PlayOneShot write these claims; Stop,
 * Pause, UnPause and ApplyVolume check them, so that a source leaves alone a channel that has
 * passed to another. The started, paused and loop flags are kept apart from the mixer and still
 * answer when no device is open.
 */
#include "platform/audio/AudioSource.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/audio/Audio.h"

namespace {
// Which source last started a sound on each mixer channel, and the music
// stream. Only the main thread touches these.
std::array<const AudioSource*, Audio::Channels>& channelOwners() {
    static std::array<const AudioSource*, Audio::Channels> owners{};
    return owners;
}

const AudioSource*& musicOwner() {
    static const AudioSource* owner = nullptr;
    return owner;
}

// Maps 0..1 to the mixer's integer range, where MIX_MAX_VOLUME is 128: 0.5 gives 64, and 1.7 is
// clamped to 128.
int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

bool ValidChannel(int channel) { return channel >= 0 && channel < Audio::Channels; }
}  // namespace

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
    // Stopping comes before the swap, while the old clip is still held and its sound can be
    // halted.
    Stop();
    clip = std::move(value);
}

bool AudioSource::OwnsChannel(int channel) const {
    // The range check must come first, because mainChannel is -1 when there is no voice and would
    // index outside the array. A claim outlives its sound, hence the Mix_Playing test; that also
    // counts paused channels, which lets UnPause find them.
    return ValidChannel(channel) && channelOwners()[static_cast<std::size_t>(channel)] == this &&
           Mix_Playing(channel) != 0;
}

bool AudioSource::OwnsMusic() const { return musicOwner() == this && Mix_PlayingMusic() != 0; }

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    if (!Audio::IsOpen()) return;
    if (OwnsMusic()) Mix_VolumeMusic(MixVolume(volume));
    if (OwnsChannel(mainChannel)) Mix_Volume(mainChannel, MixVolume(volume));
    for (const Voice& v : oneShots) {
        if (OwnsChannel(v.channel)) Mix_Volume(v.channel, MixVolume(volume * v.scale));
    }
}

void AudioSource::Play(double fadeInSeconds) {
    // Restart: the voice stops first (one-shots keep going).
    if (Audio::IsOpen()) {
        if (OwnsChannel(mainChannel)) Mix_HaltChannel(mainChannel);
        if (clip && clip->IsMusic() && OwnsMusic()) Mix_HaltMusic();
    }
    mainChannel = -1;
    // Set before the silent return below, so that IsPlaying can report a looping source without a
    // device.
    started = true;
    paused = false;
    if (!Audio::IsOpen() || !clip || !clip->Loaded()) return;

    const int loops = loop ? -1 : 0;
    // Seconds become whole milliseconds: 1.5 gives 1500, while 0.0004 rounds to 0 and takes the
    // plain start without a fade.
    const int fadeMs = fadeInSeconds > 0 ? static_cast<int>(std::lround(fadeInSeconds * 1000)) : 0;
    if (clip->IsMusic()) {
        Mix_VolumeMusic(MixVolume(volume));
        int rc = fadeMs > 0 ? Mix_FadeInMusic(clip->Music(), loops, fadeMs) : Mix_PlayMusic(clip->Music(), loops);
        if (rc == 0) {
            // Taking the claim also makes OwnsMusic false for the source that played before.
            musicOwner() = this;
            Mix_VolumeMusic(MixVolume(volume));
        }
        return;
    }
    int channel = fadeMs > 0 ? Mix_FadeInChannel(-1, clip->Chunk(), loops, fadeMs)
                             : Mix_PlayChannel(-1, clip->Chunk(), loops);
    if (ValidChannel(channel)) {
        channelOwners()[static_cast<std::size_t>(channel)] = this;
        Mix_Volume(channel, MixVolume(volume));
        mainChannel = channel;
    }
}

void AudioSource::PlayOneShot(float volumeScale) {
    if (!Audio::IsOpen() || !clip || !clip->Loaded()) return;
    if (clip->IsMusic()) {
        // A streamed clip has one voice; a one-shot of it just plays it once.
        if (Mix_PlayMusic(clip->Music(), 0) == 0) {
            musicOwner() = this;
            Mix_VolumeMusic(MixVolume(volume * volumeScale));
        }
        return;
    }
    int channel = Mix_PlayChannel(-1, clip->Chunk(), 0);
    if (!ValidChannel(channel)) return;  // every channel busy: this one is skipped
    channelOwners()[static_cast<std::size_t>(channel)] = this;
    Mix_Volume(channel, MixVolume(volume * volumeScale));
    // Forget one-shots that ended, so the list stays short.
    std::erase_if(oneShots, [this](const Voice& v) { return !OwnsChannel(v.channel); });
    oneShots.push_back({channel, std::clamp(volumeScale, 0.0f, 1.0f)});
}

void AudioSource::Stop() {
    if (Audio::IsOpen()) {
        if (OwnsChannel(mainChannel)) Mix_HaltChannel(mainChannel);
        for (const Voice& v : oneShots) {
            if (OwnsChannel(v.channel)) Mix_HaltChannel(v.channel);
        }
        if (OwnsMusic()) Mix_HaltMusic();
    }
    // Dropped even when the music has ended or the device is closed, cases in which OwnsMusic is
    // already false.
    if (musicOwner() == this) musicOwner() = nullptr;
    oneShots.clear();
    mainChannel = -1;
    started = false;
    paused = false;
}

void AudioSource::Pause() {
    if (Audio::IsOpen()) {
        if (OwnsChannel(mainChannel)) Mix_Pause(mainChannel);
        for (const Voice& v : oneShots) {
            if (OwnsChannel(v.channel)) Mix_Pause(v.channel);
        }
        if (OwnsMusic()) Mix_PauseMusic();
    }
    paused = true;
}

void AudioSource::UnPause() {
    if (!paused) return;
    // The flag changes before the device check, so pausing and resuming also work silently.
    paused = false;
    if (!Audio::IsOpen()) return;
    if (OwnsChannel(mainChannel)) Mix_Resume(mainChannel);
    for (const Voice& v : oneShots) {
        if (OwnsChannel(v.channel)) Mix_Resume(v.channel);
    }
    if (OwnsMusic()) Mix_ResumeMusic();
}

bool AudioSource::IsPlaying() const {
    if (!started || paused) return false;
    // With no sound to ask about, a looping voice counts as playing and a single play as already
    // over.
    if (!Audio::IsOpen() || !clip || !clip->Loaded()) return loop;
    if (clip->IsMusic()) return OwnsMusic();
    return OwnsChannel(mainChannel);
}

void AudioSource::OnDestroy() {
    Stop();
    // Stop leaves the channel claims in place. They must go here, or a new source built at the
    // same address would appear to own these channels.
    for (const AudioSource*& owner : channelOwners()) {
        if (owner == this) owner = nullptr;
    }
}
