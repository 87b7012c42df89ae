// zemra-puzzle solve: runs one of the generator's solvers on a puzzle and
// prints what it found as one JSON line.
#include <climits>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "CommandRegistry.h"
#include "JsonWriter.h"
#include "ToolArgs.h"
#include "core/puzzle/ZemraGenerator.h"
#include "core/solver/BruteForceSolver.h"
#include "core/solver/DepthFirstSolver.h"
#include "core/solver/HalvaneSolver.h"

namespace ZemraTool {

namespace {

// The depth-first solver serves every code but these two, as in the
// generator's dispatch.
constexpr int kBruteForce = 0;
constexpr int kLineCombinations = 1;
constexpr int kDefaultAlgorithm = 2;

// The counters and flags of the solver that ran, under their JSON names.
void WriteCounters(JsonWriter& writer, const Zemra::ZemraGenerator& generator, int algorithm) {
    if (algorithm == kBruteForce) {
        const auto& solver = *generator.BruteForceSolver;
        writer.Key("solver").Value("BruteForceSolver");
        writer.Key("found_the_solution_n_times").Value(solver.FoundTHESolutionNTimes());
        writer.Key("found_the_solution").Value(solver.FoundTHESolution());
        writer.Key("states_checked").Value(solver.StatesChecked());
    } else if (algorithm == kLineCombinations) {
        const auto& solver = *generator.HalvaneSolver;
        writer.Key("solver").Value("HalvaneSolver");
        writer.Key("found_the_solution_n_times").Value(solver.FoundTHESolutionNTimes());
        writer.Key("found_a_solution").Value(solver.FoundASolution());
        writer.Key("found_the_solution").Value(solver.FoundTHESolution());
        writer.Key("states_checked").Value(solver.StatesChecked());
    } else {
        const auto& solver = *generator.DfsSolver;
        writer.Key("solver").Value("DepthFirstSolver");
        writer.Key("found_n_solutions").Value(solver.FoundNSolutions());
        writer.Key("found_the_solution_n_times").Value(solver.FountTHESolutionNTimes());
        writer.Key("found_the_solution").Value(solver.FoundTHESolution());
        writer.Key("states_checked").Value(static_cast<std::int64_t>(solver.StatesChecked()));
    }
}

int Run(const Args& input) {
    Args args = input;
    const auto algorithmText = TakeValue(args, "--algorithm");
    RejectOptions(args);
    ExpectCount(args, 2, "solve");
    const int size = ParseSize(args[0]);
    const std::int32_t seed = ParseSeed(args[1]);
    const int algorithm =
        algorithmText ? static_cast<int>(ParseInteger(*algorithmText, "--algorithm", INT_MIN, INT_MAX))
                      : kDefaultAlgorithm;

    Zemra::ZemraGenerator generator(size, seed);
    bool success = false;
    std::string elapsed;
    try {
        elapsed = generator.SolveProblem(algorithm, success);
    } catch (const std::out_of_range&) {
        // Only the line-combination solver refuses a size.
        if (algorithm != kLineCombinations) throw;
        std::fprintf(
            stderr,
            "zemra-puzzle: solve: the line-combination solver (--algorithm 1) takes sizes 4 to 6, not %d\n",
            size);
        return 2;
    }

    std::string out;
    JsonWriter writer(out);
    writer.BeginObject().Key("size").Value(size).Key("seed").Value(static_cast<std::int64_t>(seed));
    writer.Key("algorithm").Value(algorithm);
    WriteCounters(writer, generator, algorithm);
    writer.Key("success").Value(success).Key("elapsed").Value(elapsed).Key("solution");
    const Zemra::CandidateMap& solution = generator.Solution();
    if (solution.Empty()) {
        writer.Null();
    } else {
        writer.BeginArray();
        for (int r = 0; r < size; ++r) {
            writer.BeginArray();
            for (int c = 0; c < size; ++c) writer.Value(solution.ValueAt(r * size + c));
            writer.EndArray();
        }
        writer.EndArray();
    }
    writer.EndObject();
    out += '\n';
    if (std::fputs(out.c_str(), stdout) < 0 || std::fflush(stdout) != 0) return 1;
    return 0;
}

const RegisterCommand registration("solve", {"solve SIZE SEED [--algorithm CODE]"}, Run);

}  // namespace

}  // namespace ZemraTool
