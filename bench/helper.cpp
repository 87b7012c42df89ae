// Benchmarks of the shared helpers: the clock text that the game's info
// panel refreshes every second, and the cipher pass over a 49-entry list (the
// size of the stored player profile).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "core/data/Helper.h"
#include "core/data/Settings.h"

namespace {
std::atomic<long long> allocations{0};
}

// Every heap allocation of the process passes here and is counted. (GCC
// pairs the inlined malloc with the sized delete and warns wrongly.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

void BM_GetTimeString(benchmark::State& state) {
    std::int64_t seconds = 0;
    long long before = 0;
    long long during = 0;
    for (auto _ : state) {
        before = allocations.load(std::memory_order_relaxed);
        std::string text = Helper::GetTimeString(Duration::FromSeconds(seconds++ % 200000));
        benchmark::DoNotOptimize(text);
        during += allocations.load(std::memory_order_relaxed) - before;
    }
    // The result is 8 characters, within the small-string buffer: no heap
    // allocation at all is expected.
    state.counters["allocs_per_call"] =
        benchmark::Counter(static_cast<double>(during) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_GetTimeString);

std::vector<std::string> ProfileLikeList() {
    std::vector<std::string> list = {"Player", "3f2504e0-4f89-11d3-9a0c-0305e82c3301", "55", "True", "False",
                                     "1", "English"};
    for (int i = 0; i < 6; ++i) {
        list.push_back(std::to_string(i * 17));
        list.push_back(std::to_string(1234.567 + i).substr(0, 7));
        list.push_back("00:00:00:0:" + std::to_string(i * 31) + ":0");
        list.push_back(std::to_string(i % 3));
        list.push_back("2.5");
        list.push_back(std::to_string(120 - i));
        list.push_back("0");
    }
    list.resize(49, "True");
    return list;
}

void BM_CryptStrings49Encrypt(benchmark::State& state) {
    Settings::Load(Settings::DefaultPath());
    const auto plain = ProfileLikeList();
    for (auto _ : state) {
        auto data = plain;
        Helper::CryptStrings(data, true);
        benchmark::DoNotOptimize(data.data());
    }
}
BENCHMARK(BM_CryptStrings49Encrypt)->Unit(benchmark::kMicrosecond);

void BM_CryptStrings49Decrypt(benchmark::State& state) {
    Settings::Load(Settings::DefaultPath());
    auto stored = ProfileLikeList();
    Helper::CryptStrings(stored, true);
    for (auto _ : state) {
        auto data = stored;
        Helper::CryptStrings(data, false);
        benchmark::DoNotOptimize(data.data());
    }
}
BENCHMARK(BM_CryptStrings49Decrypt)->Unit(benchmark::kMicrosecond);

}  // namespace
