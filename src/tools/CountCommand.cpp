// zemra-puzzle count: the exact number of solutions of a puzzle, counted up
// to a limit, as one JSON line per seed.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "CommandRegistry.h"
#include "JsonWriter.h"
#include "ToolArgs.h"
#include "core/puzzle/ZemraGenerator.h"
#include "core/solver/SolutionCounter.h"

namespace ZemraTool {

namespace {

constexpr std::int64_t kDefaultLimit = 2;
constexpr std::int64_t kMaxLimit = 1000000000;

// A bar on stderr while a range of seeds is counted, only when stderr is a
// terminal. Clear() takes it off the line so that output to the same
// terminal does not run into it.
class SeedProgress {
public:
    explicit SeedProgress(std::int64_t total) : total(total), shown(isatty(STDERR_FILENO) == 1) {}
    ~SeedProgress() { Clear(); }
    SeedProgress(const SeedProgress&) = delete;
    SeedProgress& operator=(const SeedProgress&) = delete;

    bool Shown() const { return shown; }

    void Draw(std::int64_t done) {
        if (!shown) return;
        constexpr int width = 30;
        const int filled = static_cast<int>(total > 0 ? done * width / total : width);
        std::string bar(static_cast<std::size_t>(filled), '#');
        bar.append(static_cast<std::size_t>(width - filled), '.');
        std::fprintf(stderr, "\rcount [%s] %lld/%lld seeds", bar.c_str(), static_cast<long long>(done),
                     static_cast<long long>(total));
        std::fflush(stderr);
        drawn = true;
    }

    void Clear() {
        if (!drawn) return;
        std::fputs("\r\033[K", stderr);
        std::fflush(stderr);
        drawn = false;
    }

private:
    std::int64_t total;
    bool shown;
    bool drawn = false;
};

bool Flush(std::string& out) {
    const bool written =
        std::fwrite(out.data(), 1, out.size(), stdout) == out.size() && std::fflush(stdout) == 0;
    out.clear();
    return written;
}

int Run(const Args& input) {
    Args args = input;
    const auto limitText = TakeValue(args, "--limit");
    const auto [from, to, range] = TakeSeeds(args, "count");
    const int size = ParseSize(args[0]);
    const std::int64_t limit = limitText ? ParseInteger(*limitText, "--limit", 1, kMaxLimit) : kDefaultLimit;

    SeedProgress progress(range ? to - from + 1 : 0);
    if (range) progress.Draw(0);
    std::string out;
    for (std::int64_t number = from; number <= to; ++number) {
        const auto seed = static_cast<std::int32_t>(static_cast<std::uint32_t>(number));
        const Zemra::ZemraGenerator generator(size, seed);
        const auto result = Zemra::SolutionCounter(*generator.Problem()).Count(limit);
        JsonWriter writer(out);
        writer.BeginObject().Key("size").Value(size).Key("seed").Value(static_cast<std::int64_t>(seed));
        writer.Key("solutions").Value(result.solutions).Key("complete").Value(result.complete).EndObject();
        out += '\n';
        // Line by line under the bar; in blocks otherwise.
        if (progress.Shown() || out.size() > (1 << 16) - 256) {
            progress.Clear();
            if (!Flush(out)) return 1;
        }
        if (range) progress.Draw(number - from + 1);
    }
    progress.Clear();
    return Flush(out) ? 0 : 1;
}

const RegisterCommand registration("count",
                                   {"count SIZE SEED [--limit K]", "count SIZE --seeds FROM TO [--limit K]"},
                                   Run);

}  // namespace

}  // namespace ZemraTool
