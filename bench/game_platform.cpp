// The game scene on the headless engine (SDL's dummy drivers, the software
// renderer at 720 x 1280):
//   - cold start to the first rendered frame, in this process (SDL, the
//     services, the player data, the audio device, the scene and its first
//     frame) and as a whole zemra process (program loading included);
//   - one steady frame of the 9 x 9 board (events, the world's frame,
//     drawing), and one a second later, when the clock changes;
//   - the peak memory of a zemra process that shows the 9 x 9 board for a
//     second of frames (maximum resident set size).
// Report medians: --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/services/MemoryLog.h"
#include "core/services/Services.h"
#include "game/GameApp.h"
#include "platform/engine/Application.h"

extern char** environ;

namespace {

GameApp::Options Board(int size) {
    GameApp::Options options;
    options.size = size;
    options.width = 720;
    options.height = 1280;
    return options;
}

void QuietLog() { Services::SetLogger(std::make_shared<MemoryLog>()); }

// The zemra executable next to this benchmark, or empty.
std::string GameExecutable() {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    std::filesystem::path game = self.parent_path() / "zemra";
    return std::filesystem::is_regular_file(game, ec) ? game.string() : std::string();
}

// Runs zemra headless with the given frames and board size; true on exit
// code 0, with the child's resource use.
bool RunGame(const std::string& exe, int frames, int size, rusage& usage) {
    std::string framesText = std::to_string(frames);
    std::string sizeText = std::to_string(size);
    std::vector<std::string> args = {exe, "--headless", "--frames", framesText, "--window", "720x1280", "--size", sizeText};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return false;
    int status = 0;
    if (wait4(pid, &status, 0, &usage) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Start-up in this process up to the first drawn frame of the scene "Game".
void BM_ColdStartToFirstFrame(benchmark::State& state) {
    QuietLog();
    const int size = static_cast<int>(state.range(0));
    double teardownSeconds = 0;
    for (auto _ : state) {
        std::unique_ptr<GameApp> game = GameApp::StartHeadless(Board(size));
        game->App().Frame();
        benchmark::DoNotOptimize(game->App().Offscreen());
        state.PauseTiming();
        auto begin = std::chrono::steady_clock::now();
        game.reset();
        teardownSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        QuietLog();
        state.ResumeTiming();
    }
    // Closing down (the audio device drains before it closes), not timed
    // above but part of every whole-process run below.
    state.counters["TeardownMs"] = benchmark::Counter(teardownSeconds * 1000, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ColdStartToFirstFrame)->Arg(6)->Arg(9)->Unit(benchmark::kMillisecond);

// Runs zemra headless for the given frames of the 9 x 9 board in every
// iteration; the largest peak resident size seen, in KiB, or -1 (the
// benchmark is then marked as skipped).
long TimeGameRuns(benchmark::State& state, int frames) {
    const std::string exe = GameExecutable();
    if (exe.empty()) {
        state.SkipWithError("zemra is not built next to this benchmark");
        return -1;
    }
    long peakKb = 0;
    for (auto _ : state) {
        rusage usage{};
        if (!RunGame(exe, frames, 9, usage)) {
            state.SkipWithError("zemra --headless failed");
            return -1;
        }
        peakKb = std::max(peakKb, usage.ru_maxrss);
    }
    return peakKb;
}

// A whole process: exec, dynamic loading, start-up, one frame and the
// shutdown (SDL lets the audio device drain for two buffers on closing).
void BM_ProcessColdStartToFirstFrame(benchmark::State& state) { TimeGameRuns(state, 1); }
BENCHMARK(BM_ProcessColdStartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The board of the size, started and past its first frames.
std::unique_ptr<GameApp> RunningBoard(int size) {
    QuietLog();
    std::unique_ptr<GameApp> game = GameApp::StartHeadless(Board(size));
    for (int i = 0; i < 10; ++i) game->App().Frame();
    return game;
}

// Runs the frame on every iteration; counts the share of the frames that
// were drawn, as DrawnFraction, and of those drawn only where they changed,
// as InPartFraction.
void RunFrames(benchmark::State& state, Engine::Application& app, const std::function<void()>& frame) {
    const long drawnBefore = app.GetRenderer().FramesDrawn();
    const long inPartBefore = app.GetRenderer().FramesDrawnInPart();
    for (auto _ : state) {
        frame();
    }
    benchmark::DoNotOptimize(app.Offscreen());
    const auto iterations = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["DrawnFraction"] = static_cast<double>(app.GetRenderer().FramesDrawn() - drawnBefore) / iterations;
    state.counters["InPartFraction"] =
        static_cast<double>(app.GetRenderer().FramesDrawnInPart() - inPartBefore) / iterations;
}

// One steady frame of the board: events, the world's frame and drawing.
// Headless, a frame that shows the same as the last one is not drawn again
// (the running clock changes the picture once a second); DrawnFraction is
// the share of frames drawn.
void BM_GameFrame(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    std::unique_ptr<GameApp> game = RunningBoard(size);
    Engine::Application& app = game->App();
    RunFrames(state, app, [&] { app.Frame(); });
}
BENCHMARK(BM_GameFrame)->Arg(9)->Arg(4)->Unit(benchmark::kMillisecond);

// The same, with every frame drawn in full (a frame in which something
// moved, as on every frame of a window).
void BM_GameFrameRedrawn(benchmark::State& state) {
    std::unique_ptr<GameApp> game = RunningBoard(static_cast<int>(state.range(0)));
    Engine::Application& app = game->App();
    for (auto _ : state) {
        app.GetRenderer().Invalidate();
        app.Frame();
    }
    benchmark::DoNotOptimize(app.Offscreen());
}
BENCHMARK(BM_GameFrameRedrawn)->Arg(9)->Unit(benchmark::kMillisecond);

// A frame a second later: the running clock shows the next second, the
// one change of a board at rest (events, the world's frame, drawing).
void BM_GameClockTickFrame(benchmark::State& state) {
    std::unique_ptr<GameApp> game = RunningBoard(9);
    Engine::Application& app = game->App();
    RunFrames(state, app, [&] { app.Frame(1.0); });
}
BENCHMARK(BM_GameClockTickFrame)->Unit(benchmark::kMillisecond);

// The two halves of a frame of the 9 x 9 board: the world's frame alone
// (call-ins, input, tweens) and the full drawing alone.
void BM_GameWorldStep(benchmark::State& state) {
    std::unique_ptr<GameApp> game = RunningBoard(9);
    Engine::Application& app = game->App();
    for (auto _ : state) {
        app.GetWorld().Step(Engine::Application::FixedFrameSeconds);
    }
}
BENCHMARK(BM_GameWorldStep)->Unit(benchmark::kMicrosecond);

void BM_GameDraw(benchmark::State& state) {
    std::unique_ptr<GameApp> game = RunningBoard(9);
    Engine::Application& app = game->App();
    for (auto _ : state) {
        app.GetRenderer().Invalidate();
        app.GetRenderer().Draw(app.GetWorld());
    }
    benchmark::DoNotOptimize(app.Offscreen());
}
BENCHMARK(BM_GameDraw)->Unit(benchmark::kMicrosecond);

// Peak resident memory of a zemra process showing the 9 x 9 board for 60
// frames, reported as the counter PeakMB (the time is the process's).
void BM_PeakMemory(benchmark::State& state) {
    long peakKb = TimeGameRuns(state, 60);
    if (peakKb >= 0) state.counters["PeakMB"] = static_cast<double>(peakKb) / 1024.0;
}
BENCHMARK(BM_PeakMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
