// zemra-puzzle solve: runs one of the generator's solvers on a puzzle and
// prints what it found as one JSON line.
#include <CLI/CLI.hpp>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "CommandRegistry.h"
#include "core/util/JsonWriter.h"
#include "ToolArgs.h"
#include "core/puzzle/ZemraGenerator.h"
#include "core/solver/BruteForceSolver.h"
#include "core/solver/DepthFirstSolver.h"
#include "core/solver/HalvaneSolver.h"
#include "core/solver/SearchTimedOut.h"

namespace ZemraTool {

namespace {

// The three solvers by code. The generator's dispatch runs the depth-first
// solver for any code but 0 and 1; the command takes its own code 2 only,
// so that a mistyped code is an error rather than a silent depth-first run.
constexpr int kBruteForce = 0;
// The only solver here that refuses a size; Run compares against this code when it turns that
// refusal into a message.
constexpr int kLineCombinations = 1;
constexpr int kDepthFirst = 2;
// One text for the usage error, the option's help and the command's notes, so the three can't
// drift apart.
constexpr const char* kAlgorithmCodes =
    "0 (brute force), 1 (line combinations, sizes 4 to 6) or 2 (depth-first, the default)";

// Exit status of a search stopped by --timeout.
constexpr int kTimedOut = 3;
// The longest --timeout: a day.
constexpr double kMaxTimeoutSeconds = 86400.0;

// Matches the exact text instead of parsing a number, so "01", "+1" and an empty value are usage
// errors too.
int ParseAlgorithm(const std::string& text) {
    if (text == "0") return kBruteForce;
    if (text == "1") return kLineCombinations;
    if (text == "2") return kDepthFirst;
    throw UsageError(std::string("--algorithm must be ") + kAlgorithmCodes + ", not '" + text + "'");
}

// Seconds, a decimal number above 0 (fractions allowed: 0.5).
double ParseTimeout(const std::string& text) {
    double seconds = 0;
    const char* end = text.data() + text.size();
    // from_chars ignores the locale and takes no leading space or plus sign. The fixed format
    // stops at an exponent, so "1e3" leaves "e3" unread and fails the stop != end test.
    const auto [stop, error] = std::from_chars(text.data(), end, seconds, std::chars_format::fixed);
    // Written as !(seconds > 0) so that NaN, which from_chars can read and which compares false
    // with everything, is refused as well. The upper limit catches infinity.
    if (text.empty() || error != std::errc() || stop != end || !(seconds > 0) || seconds > kMaxTimeoutSeconds)
        throw UsageError("--timeout must be a number of seconds above 0 and at most 86400, not '" + text + "'");
    return seconds;
}

// The counters and flags of the solver that ran, under their JSON names.
void WriteCounters(JsonWriter& writer, const Zemra::ZemraGenerator& generator, int algorithm) {
    // Each branch reads the solver object belonging to that code, so this must run after
    // SolveProblem and with the same algorithm value. The key sets differ: only line combinations
    // reports found_a_solution, and only depth-first reports found_n_solutions.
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

// An empty optional means the option was not given, which is different from an empty value: that
// reaches the parser and is refused.
struct Options {
    std::optional<std::string> algorithm;
    std::optional<std::string> timeout;
};

// Checks the arguments and options before building the puzzle, so a usage error costs no
// generation time. Returns 0 on success, 1 when the output can't be written, 2 for a size the
// solver refuses and 3 on a timeout.
int Run(const Options& options, const Args& args) {
    ExpectCount(args, 2, "solve");
    const int size = ParseSize(args[0]).Value();
    const std::int32_t seed = ParseSeed(args[1]);
    const int algorithm = options.algorithm ? ParseAlgorithm(*options.algorithm) : kDepthFirst;
    // The 0 is only a filler for "no option"; whether a deadline is set depends on
    // options.timeout, not on this number.
    const double timeout = options.timeout ? ParseTimeout(*options.timeout) : 0;

    Zemra::ZemraGenerator generator(size, seed);
    if (options.timeout) {
        // The deadline counts from here: generating the puzzle is not part
        // of the search.
        const auto span = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(timeout));
        generator.SetSolveDeadline(std::chrono::steady_clock::now() + span);
    }
    bool success = false;
    std::string elapsed;
    try {
        // Returns the elapsed time as text and reports success through the second argument. The
        // solver's counters and the solution are read from the generator afterwards.
        elapsed = generator.SolveProblem(algorithm, success);
    } catch (const Zemra::SearchTimedOut&) {
        // Repeats the timeout as the user typed it. The deadline is set only when the option was
        // given, so the optional holds a value here. Nothing goes to standard output in this case.
        std::fprintf(stderr, "zemra-puzzle: solve: stopped after %s seconds (--timeout) before the search ended\n",
                     options.timeout->c_str());
        return kTimedOut;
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
    // The writer appends to out, which is printed only once the object is complete, so an
    // exception on the way leaves no partial JSON line behind.
    JsonWriter writer(out);
    writer.BeginObject().Key("size").Value(size).Key("seed").Value(static_cast<std::int64_t>(seed));
    writer.Key("algorithm").Value(algorithm);
    WriteCounters(writer, generator, algorithm);
    // The last key is left without its value on purpose: the branches below supply it, either null
    // or an array.
    writer.Key("success").Value(success).Key("elapsed").Value(elapsed).Key("solution");
    const Zemra::CandidateMap& solution = generator.Solution();
    // An empty candidate map is written as null, so a reader can tell "no solution held" from an
    // array of rows.
    if (solution.Empty()) {
        writer.Null();
    } else {
        writer.BeginArray();
        for (int r = 0; r < size; ++r) {
            writer.BeginArray();
            // Cells are numbered row by row: at size 4, row 1 and column 2 give 1 * 4 + 2 = 6.
            for (int c = 0; c < size; ++c) writer.Value(solution.ValueAt(r * size + c));
            writer.EndArray();
        }
        writer.EndArray();
    }
    writer.EndObject();
    out += '\n';
    // The flush is checked along with the write, because buffered output may fail only when it is
    // flushed.
    if (std::fputs(out.c_str(), stdout) < 0 || std::fflush(stdout) != 0) return 1;
    return 0;
}

CommandFunction Setup(CLI::App& command) {
    // AddValue keeps references to the two optionals and fills them during the parse, after Setup
    // has returned. Sharing the struct with the returned function keeps it alive until the command
    // has run.
    auto options = std::make_shared<Options>();
    AddValue(command, "--algorithm", "CODE", std::string("the solver: ") + kAlgorithmCodes, options->algorithm);
    AddValue(command, "--timeout", "SECONDS",
             "stop the search after SECONDS (above 0, at most 86400; exit status 3)", options->timeout);
    return [options](const Args& args) { return Run(*options, args); };
}

// Constructing this object registers the command, so nothing else in the program has to name it.
const RegisterCommand registration({.name = "solve",
                                    .summary = "runs a solver on a puzzle and prints what it found as JSON",
                                    .usage = {"solve SIZE SEED [--algorithm CODE] [--timeout SECONDS]"},
                                    .setup = Setup,
                                    .notes = {std::string("solve: CODE is ") + kAlgorithmCodes + ";",
                                              "  --timeout stops the search after SECONDS (exit status 3)."}});

}  // namespace

}  // namespace ZemraTool
