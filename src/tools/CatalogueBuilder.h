#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/catalogue/TechniqueGrader.h"

namespace ZemraTool {

// Builds the difficulty ladder of one size: draws a pool of candidate
// puzzles, grades them by the techniques they need and picks the levels.
//
// The pool: seeds are tried in increasing order from a first seed, one of
// each pair 2k, 2k + 1 (the two name the same puzzle); a seed is taken when
// its puzzle has exactly one solution by the exact counter and differs from
// every puzzle taken before. Everything depends on the size, the first seed
// and the pool's size only.
//
// The ladder: each tier gets a number of levels after a target share per
// size (fewer when the pool has too few puzzles of it, the rest going to
// the other tiers), the tiers follow each other easiest first, and within
// a tier the levels are spread evenly over the tier's puzzles ordered by
// their step measure (see StepsBefore), so the steps rise along it. The
// gentlest start comes first: levels 1 to GentleLevels are the puzzles of
// part 1a of tier 1 (singles and cage digits suffice) with the fewest
// steps, and the rest of tier 1 is spread over the tier's puzzles after
// the last of them.
class CatalogueBuilder {
public:
    // Seeds are written in decimal and read back as int: at least two
    // digits (shorter texts are skipped by the reader), at most 2^31 - 1.
    static constexpr std::int64_t FirstSeed = 10;
    static constexpr std::int64_t LastSeed = 2147483647;
    static constexpr int TierCount = Zemra::TechniqueGrader::TierCount;
    // The first levels, taken from part 1a of tier 1 while the pool and the
    // tier's share offer them.
    static constexpr int GentleLevels = 10;

    using Shares = std::array<int, TierCount>;  // per tier, in percent

    struct Entry {
        std::int32_t seed = 0;
        Zemra::TechniqueGrader::Grade grade;
        int digit = 0;
    };
    // (puzzles taken by this call so far, puzzles it wants, seeds tried in all)
    using Progress = std::function<void(int, int, std::int64_t)>;

    // Throws std::invalid_argument for a size outside 4..9 or a first seed
    // outside FirstSeed..LastSeed.
    CatalogueBuilder(int size, std::int64_t from);

    // The next `count` puzzles, going on from where the last call stopped,
    // graded, in seed order. Puzzles that need no step at all are passed
    // over. Throws std::runtime_error when the seeds run out first.
    std::vector<Entry> Take(int count, const Progress& progress = {});

    // The target share of each tier along a size's ladder: the small sizes
    // stay in the low tiers, the large ones climb to the top.
    static Shares TargetShares(int size);
    // How many of `levels` levels each tier gets from a pool with `available`
    // puzzles per tier. Tier 1 gets at least one level (the first), and so
    // does the hardest tier with a share that the pool offers; the other
    // levels go one by one to the tier furthest below its share (highest
    // share / (2 * taken + 1)) that still has puzzles left. A tier without a
    // share is used only when no tier with one has puzzles left. Throws
    // std::runtime_error when the pool has no tier-1 puzzle or fewer puzzles
    // than levels.
    static std::array<int, TierCount> TierCounts(const std::array<int, TierCount>& available, int levels,
                                                 const Shares& shares);
    // The ladder of `levels` levels picked from the pool, in play order,
    // each with its difficulty digit (see SetDigits).
    static std::vector<Entry> Ladder(const std::vector<Entry>& pool, int levels, const Shares& shares);
    // Whether a comes before b within one tier: fewer steps of the tier
    // itself, then fewer steps in all.
    static bool StepsBefore(const Entry& a, const Entry& b);
    // Digits 9 down to 1 over the whole list, a ninth of it each, so that
    // they never rise along it and the catalogue, which sorts each list by
    // digit highest first, keeps the order.
    static void SetDigits(std::vector<Entry>& ladder);
    // One "seed digit" line per entry, each ended by a line feed.
    static std::string ResourceText(const std::vector<Entry>& list);

    std::int64_t Tried() const { return tried; }
    // The last seed tried, FirstSeed - 1 before any.
    std::int64_t LastTried() const { return lastTried; }

private:
    int size;
    std::int64_t next;
    std::int64_t lastTried = FirstSeed - 1;
    std::int64_t tried = 0;
    std::set<std::string> taken;  // the puzzles taken, in a comparable form
};

}  // namespace ZemraTool
