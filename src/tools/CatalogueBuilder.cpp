#include "CatalogueBuilder.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include "core/puzzle/BoardSize.h"
#include "core/puzzle/ZemraGenerator.h"
#include "core/solver/SolutionCounter.h"

namespace ZemraTool {

namespace {

// The solution, the cage-id map and each cage's kind and total: two seeds
// with equal keys show the player the same puzzle.
std::string PuzzleKey(const Zemra::Problem& problem) {
    // The commas keep ids apart: without them 1, 12 and 11, 2 would both read 112.
    std::string key;
    for (int v : problem.GetSolution()) key += static_cast<char>('0' + v);
    for (int id : problem.GetGrid()) key += std::to_string(id) + ",";
    for (const auto& cage : problem.GetCages())
        key += std::to_string(static_cast<int>(cage->Kind())) + ":" + std::to_string(cage->GetTotal()) + ";";
    return key;
}

// The tier's index, 0 for tier 1.
std::size_t TierIndex(const CatalogueBuilder::Entry& entry) {
    // Clamped so that an entry with a tier out of range still gives a valid array index.
    return static_cast<std::size_t>(std::clamp(entry.grade.tier, 1, CatalogueBuilder::TierCount) - 1);
}

// Appends `want` of the puzzles in step order, evenly spaced from the first
// to the last; the picks differ since want <= their count. One level is the
// first (`gentlest`) or the last.
void Spread(std::span<const CatalogueBuilder::Entry> group, std::size_t want, bool gentlest,
            std::vector<CatalogueBuilder::Entry>& ladder) {
    if (want == 1) {
        ladder.push_back(gentlest ? group.front() : group.back());
        return;
    }
    for (std::size_t j = 0; j < want; ++j) ladder.push_back(group[j * (group.size() - 1) / (want - 1)]);
}

// Tier 1's `want` levels from its puzzles in step order: first up to
// GentleLevels of part 1a, fewest steps first, then the rest spread over the
// puzzles after the last of those, so that the steps never fall (over the
// tier's last puzzles not taken when too few come after it).
void AppendTierOne(const std::vector<CatalogueBuilder::Entry>& group, std::size_t want,
                   std::vector<CatalogueBuilder::Entry>& ladder) {
    const std::size_t gentleWanted = std::min<std::size_t>(want, CatalogueBuilder::GentleLevels);
    std::vector<CatalogueBuilder::Entry> others;  // the puzzles not taken, in step order
    std::size_t gentle = 0, othersBefore = 0;  // othersBefore: those before the last part-1a level
    for (const auto& entry : group) {
        if (gentle < gentleWanted && entry.grade.cageDigitsSuffice) {
            ladder.push_back(entry);
            ++gentle;
            othersBefore = others.size();
        } else {
            others.push_back(entry);
        }
    }
    const std::size_t left = want - gentle;
    if (left == 0) return;
    const std::size_t from = std::min(othersBefore, others.size() - left);
    Spread(std::span(others).subspan(from), left, true, ladder);
}

}  // namespace

CatalogueBuilder::CatalogueBuilder(int size, std::int64_t from) : size(size), next(from) {
    if (!BoardSize::FromInt(size)) throw std::invalid_argument("catalogue size must be 4 to 9");
    if (from < FirstSeed || from > LastSeed)
        throw std::invalid_argument("the first seed must be " + std::to_string(FirstSeed) + " to " +
                                    std::to_string(LastSeed));
}

std::vector<CatalogueBuilder::Entry> CatalogueBuilder::Take(int count, const Progress& progress) {
    std::vector<Entry> list;
    while (static_cast<int>(list.size()) < count) {
        if (next > LastSeed) throw std::runtime_error("ran out of seeds below 2^31");
        const auto seed = static_cast<std::int32_t>(next);
        lastTried = next;
        // Both 6 and 7 lead to 8, so after the first seed only even ones are tried.
        next = (next | 1) + 1;  // the other seed of the pair names the same puzzle
        ++tried;
        const Zemra::ZemraGenerator generator(size, seed);
        const Zemra::Problem& problem = *generator.Problem();
        // Two solutions are enough to reject a puzzle; an incomplete count is rejected too, as it
        // could have missed one.
        const auto counted = Zemra::SolutionCounter(problem).Count(2);
        if (counted.solutions == 1 && counted.complete) {
            const auto grade = Zemra::TechniqueGrader(problem).Run();
            // The tier is tested first, so the key of an ungraded puzzle never enters taken.
            if (grade.tier >= 1 && taken.insert(PuzzleKey(problem)).second)
                list.push_back(Entry{seed, grade, 0});
        }
        if (progress) progress(static_cast<int>(list.size()), count, tried);
    }
    return list;
}

// Weights for tiers 1 to 5; each row adds up to 100, and larger sizes move weight towards the
// higher tiers. A tier with share 0 is used by TierCounts only when those with a share run out.
CatalogueBuilder::Shares CatalogueBuilder::TargetShares(int size) {
    switch (size) {
        case 4: return {55, 30, 10, 5, 0};
        case 5: return {40, 30, 15, 15, 0};
        case 6: return {30, 30, 20, 15, 5};
        case 7: return {25, 25, 25, 15, 10};
        case 8: return {20, 25, 25, 18, 12};
        case 9: return {15, 20, 25, 25, 15};
        default: throw std::invalid_argument("catalogue size must be 4 to 9");
    }
}

std::array<int, CatalogueBuilder::TierCount> CatalogueBuilder::TierCounts(
    const std::array<int, TierCount>& available, int levels, const Shares& shares) {
    int total = 0;
    for (int a : available) total += a;
    if (total < levels)
        throw std::runtime_error("the pool holds " + std::to_string(total) + " puzzles for " +
                                 std::to_string(levels) + " levels: draw a larger pool");
    std::array<int, TierCount> counts{};
    if (levels <= 0) return counts;
    if (available[0] == 0) throw std::runtime_error("the pool holds no tier-1 puzzle: draw a larger pool");
    constexpr std::size_t none = TierCount;
    // One level is set aside for tier 1, and the loop below sets one aside for the highest other
    // tier that has both a share and puzzles, before the rest is split by share.
    counts[0] = 1;
    int placed = 1;
    for (std::size_t t = TierCount - 1; t > 0 && placed < levels; --t)
        if (shares[t] > 0 && available[t] > 0) {
            counts[t] = 1;
            ++placed;
            break;
        }
    // Whether tier a is further below its share than tier b:
    // shares[a] / (2 counts[a] + 1) > shares[b] / (2 counts[b] + 1).
    const auto furtherBelow = [&](std::size_t a, std::size_t b) {
        // Cross-multiplied to stay in whole numbers. With shares 55 and 30 and counts 1 and 0, 55
        // * 1 is less than 30 * 3, so the second tier gets the next level.
        return static_cast<long long>(shares[a]) * (2 * counts[b] + 1) >
               static_cast<long long>(shares[b]) * (2 * counts[a] + 1);
    };
    for (; placed < levels; ++placed) {
        std::size_t best = none;
        for (std::size_t t = 0; t < counts.size(); ++t)
            if (counts[t] < available[t] && shares[t] > 0 && (best == none || furtherBelow(t, best)))
                best = t;
        // Runs when each tier with a share is used up, and takes the lowest tier with puzzles
        // left. There is one, since total >= levels was checked above, so best is a valid index
        // afterwards.
        for (std::size_t t = 0; t < counts.size() && best == none; ++t)
            if (counts[t] < available[t]) best = t;
        ++counts[best];
    }
    return counts;
}

// Within a tier, fewer steps at that tier's own level come first, then fewer steps in total.
// Ladder compares entries of one tier only, so both indexes agree there.
bool CatalogueBuilder::StepsBefore(const Entry& a, const Entry& b) {
    const std::size_t tier = std::max(TierIndex(a), TierIndex(b));
    if (a.grade.steps[tier] != b.grade.steps[tier]) return a.grade.steps[tier] < b.grade.steps[tier];
    return a.grade.TotalSteps() < b.grade.TotalSteps();
}

std::vector<CatalogueBuilder::Entry> CatalogueBuilder::Ladder(const std::vector<Entry>& pool, int levels,
                                                               const Shares& shares) {
    std::array<std::vector<Entry>, TierCount> byTier;
    std::array<int, TierCount> available{};
    for (const Entry& entry : pool) byTier[TierIndex(entry)].push_back(entry);
    for (std::size_t t = 0; t < byTier.size(); ++t) {
        std::stable_sort(byTier[t].begin(), byTier[t].end(), StepsBefore);
        available[t] = static_cast<int>(byTier[t].size());
    }
    const auto counts = TierCounts(available, levels, shares);
    std::vector<Entry> ladder;
    AppendTierOne(byTier[0], static_cast<std::size_t>(counts[0]), ladder);
    // Above tier 1 one level is the tier's hardest puzzle.
    for (std::size_t t = 1; t < byTier.size(); ++t)
        if (counts[t] > 0) Spread(byTier[t], static_cast<std::size_t>(counts[t]), false, ladder);
    SetDigits(ladder);
    return ladder;
}

void CatalogueBuilder::SetDigits(std::vector<Entry>& ladder) {
    const std::size_t count = ladder.size();
    // Splits the ladder into nearly equal bands from 9 downwards. With 20 levels, ranks 0 to 2 get
    // 9, rank 3 gets 8 (27 / 20 = 1) and rank 19 gets 1 (171 / 20 = 8). As rank stays below count,
    // the digit cannot fall below 1.
    for (std::size_t rank = 0; rank < count; ++rank)
        ladder[rank].digit = 9 - static_cast<int>(rank * 9 / count);
}

std::string CatalogueBuilder::ResourceText(const std::vector<Entry>& list) {
    std::string text;
    for (const Entry& entry : list)
        text += std::to_string(entry.seed) + " " + std::to_string(entry.digit) + "\n";
    return text;
}

}  // namespace ZemraTool
