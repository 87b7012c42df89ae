// Printing 120 puzzles to PDF, as `zemra-puzzle print` does: the puzzles
// built from their seeds, laid out and drawn, the document written to
// memory. Per size, 4 a page with the solutions (60 pages), and 9x9 at 6 a
// page. Target: under 2 s median.
#include <benchmark/benchmark.h>

#include <string>

#include "tools/PuzzleSheet.h"

namespace {

void PrintSheets(benchmark::State& state, int size, int perPage, bool solutions) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        ZemraTool::PuzzleSheet sheet(ZemraTool::PuzzleSheet::Paper::A4, perPage);
        sheet.SetSolutions(solutions);
        for (int k = 0; k < 120; ++k) sheet.Add(size, 1000 + k, "Puzzle " + std::to_string(k + 1));
        bytes = 0;
        sheet.Write(ZemraTool::PuzzleSheet::Format::Pdf, [&](const unsigned char*, std::size_t length) {
            bytes += length;
            return true;
        });
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_Print120WithSolutions(benchmark::State& state) {
    PrintSheets(state, static_cast<int>(state.range(0)), 4, true);
}
BENCHMARK(BM_Print120WithSolutions)->DenseRange(4, 9)->Unit(benchmark::kMillisecond);

void BM_Print120NineBySixAPage(benchmark::State& state) { PrintSheets(state, 9, 6, false); }
BENCHMARK(BM_Print120NineBySixAPage)->Unit(benchmark::kMillisecond);

}  // namespace
