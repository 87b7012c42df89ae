// zemra-puzzle json: the puzzle of a (size, seed) as one JSON line, or one
// line per seed of a range.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <memory>
#include <string>

#include "CommandRegistry.h"
#include "PuzzleJson.h"
#include "ToolArgs.h"
#include "core/util/SeedText.h"

namespace ZemraTool {

namespace {

struct Options {
    bool mod = false;
    bool seeds = false;
};

// Lines are collected in one buffer and written in large blocks, which spares a write call per
// puzzle when the range is long. A short write ends the run with status 1.
int Run(const Options& options, const Args& args) {
    const auto [from, to, range] = SeedsOf(args, options.seeds, "json");
    const int size = ParseSize(args[0]).Value();

    std::string out;
    out.reserve(1 << 16);
    // The counter has 64 bits because seeds may be given up to 4294967295, beyond a 32-bit int.
    // Wrap turns each number into the seed proper, for example 2147483648 into -2147483648.
    for (std::int64_t number = from; number <= to; ++number) {
        const std::int32_t seed = SeedText::Wrap(number);
        const Zemra::ZemraGenerator generator(size, seed, options.mod);
        JsonWriter writer(out);
        WritePuzzleJson(writer, generator, seed);
        out += '\n';
        // Writes out above 61440 bytes (65536 - 4096), so a next line of up to 4096 bytes still
        // fits the reserved space without a reallocation.
        if (out.size() > (1 << 16) - 4096) {
            if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size()) return 1;
            out.clear();
        }
    }
    // Writes the rest. If the loop has just emptied the buffer, fwrite returns 0, which equals the
    // size and counts as success.
    if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0) return 1;
    return 0;
}

CommandFunction Setup(CLI::App& command) {
    auto options = std::make_shared<Options>();
    command.add_flag("--seeds", options->seeds, "one line for each seed from FROM to TO");
    command.add_flag("--mod", options->mod, "the puzzles of the modulo variant");
    return [options](const Args& args) { return Run(*options, args); };
}

const RegisterCommand registration({.name = "json",
                                    .summary = "the puzzle of a size and seed as one JSON line",
                                    .usage = {"json SIZE SEED [--mod]", "json SIZE --seeds FROM TO [--mod]"},
                                    .setup = Setup});

}  // namespace

}  // namespace ZemraTool
