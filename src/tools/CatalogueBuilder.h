#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/catalogue/DifficultyGrader.h"

namespace ZemraTool {

// Picks and grades the seeds of one size's catalogue resources. Seeds are
// tried in increasing order from a first seed, one of each pair 2k, 2k + 1
// (the two name the same puzzle); a seed is taken when its puzzle has
// exactly one solution by the exact counter and differs from every puzzle
// taken before. Everything depends on the size and the first seed only.
class CatalogueBuilder {
public:
    // Seeds are written in decimal and read back as int: at least two
    // digits (shorter texts are skipped by the reader), at most 2^31 - 1.
    static constexpr std::int64_t FirstSeed = 10;
    static constexpr std::int64_t LastSeed = 2147483647;

    struct Entry {
        std::int32_t seed = 0;
        Zemra::DifficultyGrader::Grade grade;
        int digit = 0;
    };
    // (puzzles taken by this call so far, puzzles it wants, seeds tried in all)
    using Progress = std::function<void(int, int, std::int64_t)>;

    // Throws std::invalid_argument for a size outside 4..9 or a first seed
    // outside FirstSeed..LastSeed.
    CatalogueBuilder(int size, std::int64_t from);

    // The next `count` puzzles, going on from where the last call stopped,
    // graded. Throws std::runtime_error when the seeds run out first.
    std::vector<Entry> Take(int count, const Progress& progress = {});

    // Orders the list easiest first (ties keep their order) and gives each
    // entry its difficulty digit: the easiest ninth 9, the hardest ninth 1,
    // so that the catalogue, which puts the highest digit first, keeps this
    // order.
    static void Grade(std::vector<Entry>& list);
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
