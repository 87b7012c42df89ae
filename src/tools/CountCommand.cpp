// zemra-puzzle count: the exact number of solutions of a puzzle, counted up
// to a limit, as one JSON line per seed.
#include <CLI/CLI.hpp>

#include <memory>
#include <optional>
#include <string>

#include "CommandRegistry.h"
#include "SeedLines.h"
#include "core/util/JsonWriter.h"
#include "ToolArgs.h"
#include "core/puzzle/ZemraGenerator.h"
#include "core/solver/SolutionCounter.h"

namespace ZemraTool {

namespace {

// Two is enough to tell a puzzle with a single solution from one with several, without counting
// the rest.
constexpr std::int64_t kDefaultLimit = 2;
constexpr std::int64_t kMaxLimit = 1000000000;

struct Options {
    std::optional<std::string> limit;
    bool seeds = false;
};

// The arguments go through SeedsOf before args[0] is read as the size. The exit status is the one
// WriteSeedLines returns.
int Run(const Options& options, const Args& args) {
    const SeedRange range = SeedsOf(args, options.seeds, "count");
    const int size = ParseSize(args[0]).Value();
    const std::int64_t limit =
        options.limit ? ParseInteger(*options.limit, "--limit", 1, kMaxLimit) : kDefaultLimit;
    // Runs once per seed and adds its members to the line that WriteSeedLines provides. The
    // generator is a named local so that the problem it hands out by pointer is still there while
    // the counter works on it.
    return WriteSeedLines("count", size, range, [size, limit](std::int32_t seed, JsonWriter& writer) {
        const Zemra::ZemraGenerator generator(size, seed);
        const auto result = Zemra::SolutionCounter(*generator.Problem()).Count(limit);
        writer.Key("solutions").Value(result.solutions).Key("complete").Value(result.complete);
    });
}

// The options live in a shared_ptr because parsing writes to them, and the returned function reads
// them, after Setup has ended.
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
