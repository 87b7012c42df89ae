// Start-up cost of sound: opening the device (SDL's dummy driver, as in
// headless runs) and loading the six generated sounds, and the per-call cost
// of the audio manager's one-shot play and of the localization table load.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/services/MemoryLog.h"
#include "core/services/Services.h"
#include "game/AudioManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/World.h"
#include "platform/services/TsvLocalization.h"

namespace {

std::string Asset(const std::string& relative) { return std::string(ZEMRA_ASSET_DIR) + "/" + relative; }

void BM_OpenDeviceAndLoadSounds(benchmark::State& state) {
    // SDL picks its audio driver when audio is initialised, so the variable must be set before
    // Audio::Open. The last argument 1 replaces a driver already set in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Services::SetLogger(std::make_shared<MemoryLog>());
    for (auto _ : state) {
        Audio::Open();
        for (const char* name : AudioManager::EffectNames) {
            benchmark::DoNotOptimize(AudioClip::LoadEffect(Asset(std::string("sounds/") + name + ".ogg")));
        }
        benchmark::DoNotOptimize(AudioClip::LoadMusic(Asset("sounds/Music_background.ogg")));
        // Closing is left out of the time, but has to happen in each iteration so that the next
        // Audio::Open starts from a closed device.
        state.PauseTiming();
        Audio::Close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenDeviceAndLoadSounds)->Unit(benchmark::kMillisecond);

// The device is opened once, before the loop, so the gap between this time and the one above is
// roughly the cost of opening it.
void BM_LoadSoundsOnly(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Services::SetLogger(std::make_shared<MemoryLog>());
    Audio::Open();
    for (auto _ : state) {
        for (const char* name : AudioManager::EffectNames) {
            benchmark::DoNotOptimize(AudioClip::LoadEffect(Asset(std::string("sounds/") + name + ".ogg")));
        }
        benchmark::DoNotOptimize(AudioClip::LoadMusic(Asset("sounds/Music_background.ogg")));
        state.PauseTiming();
        // Emptied between iterations, untimed, so that the next pass loads the sounds again
        // instead of finding them cached.
        AudioClip::ClearCache();
        state.ResumeTiming();
    }
    Audio::Close();
}
BENCHMARK(BM_LoadSoundsOnly)->Unit(benchmark::kMillisecond);

void BM_PlaySound(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Services::SetLogger(std::make_shared<MemoryLog>());
    Audio::Open();
    {
        Engine::World world;
        AudioManager::CreateObject();
        // One step of the world goes between creating the manager and taking its instance, which
        // is dereferenced unchecked.
        world.Step(0.02);
        AudioManager& audio = *AudioManager::Instance();
        // The world is not stepped inside the loop, so only the call itself is timed.
        for (auto _ : state) {
            audio.PlaySound(AudioManager::Key);
        }
    }
    Audio::Close();
}
BENCHMARK(BM_PlaySound)->Unit(benchmark::kMicrosecond);

void BM_LoadLocalizationTable(benchmark::State& state) {
    for (auto _ : state) {
        // The table and the error list are new in each iteration, so building and freeing them is
        // part of the time.
        TsvLocalization table;
        std::vector<std::string> errors;
        benchmark::DoNotOptimize(table.LoadFile(Asset("localization.tsv"), errors));
    }
}
BENCHMARK(BM_LoadLocalizationTable)->Unit(benchmark::kMicrosecond);

}  // namespace
