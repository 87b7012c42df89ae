// zemra-puzzle catalogue: writes the two seed resources of one size, the
// main list and the bonus list, which together form one difficulty ladder
// (levels 1 to main + bonus) picked from a pool of graded puzzles; prints
// where it wrote and each tier's levels, and with --ladder every level.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <CLI/CLI.hpp>

#include "CatalogueBuilder.h"
#include "CommandRegistry.h"
#include "core/util/JsonWriter.h"
#include "ProgressBar.h"
#include "ToolArgs.h"

namespace ZemraTool {

namespace {

// The three defaults apply when an option is absent and skip the range check that a given value
// goes through. 92 and 28 make a ladder of 120 levels. The help texts in Setup repeat these
// numbers and the limits below, so both places change together.
constexpr std::int64_t kDefaultMain = 92;
constexpr std::int64_t kDefaultBonus = 28;
constexpr std::int64_t kDefaultPool = 5000;
// Two counts of this size add up to 200000 levels, which fits an int and stays below kMaxPool, so
// the range allowed for --pool, which starts at main + bonus, never becomes empty.
constexpr std::int64_t kMaxCount = 100000;
constexpr std::int64_t kMaxPool = 1000000;

// Hands the builder a progress callback and returns the entries it took. The builder belongs to
// the caller, who asks it afterwards how many seeds were tried.
std::vector<CatalogueBuilder::Entry> DrawPool(CatalogueBuilder& builder, int count,
                                              const std::string& label) {
    // Redrawn when a puzzle is found and every 64 seeds tried.
    ProgressBar bar(label, ProgressBar::Ending::EraseWhenDone);
    // No real count is -1, so the first call draws even though nothing has been found yet.
    int lastFound = -1;
    const auto update = [&](int found, int wanted, std::int64_t tried) {
        // With 3 puzzles still found, a report at 130 seeds is skipped (130 % 64 is 2) and one at
        // 128 is drawn.
        if (found == lastFound && tried % 64 != 0) return;
        lastFound = found;
        bar.Draw(found, wanted,
                 std::to_string(found) + "/" + std::to_string(wanted) + " puzzles, " + std::to_string(tried) +
                     " seeds tried");
    };
    // Shows the bar at zero before the search starts, since the first report from Take may be a
    // while in coming.
    update(0, count, builder.Tried());
    return builder.Take(count, update);
}

// One JSON line per level: its number, seed, digit, tier, steps per tier and part.
void PrintLadder(const std::vector<CatalogueBuilder::Entry>& ladder) {
    for (std::size_t i = 0; i < ladder.size(); ++i) {
        std::string line;
        JsonWriter w(line);
        // Levels are numbered from 1 while the ladder is indexed from 0, so entry 0 prints as
        // level 1. This is the same numbering that the ranges of LevelRange use.
        w.BeginObject()
            .Key("level")
            .Value(static_cast<std::int64_t>(i + 1))
            .Key("seed")
            .Value(static_cast<std::int64_t>(ladder[i].seed))
            .Key("digit")
            .Value(ladder[i].digit)
            .Key("tier")
            .Value(ladder[i].grade.tier)
            .Key("steps")
            .IntArray(ladder[i].grade.steps)
            .Key("part")
            .Value(ladder[i].grade.PartName())
            .EndObject();
        std::printf("%s\n", line.c_str());
    }
}

// "no levels", "level A" or "levels A-B" for count levels from first on.
std::string LevelRange(std::int64_t first, std::int64_t count) {
    // Both ends are included: first 93 and count 28 give 93 + 28 - 1, "levels 93-120". A bonus
    // count of 0 is valid input and ends here.
    if (count <= 0) return "no levels";
    if (count == 1) return "level " + std::to_string(first);
    return "levels " + std::to_string(first) + "-" + std::to_string(first + count - 1);
}

// "tier T: levels A-B, C of D in the pool" per tier; after tier 1 its two
// parts, "tier 1a: C levels, D in the pool" and the same for 1b.
void PrintTiers(const std::vector<CatalogueBuilder::Entry>& pool,
                const std::vector<CatalogueBuilder::Entry>& ladder) {
    // A tier's range is worked out from its first position and its count alone, so it is right
    // only for a ladder in which the levels of one tier stand next to each other.
    for (int tier = 1; tier <= CatalogueBuilder::TierCount; ++tier) {
        const auto inTier = [tier](const CatalogueBuilder::Entry& e) { return e.grade.tier == tier; };
        const auto offered = std::count_if(pool.begin(), pool.end(), inTier);
        const auto first = std::find_if(ladder.begin(), ladder.end(), inTier);
        const auto count = std::count_if(ladder.begin(), ladder.end(), inTier);
        // For a tier without levels, first is ladder.end() and the position points past the last
        // level, but the count of 0 makes LevelRange ignore it.
        const std::string levels = LevelRange((first - ladder.begin()) + 1, count);
        std::printf("tier %d: %s, %lld of %lld in the pool\n", tier, levels.c_str(),
                    static_cast<long long>(count), static_cast<long long>(offered));
        if (tier != 1) continue;
        for (const char* part : {"1a", "1b"}) {
            const auto inPart = [part](const CatalogueBuilder::Entry& e) { return e.grade.PartName() == part; };
            const auto taken = std::count_if(ladder.begin(), ladder.end(), inPart);
            std::printf("tier %s: %lld level%s, %lld in the pool\n", part, static_cast<long long>(taken),
                        taken == 1 ? "" : "s", static_cast<long long>(std::count_if(pool.begin(), pool.end(), inPart)));
        }
    }
}

// Replaces the file at path with text or throws. Binary mode keeps the line ends as they are in
// text on every platform.
void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // The stream buffers, so a full disk may show only when it is closed. Closing here, before the
    // last check, lets that failure be reported, whereas the destructor would swallow it.
    if (out) out.close();
    if (!out) throw std::runtime_error("cannot write " + path + ": " + std::strerror(errno));
}

// Both files appear together or not at all: each is written beside its
// target first and moved into place once both are complete.
void WriteBoth(const std::string& firstPath, const std::string& firstText, const std::string& secondPath,
               const std::string& secondText) {
    // The temporary files lie in the target's own folder, so the rename stays within one file
    // system.
    const std::string firstTemp = firstPath + ".part", secondTemp = secondPath + ".part";
    try {
        WriteFile(firstTemp, firstText);
        WriteFile(secondTemp, secondText);
    } catch (...) {
        // If the first file failed, the second was never created; remove then merely returns an
        // error, which is ignored.
        std::remove(firstTemp.c_str());
        std::remove(secondTemp.c_str());
        throw;
    }
    if (std::rename(firstTemp.c_str(), firstPath.c_str()) != 0 ||
        std::rename(secondTemp.c_str(), secondPath.c_str()) != 0) {
        // The reason is taken before the clean-up because the remove calls may change errno.
        const std::string reason = std::strerror(errno);
        std::remove(firstTemp.c_str());
        std::remove(secondTemp.c_str());
        throw std::runtime_error("cannot write " + firstPath + " and " + secondPath + ": " + reason);
    }
}

struct Options {
    // The values stay text until Run parses them, and an empty optional means the option was not
    // given, which is how Run knows when to use a default.
    std::optional<std::string> main, bonus, from, pool, out;
    bool ladder = false;
};

// All arguments are checked before the pool is drawn, so a bad one is reported at once and not
// after the long search.
int Run(const Options& options, const Args& args) {
    ExpectCount(args, 1, "catalogue");
    const BoardSize size = ParseSize(args[0]);
    const auto mainCount =
        static_cast<int>(options.main ? ParseInteger(*options.main, "--main", 1, kMaxCount) : kDefaultMain);
    const auto bonusCount = static_cast<int>(
        options.bonus ? ParseInteger(*options.bonus, "--bonus", 0, kMaxCount) : kDefaultBonus);
    const int levels = mainCount + bonusCount;
    // The pool must hold at least as many puzzles as there are levels. The default grows with
    // them: --main 6000 with the default bonus needs 6028 levels, so the pool becomes 6028 instead
    // of 5000.
    const auto poolCount =
        static_cast<int>(options.pool ? ParseInteger(*options.pool, "--pool", levels, kMaxPool)
                                      : std::max<std::int64_t>(kDefaultPool, levels));
    const std::int64_t from =
        options.from
            ? ParseInteger(*options.from, "--from", CatalogueBuilder::FirstSeed, CatalogueBuilder::LastSeed)
            : CatalogueBuilder::FirstSeed;
    const std::string folder = options.out ? *options.out : ".";
    // An empty folder would make the paths below start with "/", the root folder.
    if (folder.empty()) throw UsageError("--out needs a folder");

    const std::string name = size.Name() + "seeds";
    CatalogueBuilder builder(size.Value(), from);
    const auto pool = DrawPool(builder, poolCount, name);
    const auto ladder = CatalogueBuilder::Ladder(pool, levels, CatalogueBuilder::TargetShares(size.Value()));
    // The cut relies on the ladder holding all the levels asked for. With the defaults, entries 0
    // to 91 become the main list and 92 to 119 the bonus list, so the bonus levels carry on the
    // numbering at 93.
    const std::vector<CatalogueBuilder::Entry> mainList(ladder.begin(), ladder.begin() + mainCount);
    const std::vector<CatalogueBuilder::Entry> bonusList(ladder.begin() + mainCount, ladder.end());

    const std::string mainPath = folder + "/" + name + ".txt";
    const std::string bonusPath = folder + "/" + name + "_bonus_2019.txt";
    // The files are written before anything is printed, so a failed write leaves Run by an
    // exception with no ladder or summary on stdout.
    WriteBoth(mainPath, CatalogueBuilder::ResourceText(mainList), bonusPath,
              CatalogueBuilder::ResourceText(bonusList));
    if (options.ladder) PrintLadder(ladder);
    std::printf("%s: %s, %s: %s; a pool of %d puzzles from seeds %lld to %lld, %lld tried\n",
                mainPath.c_str(), LevelRange(1, mainCount).c_str(), bonusPath.c_str(),
                LevelRange(mainCount + 1, bonusCount).c_str(), poolCount, static_cast<long long>(from),
                static_cast<long long>(builder.LastTried()), static_cast<long long>(builder.Tried()));
    PrintTiers(pool, ladder);
    // Output may still sit in the buffer, and flushing it here lets a failed write show in the
    // exit status. The two lists are already in place by then.
    return std::fflush(stdout) == 0 ? 0 : 1;
}

// CLI11 fills the options after Setup has returned and the returned function reads them later
// still, so both share ownership of them through the shared_ptr.
CommandFunction Setup(CLI::App& command) {
    auto options = std::make_shared<Options>();
    AddValue(command, "--main", "COUNT", "levels in the main list (1 to 100000, default 92)", options->main);
    AddValue(command, "--bonus", "COUNT", "levels in the bonus list (0 to 100000, default 28)", options->bonus);
    AddValue(command, "--pool", "COUNT",
             "graded puzzles to pick the levels from (at least main + bonus, default 5000)", options->pool);
    AddValue(command, "--from", "SEED", "the first seed tried (10 to 2147483647, default 10)", options->from);
    AddValue(command, "--out", "DIR", "the folder the two lists are written to (default: the current one)",
             options->out);
    command.add_flag("--ladder", options->ladder, "print every level as a JSON line");
    return [options](const Args& args) { return Run(*options, args); };
}

// Nothing refers to this object; its constructor adds the command to the registry during static
// initialization, before CommandRegistry::Main looks up the commands.
const RegisterCommand registration(
    {.name = "catalogue",
     .summary = "writes the main and bonus level lists of one size",
     .usage = {"catalogue SIZE [--main COUNT] [--bonus COUNT] [--pool COUNT] [--from SEED] [--out DIR] [--ladder]"},
     .setup = Setup});

}  // namespace

}  // namespace ZemraTool
