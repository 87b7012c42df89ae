// zemra-puzzle grade: the techniques a person needs for a puzzle, as one
// JSON line per seed: the highest tier used and the steps of each tier.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <memory>
#include <string>

#include "CommandRegistry.h"
#include "JsonWriter.h"
#include "ProgressBar.h"
#include "ToolArgs.h"
#include "core/catalogue/TechniqueGrader.h"
#include "core/puzzle/ZemraGenerator.h"

namespace ZemraTool {

namespace {

bool Flush(std::string& out) {
    const bool written =
        std::fwrite(out.data(), 1, out.size(), stdout) == out.size() && std::fflush(stdout) == 0;
    out.clear();
    return written;
}

int Run(bool seeds, const Args& args) {
    const auto [from, to, range] = SeedsOf(args, seeds, "grade");
    const int size = ParseSize(args[0]);

    const std::int64_t total = range ? to - from + 1 : 0;
    ProgressBar progress("grade", ProgressBar::Ending::EraseWhenDone);
    const auto draw = [&](std::int64_t done) {
        progress.Draw(done, total, std::to_string(done) + "/" + std::to_string(total) + " seeds");
    };
    if (range) draw(0);
    std::string out;
    for (std::int64_t number = from; number <= to; ++number) {
        const auto seed = static_cast<std::int32_t>(static_cast<std::uint32_t>(number));
        const Zemra::ZemraGenerator generator(size, seed);
        const auto grade = Zemra::TechniqueGrader(*generator.Problem()).Run();
        JsonWriter writer(out);
        writer.BeginObject().Key("size").Value(size).Key("seed").Value(static_cast<std::int64_t>(seed));
        writer.Key("tier").Value(grade.tier).Key("steps").IntArray(grade.steps).EndObject();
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
    auto seeds = std::make_shared<bool>(false);
    command.add_flag("--seeds", *seeds, "one line for each seed from FROM to TO");
    return [seeds](const Args& args) { return Run(*seeds, args); };
}

const RegisterCommand registration({.name = "grade",
                                    .summary = "the solving techniques a puzzle needs, as JSON lines",
                                    .usage = {"grade SIZE SEED", "grade SIZE --seeds FROM TO"},
                                    .setup = Setup});

}  // namespace

}  // namespace ZemraTool
