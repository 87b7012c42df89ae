// The solvers over fixed puzzles.
//   BM_DepthFirst/N        the depth-first solver on the first eight levels of
//                          size N (time per puzzle)
//   BM_ExactCount/N        the exact solution counter, limit 2, on 32 fixed
//                          seeds of size N (time per puzzle); target for 9x9:
//                          under 20 ms median
//   BM_BruteForce6Full     a 6x6 brute-force run through all 518,400 squares;
//                          target under 0.5 s
//   BM_LineCombinations6Full
//                          the 6x6 line-combination dispatch through all
//                          812,851,200 squares on three threads; target under
//                          5 s wall time
// Report medians: --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/puzzle/BoardSize.h"
#include "core/puzzle/ZemraGenerator.h"
#include "core/solver/BruteForceSolver.h"
#include "core/solver/DepthFirstSolver.h"
#include "core/solver/HalvaneSolver.h"
#include "core/solver/SolutionCounter.h"

namespace {

// The seeds of levels 1 to 8 of each size, from the shipped seed lists.
const std::array<std::vector<std::int32_t>, BoardSize::Count> kFirstLevels = {{
    {154, 338, 414, 330, 376, 412, 464, 68},
    {28, 184, 44, 118, 248, 16, 158, 236},
    {448, 546, 294, 300, 18, 384, 572, 738},
    {120, 118, 220, 202, 126, 194, 20, 214},
    {88, 126, 20, 348, 410, 48, 316, 276},
    {288, 70, 330, 56, 72, 128, 216, 326},
}};

// Puzzles whose only solution is the generated square: the brute-force and
// line-combination searches then run to their last square.
constexpr std::int32_t kUnique6 = 1;

std::vector<std::shared_ptr<Zemra::Problem>> Problems(int size, const std::vector<std::int32_t>& seeds) {
    std::vector<std::shared_ptr<Zemra::Problem>> problems;
    for (std::int32_t seed : seeds) problems.push_back(Zemra::ZemraGenerator(size, seed).Problem());
    return problems;
}

void BM_DepthFirst(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const auto problems = Problems(size, kFirstLevels[BoardSize::FromInt(size).value().Index()]);
    std::size_t next = 0;
    for (auto _ : state) {
        Zemra::DepthFirstSolver solver(problems[next]);
        // Levels decided by the cages alone leave the search nothing to
        // expand; Solve is then false at once.
        benchmark::DoNotOptimize(solver.Solve());
        next = (next + 1) % problems.size();
    }
}
BENCHMARK(BM_DepthFirst)->DenseRange(4, 9)->Unit(benchmark::kMillisecond);

void BM_ExactCount(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    std::vector<std::int32_t> seeds;
    for (std::int32_t seed = 1000; seeds.size() < 32; seed += 2) seeds.push_back(seed);
    const auto problems = Problems(size, seeds);
    std::size_t next = 0;
    for (auto _ : state) {
        const auto result = Zemra::SolutionCounter(*problems[next]).Count(2);
        if (result.solutions < 1) state.SkipWithError("a puzzle without solution");
        benchmark::DoNotOptimize(result.solutions);
        next = (next + 1) % problems.size();
    }
}
BENCHMARK(BM_ExactCount)->DenseRange(4, 9)->Unit(benchmark::kMillisecond);

void BM_BruteForce6Full(benchmark::State& state) {
    const auto problem = Zemra::ZemraGenerator(6, kUnique6).Problem();
    for (auto _ : state) {
        Zemra::BruteForceSolver solver(problem);
        solver.Solve();
        if (solver.StatesChecked() != 518400) state.SkipWithError("the search ended early");
    }
}
BENCHMARK(BM_BruteForce6Full)->Unit(benchmark::kMillisecond);

void BM_LineCombinations6Full(benchmark::State& state) {
    Zemra::ZemraGenerator generator(6, kUnique6);
    for (auto _ : state) {
        bool success = false;
        generator.SolveProblem(1, success);
        if (!success || generator.HalvaneSolver->StatesChecked() != 812851199)
            state.SkipWithError("the search did not examine every square");
    }
}
BENCHMARK(BM_LineCombinations6Full)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
