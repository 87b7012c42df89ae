// Building one puzzle (ZemraGenerator construction: seeding, solution
// square, cages) for each size. Target: a 9x9 puzzle in under 20 us median.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/puzzle/ZemraGenerator.h"

namespace {

void BM_GeneratePuzzle(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    std::int32_t seed = 12345;
    for (auto _ : state) {
        const Zemra::ZemraGenerator generator(size, seed);
        benchmark::DoNotOptimize(generator.Problem()->GetCages().data());
        seed += 2;  // seeds 2k and 2k+1 are the same puzzle
    }
}
BENCHMARK(BM_GeneratePuzzle)->DenseRange(4, 9)->Unit(benchmark::kMicrosecond);

void BM_GeneratePuzzleWithRemainders(benchmark::State& state) {
    std::int32_t seed = 12345;
    for (auto _ : state) {
        const Zemra::ZemraGenerator generator(9, seed, true);
        benchmark::DoNotOptimize(generator.Problem()->GetCages().data());
        seed += 2;
    }
}
BENCHMARK(BM_GeneratePuzzleWithRemainders)->Unit(benchmark::kMicrosecond);

}  // namespace
