/*
 * Drives AudioManager through scene loads, once with an audio device open and once without. The
 * fixture registers two scenes that both create a manager, loads the first and steps the world so
 * that it starts; the tests then reach the surviving manager through Instance(). Expectations on
 * clips and on SDL_mixer's own state depend on Audio::IsOpen(), while source state such as
 * IsPlaying() must be the same in both runs. Errors are read back from the environment's memory
 * log.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "core/services/MemoryLog.h"
#include "core/services/Services.h"
#include "game/AudioManager.h"
#include "platform/audio/Audio.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/AudioTestEnvironment.h"

namespace {

// Two scenes that each bring their own audio manager, as every scene does.
class AudioManagerTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        env.Start();
        if (GetParam()) {
            // A failed ASSERT here leaves SetUp early and skips the test body, but TearDown still
            // runs, so it has to cope with a null world.
            ASSERT_TRUE(Audio::Open());
        }
        Engine::SceneManager::Reset();
        for (const char* name : {"MainMenu", "Game"}) {
            Engine::SceneManager::Register(name, [] { AudioManager::CreateObject(); });
        }
        world = std::make_unique<Engine::World>();
        Engine::SceneManager::LoadNow("MainMenu");
        world->Step(0.02);
    }
    void TearDown() override {
        world.reset();
        Engine::SceneManager::Reset();
        env.Stop();
    }

    void LoadScene(const char* name) {
        Engine::SceneManager::Load(name);
        world->Step(0.02);  // the load happens at the end of this frame
        world->Step(0.02);  // the new scene's objects start
    }

    // An object waiting to be destroyed can still be among the roots, so it is left out; otherwise
    // a scene's surplus manager could be counted.
    int AudioManagerObjects() const {
        int count = 0;
        for (std::size_t i = 0; i < world->RootCount(); ++i) {
            if (world->Root(i).Name() == "AudioManager" && !world->Root(i).DestroyRequested()) ++count;
        }
        return count;
    }

    // Looks the source up afresh on each call, so it follows a change of instance; Instance() must
    // not be null here.
    AudioSource& Music() { return *AudioManager::Instance()->MusicAudioSources().at(AudioManager::BackgroundMusic); }

    AudioTestEnvironment env;
    // Refers to the pointer itself rather than copying it, so a log that Start() puts in place
    // later is seen here too. It must be declared after env.
    std::shared_ptr<MemoryLog>& log = env.log;
    std::unique_ptr<Engine::World> world;
};

TEST_P(AudioManagerTest, RegistersTheSixNamedSources) {
    AudioManager* audio = AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    std::set<std::string> effects, music;
    for (auto& [name, source] : audio->SoundAudioSources()) {
        effects.insert(name);
        ASSERT_TRUE(source);
        // With a device, each name must resolve to a real, decodable clip.
        EXPECT_EQ(source->Clip()->Loaded(), Audio::IsOpen()) << name;
    }
    for (auto& [name, source] : audio->MusicAudioSources()) {
        music.insert(name);
        EXPECT_EQ(source->Clip()->Loaded(), Audio::IsOpen()) << name;
        EXPECT_TRUE(source->Clip()->IsMusic());
    }
    // Comparing whole sets makes a surplus name fail as well as a missing one: five effects here
    // and one track below give the six.
    EXPECT_EQ(effects, (std::set<std::string>{"SFX_gui_click", "SFX_key", "SFX_selection", "SFX_start",
                                              "SFX_success"}));
    EXPECT_EQ(music, (std::set<std::string>{"Music_background"}));
}

TEST_P(AudioManagerTest, FirstInstanceSurvivesSceneLoadsAndLaterOnesAreDestroyed) {
    AudioManager* first = AudioManager::Instance();
    ASSERT_NE(first, nullptr);
    first->PlayLoopingSound(AudioManager::Selection);
    // Held across both scene loads, which is valid only as long as the first manager and its
    // sources survive them.
    AudioSource& loop = *first->SoundAudioSources().at(AudioManager::Selection);

    LoadScene("Game");
    EXPECT_EQ(AudioManager::Instance(), first);
    EXPECT_EQ(AudioManagerObjects(), 1);
    EXPECT_TRUE(loop.IsPlaying()) << "a looping effect keeps playing across the scene change";

    LoadScene("MainMenu");
    EXPECT_EQ(AudioManager::Instance(), first);
    EXPECT_EQ(AudioManagerObjects(), 1);
    first->StopLoopingSound(AudioManager::Selection);
    EXPECT_FALSE(loop.IsPlaying());
}

TEST_P(AudioManagerTest, DestroyedInstanceCountsAsNone) {
    AudioManager::Instance()->Owner().Destroy();
    world->Step(0.02);
    EXPECT_EQ(AudioManager::Instance(), nullptr);
    // The next scene's audio manager takes over.
    LoadScene("Game");
    EXPECT_NE(AudioManager::Instance(), nullptr);
    EXPECT_EQ(AudioManagerObjects(), 1);
}

TEST_P(AudioManagerTest, MusicStartsOnceStopsQuietlyAndEndsWithTheScene) {
    AudioManager& audio = *AudioManager::Instance();
    audio.StopMusic(AudioManager::BackgroundMusic);  // never started: nothing happens
    audio.StopMusic("NoSuchMusic");
    audio.PlayMusic("NoSuchMusic");
    EXPECT_FALSE(Music().IsPlaying());
    // Unknown music names pass without a log entry, unlike unknown effect names, which are logged
    // as errors.
    EXPECT_TRUE(log->errors.empty());

    audio.PlayMusic(AudioManager::BackgroundMusic);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_TRUE(Music().Loop());
    audio.PlayMusicIfNotPlaying(AudioManager::BackgroundMusic);
    EXPECT_TRUE(Music().IsPlaying());

    audio.PauseAll();
    EXPECT_FALSE(Music().IsPlaying());
    audio.ResumeAll();
    EXPECT_TRUE(Music().IsPlaying());

    audio.StopMusic(AudioManager::BackgroundMusic);
    EXPECT_FALSE(Music().IsPlaying());
    EXPECT_FALSE(Music().Loop());

    // Music started by PlayMusic is not carried into the next scene.
    audio.PlayMusic(AudioManager::BackgroundMusic);
    // The manager and its source outlive the load, so silence here means playback was stopped, not
    // that a fresh source was looked at.
    LoadScene("Game");
    EXPECT_FALSE(Music().IsPlaying());
    audio.PlayMusicIfNotPlaying(AudioManager::BackgroundMusic);
    EXPECT_TRUE(Music().IsPlaying());
}

TEST_P(AudioManagerTest, MutedVolumesStillPlayAndUpdateMusicRaisesThem) {
    AudioManager& audio = *AudioManager::Instance();
    Audio::SetSoundVolume(0);
    Audio::SetMusicVolume(0);
    audio.PlaySound(AudioManager::Start);
    audio.PlayMusic(AudioManager::BackgroundMusic);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_FLOAT_EQ(Music().Volume(), 0.0f);
    if (Audio::IsOpen()) {
        EXPECT_EQ(Mix_Playing(-1), 1);  // the start chime plays, silently
        EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    }

    Audio::SetSoundVolume(1);
    Audio::SetMusicVolume(1);
    audio.UpdateMusic();
    EXPECT_FLOAT_EQ(Music().Volume(), 1.0f);
    if (Audio::IsOpen()) {
        EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
    }
    audio.PlaySound(AudioManager::Success);
    if (Audio::IsOpen()) {
        // Music is not on a mixer channel, so the two are the start chime, still sounding, and the
        // success effect.
        EXPECT_EQ(Mix_Playing(-1), 2);
    }
}

TEST_P(AudioManagerTest, UpdateMusicLeavesStoppedMusicAlone) {
    AudioManager& audio = *AudioManager::Instance();
    Audio::SetMusicVolume(0.25f);
    audio.UpdateMusic();
    // The setting of 0.25 is not applied to a source that is not playing; it keeps its 1.0.
    EXPECT_FLOAT_EQ(Music().Volume(), 1.0f);
}

TEST_P(AudioManagerTest, UnknownEffectNameIsLoggedNotFatal) {
    AudioManager& audio = *AudioManager::Instance();
    audio.PlaySound("SFX_missing");
    audio.PlayLoopingSound("SFX_missing");
    audio.StopLoopingSound("SFX_missing");
    // One entry per call. ASSERT stops the test before errors[0] is read from an empty log.
    ASSERT_EQ(log->errors.size(), 3u);
    EXPECT_NE(log->errors[0].find("SFX_missing"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(DeviceAndSilent, AudioManagerTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WithDevice" : "Silent"; });

}  // namespace
