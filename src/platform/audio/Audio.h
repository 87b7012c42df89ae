#pragma once

#include <functional>
#include <string>

// The audio device (SDL2_mixer) and the two global volume scales.
//
// Open() is called once by the application. A device that cannot be opened
// is not an error: a log line says so and the game runs silent — clips load
// as empty, sources keep their play state without producing sound.
//
// The global sound volume and music volume (0..1) are plain settings that
// the players read when they start a sound or music (AudioManager); they are
// not applied to the mix by themselves.
class Audio {
public:
    // Opens the device (44.1 kHz stereo); true when sound can be heard.
    // Opening an open device does nothing.
    static bool Open();
    // Stops every sound, runs the close listeners (the clip cache frees
    // the loaded clips there) and closes the device.
    static void Close();
    // Close at the end of the process: the same, but the silenced, paused
    // device is left to the process's exit. Closing an SDL device waits two
    // buffers (46 ms) for a drain with nothing left to play; the exit
    // releases the device at once. The application then quits SDL without
    // its audio (Application::ReleaseSdl).
    static void CloseAtExit();
    static bool IsOpen();
    // Runs listener at every Close of an open device, after every sound
    // stopped and before the device goes, in the order added: what holds
    // sound data frees it there (the clip cache does).
    static void AddCloseListener(std::function<void()> listener);

    static float SoundVolume();
    static void SetSoundVolume(float volume);  // clamped to 0..1
    static float MusicVolume();
    static void SetMusicVolume(float volume);  // clamped to 0..1

    // Mixer channels for one-shot and looping effects.
    static constexpr int Channels = 32;

    // Volumes back to 1 (for tests; the device stays as it is).
    static void ResetVolumes();
};
