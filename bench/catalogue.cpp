// Building the puzzle catalogue (GlobalData::Seeds) from the twelve shipped
// seed resources, as at the game's first use of the catalogue: read from
// the asset folder, and from texts already in memory (parsing and sorting
// alone). Target: under 5 ms median.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "core/data/GlobalData.h"
#include "core/services/FolderResourceLoader.h"
#include "core/services/MemoryResourceLoader.h"
#include "core/services/Services.h"

namespace {

const std::string kFolder = std::string(ZEMRA_ASSET_DIR) + "/resources";

void BuildCatalogue(benchmark::State& state) {
    for (auto _ : state) {
        GlobalData::ResetToDefaults();
        benchmark::DoNotOptimize(GlobalData::Seeds()[5].data());
    }
    if (GlobalData::Seeds()[5].size() != 120)
        state.SkipWithError("the resources do not give 120 seeds per size");
    GlobalData::ResetToDefaults();
    Services::Reset();
}

void BM_CatalogueFromAssetFolder(benchmark::State& state) {
    Services::SetResources(std::make_shared<FolderResourceLoader>(kFolder));
    BuildCatalogue(state);
}
BENCHMARK(BM_CatalogueFromAssetFolder)->Unit(benchmark::kMicrosecond);

void BM_CatalogueFromMemory(benchmark::State& state) {
    const FolderResourceLoader folder(kFolder);
    std::map<std::string, std::string> texts;
    for (int n = 4; n <= 9; ++n) {
        const std::string name = std::to_string(n) + "x" + std::to_string(n) + "seeds";
        for (const std::string& resource : {name, name + "_bonus_2019"})
            texts[resource] = folder.LoadText(resource).value_or("");
    }
    Services::SetResources(std::make_shared<MemoryResourceLoader>(std::move(texts)));
    BuildCatalogue(state);
}
BENCHMARK(BM_CatalogueFromMemory)->Unit(benchmark::kMicrosecond);

}  // namespace
