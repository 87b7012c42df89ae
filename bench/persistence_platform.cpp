// Saving and loading the player data on the real preference store: the
// profile (49 enciphered texts) through SavePlayerData and LoadPlayerData on
// prefs.sqlite in a fresh folder, and the same with a 9x9 saved game (97
// texts) through GameData::Save and Load. Every save is one committed
// transaction, so the disk's sync time is part of what is measured.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/data/PlayerData.h"
#include "core/data/Settings.h"
#include "core/services/MemoryLog.h"
#include "core/services/Services.h"
#include "platform/store/SqlitePreferenceStore.h"

namespace {

// A store in a folder of its own under the system's temporary folder,
// removed afterwards.
class TemporaryStore {
public:
    TemporaryStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zemra-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        folder = pattern;
        std::string error;
        auto store = SqlitePreferenceStore::Open(folder, error);
        if (!store) std::abort();
        Services::SetStore(std::shared_ptr<PreferenceStore>(std::move(store)));
        Services::SetLogger(std::make_shared<MemoryLog>(true));
    }
    ~TemporaryStore() {
        Services::Reset();
        std::filesystem::remove_all(folder);
    }

private:
    std::string folder;
};

void FillProfile() {
    if (!Settings::IsLoaded()) Settings::Load(Settings::DefaultPath());
    PlayerData::ResetToDefaults();
    PlayerData::Name = "Player0f8f";
    PlayerData::ID = "0f8fad5b-d9cb-469f-a165-70867728950e";
    PlayerData::Device = "Android";
    PlayerData::AppStartCount = 321;
    for (int i = 0; i < 6; ++i) {
        PlayerData::LevelPointer[i] = 60 + i;
        PlayerData::PuzzlesOfTypeCompleted[i] = 75 + i;
        PlayerData::AverageTimeForType[i] = Duration::FromSeconds(300 + 77 * i);
        PlayerData::BestTimeForType[i] = Duration(1234567890LL + i);
        PlayerData::AverageHintsUsedForType[i] = 1.0f / static_cast<float>(3 + i);
        PlayerData::AverageErrorViewsUsedForType[i] = 0.25f * static_cast<float>(i);
    }
}

void BM_SaveThenLoadPlayerData(benchmark::State& state) {
    TemporaryStore store;
    FillProfile();
    for (auto _ : state) {
        if (!PlayerData::SavePlayerData() || !PlayerData::LoadPlayerData()) {
            state.SkipWithError("save or load failed");
            break;
        }
    }
}
BENCHMARK(BM_SaveThenLoadPlayerData)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SaveThenLoadGame9x9(benchmark::State& state) {
    TemporaryStore store;
    FillProfile();
    PlayerData::InitNewGame(9, 123456789, 42);
    for (int x = 0; x < 9; ++x) PlayerData::CurrentGame.BoardInput[x][(x * 4) % 9] = x + 1;
    PlayerData::GameData loaded;
    for (auto _ : state) {
        if (!PlayerData::CurrentGame.Save() || !loaded.Load()) {
            state.SkipWithError("save or load failed");
            break;
        }
    }
}
BENCHMARK(BM_SaveThenLoadGame9x9)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
