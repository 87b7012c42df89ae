// zemra-puzzle count: the exact number of solutions of a puzzle, counted up
// to a limit, as one JSON line per seed.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "CommandRegistry.h"
#include "JsonWriter.h"
#include "ProgressBar.h"
#include "ToolArgs.h"
#include "core/puzzle/ZemraGenerator.h"
#include "core/solver/SolutionCounter.h"

namespace ZemraTool {

namespace {

constexpr std::int64_t kDefaultLimit = 2;
constexpr std::int64_t kMaxLimit = 1000000000;

bool Flush(std::string& out) {
    const bool written =
        std::fwrite(out.data(), 1, out.size(), stdout) == out.size() && std::fflush(stdout) == 0;
    out.clear();
    return written;
}

struct Options {
    std::optional<std::string> limit;
    bool seeds = false;
};

int Run(const Options& options, const Args& args) {
    const auto& limitText = options.limit;
    const auto [from, to, range] = SeedsOf(args, options.seeds, "count");
    const int size = ParseSize(args[0]);
    const std::int64_t limit = limitText ? ParseInteger(*limitText, "--limit", 1, kMaxLimit) : kDefaultLimit;

    const std::int64_t total = range ? to - from + 1 : 0;
    ProgressBar progress("count", ProgressBar::Ending::EraseWhenDone);
    const auto draw = [&](std::int64_t done) {
        progress.Draw(done, total, std::to_string(done) + "/" + std::to_string(total) + " seeds");
    };
    if (range) draw(0);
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
        if (range) draw(number - from + 1);
    }
    progress.Clear();
    return Flush(out) ? 0 : 1;
}

CommandFunction Setup(CLI::App& command) {
    auto options = std::make_shared<Options>();
    command.add_flag("--seeds", options->seeds, "one line for each seed from FROM to TO");
    AddValue(command, "--limit", "K", "stop counting at K solutions (1 to 1000000000, default 2)", options->limit);
    return [options](const Args& args) { return Run(*options, args); };
}

const RegisterCommand registration(
    {.name = "count",
     .summary = "the number of solutions of a puzzle, up to a limit, as JSON lines",
     .usage = {"count SIZE SEED [--limit K]", "count SIZE --seeds FROM TO [--limit K]"},
     .setup = Setup});

}  // namespace

}  // namespace ZemraTool
