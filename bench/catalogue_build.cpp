// Building one size's difficulty ladder as `zemra-puzzle catalogue SIZE`
// does by default: drawing a pool of 5000 puzzles with exactly one solution,
// grading each by the techniques it needs, and picking the 120 levels.
// Target: under 60 s median for every size.
#include <benchmark/benchmark.h>

#include "tools/CatalogueBuilder.h"

namespace {

using ZemraTool::CatalogueBuilder;

constexpr int kPool = 5000;
constexpr int kLevels = 120;

void BM_CatalogueLadder(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    for (auto _ : state) {
        CatalogueBuilder builder(size, CatalogueBuilder::FirstSeed);
        const auto pool = builder.Take(kPool);
        const auto ladder = CatalogueBuilder::Ladder(pool, kLevels, CatalogueBuilder::TargetShares(size));
        benchmark::DoNotOptimize(ladder.data());
    }
}
BENCHMARK(BM_CatalogueLadder)->DenseRange(4, 9)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
