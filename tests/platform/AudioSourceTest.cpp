/*
 * Runs clips and sources against SDL's dummy audio driver and checks both what a source reports
 * and what SDL_mixer counts. The fixture selects the driver and a fresh log but leaves the device
 * closed, so a test that needs sound opens it first, then declares a world, loads clips and
 * attaches sources to objects. The world is local to the test body, so it is gone before TearDown
 * closes the device.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/services/MemoryLog.h"
#include "core/services/Services.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/AudioTestEnvironment.h"

namespace {

std::string Sound(const char* name) { return std::string(ZEMRA_SOURCE_DIR) + "/assets/sounds/" + name + ".ogg"; }

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override { env.Start(); }
    void TearDown() override { env.Stop(); }

    // Object::Create is given no world, so a test must have its Engine::World alive before calling
    // this.
    AudioSource& MakeSource(std::shared_ptr<AudioClip> clip, bool loop) {
        return Engine::Object::Create("source").Add<AudioSource>(std::move(clip), loop);
    }

    AudioTestEnvironment env;
    // A reference to the environment's own pointer, so the tests read the same log that Start
    // hands to Services.
    std::shared_ptr<MemoryLog>& log = env.log;
};

TEST_F(AudioSourceTest, OpensTheDummyDeviceAndLoadsEveryGeneratedSound) {
    // A failed open explains itself in the info lines, not the errors, hence the last info line as
    // the failure message.
    ASSERT_TRUE(Audio::Open()) << (log->infos.empty() ? "" : log->infos.back());
    EXPECT_TRUE(Audio::Open());  // a second open changes nothing
    for (const char* name : {"SFX_gui_click", "SFX_key", "SFX_selection", "SFX_start", "SFX_success"}) {
        EXPECT_TRUE(AudioClip::LoadEffect(Sound(name))->Loaded()) << name;
    }
    EXPECT_TRUE(AudioClip::LoadMusic(Sound("Music_background"))->Loaded());
    EXPECT_TRUE(log->errors.empty());
}

// The clips' data lives in the device: closing it empties the held clips and
// the cache, and the next open loads them again.
TEST_F(AudioSourceTest, ClosingTheDeviceFreesTheCachedClips) {
    ASSERT_TRUE(Audio::Open());
    const auto effect = AudioClip::LoadEffect(Sound("SFX_key"));
    const auto music = AudioClip::LoadMusic(Sound("Music_background"));
    ASSERT_TRUE(effect->Loaded() && music->Loaded());
    Audio::Close();
    EXPECT_FALSE(effect->Loaded());
    EXPECT_FALSE(music->Loaded());
    ASSERT_TRUE(Audio::Open());
    const auto again = AudioClip::LoadEffect(Sound("SFX_key"));
    // The old clip is still held here, so its address cannot be reused and unequal pointers prove
    // that a new clip was made.
    EXPECT_NE(again, effect);
    EXPECT_TRUE(again->Loaded());
}

TEST_F(AudioSourceTest, MissingFileIsLoggedOnceAndPlaysSilently) {
    ASSERT_TRUE(Audio::Open());
    Engine::World world;
    auto clip = AudioClip::LoadEffect("/nonexistent/sound.ogg");
    // The second request for the same missing path must add no error, which the count of one below
    // checks.
    AudioClip::LoadEffect("/nonexistent/sound.ogg");
    EXPECT_FALSE(clip->Loaded());
    ASSERT_EQ(log->errors.size(), 1u);
    EXPECT_NE(log->errors[0].find("/nonexistent/sound.ogg"), std::string::npos);
    AudioSource& source = MakeSource(clip, false);
    source.PlayOneShot();
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, DeviceThatCannotOpenMeansSilenceNotFailure) {
    // Replaces the dummy driver chosen in SetUp; the next test's SetUp overwrites it again.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(Audio::Open());
    EXPECT_FALSE(Audio::IsOpen());
    ASSERT_EQ(log->infos.size(), 1u);
    EXPECT_NE(log->infos[0].find("silent"), std::string::npos);

    Engine::World world;
    AudioSource& music = MakeSource(AudioClip::LoadMusic(Sound("Music_background")), true);
    AudioSource& effect = MakeSource(AudioClip::LoadEffect(Sound("SFX_key")), false);
    // Unlike the loop below, a one-shot leaves no playing state behind.
    effect.PlayOneShot(0.5f);
    EXPECT_FALSE(effect.IsPlaying());
    // A loop keeps its state, so the game's logic runs as with sound.
    music.Play(2.0);
    EXPECT_TRUE(music.IsPlaying());
    music.Pause();
    EXPECT_FALSE(music.IsPlaying());
    music.UnPause();
    EXPECT_TRUE(music.IsPlaying());
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(AudioSourceTest, LoopsPauseResumeAndStopOnTheDevice) {
    ASSERT_TRUE(Audio::Open());
    Engine::World world;
    struct Case {
        const char* name;
        bool music;
    };
    // Effects play on mixer channels and music on its own stream, so the same sequence runs once
    // for each path.
    for (const Case& c : {Case{"SFX_selection", false}, Case{"Music_background", true}}) {
        auto clip = c.music ? AudioClip::LoadMusic(Sound(c.name)) : AudioClip::LoadEffect(Sound(c.name));
        AudioSource& source = MakeSource(clip, true);
        EXPECT_FALSE(source.IsPlaying()) << c.name;
        source.Pause();  // pausing what never played starts nothing
        source.UnPause();
        EXPECT_FALSE(source.IsPlaying()) << c.name;

        source.Play(c.music ? 2.0 : 0.0);
        EXPECT_TRUE(source.IsPlaying()) << c.name;
        source.Pause();
        EXPECT_FALSE(source.IsPlaying()) << c.name;
        // IsPlaying is false for a paused source too; IsPaused tells the two apart.
        EXPECT_TRUE(source.IsPaused()) << c.name;
        source.UnPause();
        EXPECT_TRUE(source.IsPlaying()) << c.name;
        source.Stop();
        EXPECT_FALSE(source.IsPlaying()) << c.name;
    }
    // SDL_mixer counts paused channels as playing, so zero means that Stop really halted them.
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(AudioSourceTest, VolumeReachesTheMixerAndOneShotsOverlap) {
    ASSERT_TRUE(Audio::Open());
    Engine::World world;
    AudioSource& music = MakeSource(AudioClip::LoadMusic(Sound("Music_background")), true);
    // Set before Play, so the volume must be applied when the music starts; the later change to 1
    // must reach music already playing.
    music.SetVolume(0);
    music.Play();
    // Passing -1 only queries the volume and leaves it as it is.
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    music.SetVolume(1);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
    music.SetVolume(3);  // clamped
    EXPECT_FLOAT_EQ(music.Volume(), 1.0f);

    AudioSource& tick = MakeSource(AudioClip::LoadEffect(Sound("SFX_success")), false);
    tick.PlayOneShot(0.5f);
    tick.PlayOneShot(0.5f);
    // Each one-shot takes a channel of its own, and the single Stop below must silence both.
    EXPECT_EQ(Mix_Playing(-1), 2);
    tick.Stop();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(AudioSourceTest, DestroyedSourceFallsSilent) {
    ASSERT_TRUE(Audio::Open());
    Engine::World world;
    AudioSource& loop = MakeSource(AudioClip::LoadEffect(Sound("SFX_start")), true);
    loop.Play();
    EXPECT_EQ(Mix_Playing(-1), 1);
    loop.Owner().Destroy();
    // Destruction waits for the end of the frame, so the channel is checked only after a step.
    world.Step(0.02);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(AudioSourceTest, GlobalVolumesAreClamped) {
    // No device is open here, so clamping works without one: -0.5 becomes 0 and 7 becomes 1.
    // TearDown resets both volumes, which keeps the muted sound out of later tests.
    Audio::SetSoundVolume(-0.5f);
    Audio::SetMusicVolume(7.0f);
    EXPECT_FLOAT_EQ(Audio::SoundVolume(), 0.0f);
    EXPECT_FLOAT_EQ(Audio::MusicVolume(), 1.0f);
}

}  // namespace
