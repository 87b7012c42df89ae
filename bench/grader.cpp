// Grading puzzles by technique (TechniqueGrader) from a built problem, over
// the first 20 seeds of each size's shipped main list, one puzzle per
// iteration in turn; and over raw seeds 1 to 20, which include puzzles with
// more than one solution (each needs search, the slowest path). Target:
// under 5 ms median for a 9x9.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/catalogue/TechniqueGrader.h"
#include "core/puzzle/ZemraGenerator.h"

namespace {

constexpr int kSeedsPerSize = 20;

// The first seeds of the size's resource: one "seed digit" pair a line.
std::vector<int> ShippedSeeds(int size) {
    const std::string path = std::string(ZEMRA_ASSET_DIR) + "/resources/" + std::to_string(size) + "x" +
                             std::to_string(size) + "seeds.txt";
    std::ifstream file(path);
    std::vector<int> seeds;
    std::string line;
    while (seeds.size() < kSeedsPerSize && std::getline(file, line)) {
        std::istringstream fields(line);
        long long seed = 0;
        if (fields >> seed) seeds.push_back(static_cast<int>(seed));
    }
    return seeds;
}

void GradeInTurn(benchmark::State& state, int size, const std::vector<int>& seeds) {
    std::vector<std::unique_ptr<Zemra::ZemraGenerator>> generators;
    for (int seed : seeds) generators.push_back(std::make_unique<Zemra::ZemraGenerator>(size, seed));
    std::size_t next = 0;
    for (auto _ : state) {
        const auto grade = Zemra::TechniqueGrader(*generators[next]->Problem()).Run();
        benchmark::DoNotOptimize(grade.steps.data());
        next = (next + 1) % generators.size();
    }
}

void BM_GradeShippedPuzzle(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const std::vector<int> seeds = ShippedSeeds(size);
    if (seeds.size() != kSeedsPerSize) {
        state.SkipWithError("the shipped seed list is missing or short");
        return;
    }
    GradeInTurn(state, size, seeds);
}
BENCHMARK(BM_GradeShippedPuzzle)->DenseRange(4, 9)->Unit(benchmark::kMicrosecond);

void BM_GradeRawSeed(benchmark::State& state) {
    std::vector<int> seeds;
    for (int seed = 1; seed <= kSeedsPerSize; ++seed) seeds.push_back(seed);
    GradeInTurn(state, static_cast<int>(state.range(0)), seeds);
}
BENCHMARK(BM_GradeRawSeed)->Arg(9)->Unit(benchmark::kMicrosecond);

}  // namespace
