// zemra-puzzle grade: the techniques a person needs for a puzzle, as one
// JSON line per seed: the highest tier used, the steps of each tier and the
// part (1a or 1b within tier 1).
#include <CLI/CLI.hpp>

#include <memory>
#include <string>

#include "CommandRegistry.h"
#include "SeedLines.h"
#include "core/util/JsonWriter.h"
#include "ToolArgs.h"
#include "core/catalogue/TechniqueGrader.h"
#include "core/puzzle/ZemraGenerator.h"

namespace ZemraTool {

namespace {

// Takes the flag by value, since grade has no other option. SeedsOf interprets the arguments as
// one seed or as a range depending on it, and does so before args[0] is read as the size.
int Run(bool seeds, const Args& args) {
    const SeedRange range = SeedsOf(args, seeds, "grade");
    const int size = ParseSize(args[0]).Value();
    // Each seed gets its own generator and grader, so no state passes from one puzzle to the next.
    // The generator must stay alive while the grader runs, as the problem is reached through a
    // pointer obtained from it.
    return WriteSeedLines("grade", size, range, [size](std::int32_t seed, JsonWriter& writer) {
        const Zemra::ZemraGenerator generator(size, seed);
        const auto grade = Zemra::TechniqueGrader(*generator.Problem()).Run();
        // The members appear in the order they are written here: tier, steps, part. PrintLadder of
        // the catalogue command uses the same three names for the same grade fields.
        writer.Key("tier").Value(grade.tier).Key("steps").IntArray(grade.steps);
        writer.Key("part").Value(grade.PartName());
    });
}

CommandFunction Setup(CLI::App& command) {
    // A lone flag needs no struct, but it still has to outlive Setup, because CLI11 stores the
    // parsed value through the reference given to add_flag.
    auto seeds = std::make_shared<bool>(false);
    command.add_flag("--seeds", *seeds, "one line for each seed from FROM to TO");
    return [seeds](const Args& args) { return Run(*seeds, args); };
}

const RegisterCommand registration({.name = "grade",
                                    .summary = "the solving techniques a puzzle needs, as JSON lines",
                                    .usage = {"grade SIZE SEED", "grade SIZE --seeds FROM TO"},
                                    .setup = Setup,
                                    .notes = {"grade: the tiers of techniques are 1 cage combinations and singles,",
                                              "  2 cages against lines, pairs and triples, 3 line totals and larger",
                                              "  subsets, 4 short chains, 5 search. \"part\" splits tier 1 in two:",
                                              "  1a needs only singles and the digits each cage can hold, 1b also",
                                              "  which cell of a cage takes which digit; other tiers name their",
                                              "  number (\"2\" ... \"5\")."}});

}  // namespace

}  // namespace ZemraTool
