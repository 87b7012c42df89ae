#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/solver/CageTable.h"

namespace Zemra {

class Problem;

// Measures how much work a puzzle asks of a player, by solving it the way a
// person would: candidates per cell, narrowed by the cheapest kind of
// reasoning that still makes progress, one sweep over the board at a time.
//
//   simple    every value decided in a row or column is struck from the
//             rest of it, a value with one place left in a row or column
//             goes there, and each cage keeps only the values of its
//             combinations that still fit (cost 1 per sweep);
//   advanced  k cells of a row or column sharing k values shut those
//             values out of the rest of it (k = 2..4), and a value every
//             combination of a cage puts into one row or column is struck
//             from the rest of that line (cost 3 per sweep);
//   probe     a value of a two-candidate cell that leads to a contradiction
//             under simple and advanced reasoning is removed (cost 15);
//   guess     when nothing else helps, an undecided cell with the fewest
//             candidates is given its solution value (cost 50).
//
// The score is the sum of these costs, so longer chains of reasoning and
// harder steps both raise it. openCells, the number of undecided cells
// summed over all steps, tells apart puzzles of equal score: the longer
// cells stay open, the more the player has to keep in mind. Sizes 1 to 9.
class DifficultyGrader {
public:
    static constexpr int SimpleCost = 1;
    static constexpr int AdvancedCost = 3;
    static constexpr int ProbeCost = 15;
    static constexpr int GuessCost = 50;

    struct Grade {
        int score = 0;
        int simpleSweeps = 0;
        int advancedSweeps = 0;
        int probes = 0;
        int guesses = 0;
        int openCells = 0;

        // Easier first: by score, then by openCells.
        bool EasierThan(const Grade& other) const {
            return score != other.score ? score < other.score : openCells < other.openCells;
        }
    };

    // `solution` holds the value of every cell by cell id; it must satisfy
    // the cages and be a Latin square (std::invalid_argument otherwise).
    DifficultyGrader(const CageTable& cages, std::vector<int> solution);
    explicit DifficultyGrader(const Problem& problem);

    Grade Run() const;

private:
    using Domains = std::array<std::uint16_t, 81>;
    enum class Outcome { Unchanged, Changed, Contradiction };

    struct CageCombos {
        std::vector<int> cells;
        std::vector<std::uint16_t> bits;  // cells.size() entries per combination

        // Whether the combination starting at bits[at] fits the candidates.
        bool Fits(std::size_t at, const Domains& d) const {
            for (std::size_t i = 0; i < cells.size(); ++i)
                if ((d[cells[i]] & bits[at + i]) == 0) return false;
            return true;
        }
    };

    // Changed when either changed anything; a contradiction wins.
    static Outcome Both(Outcome a, Outcome b);
    Outcome SimpleSweep(Domains& d) const;
    Outcome AdvancedSweep(Domains& d) const;
    Outcome Probe(Domains& d) const;
    // Simple, then advanced sweeps until neither changes anything.
    bool Settle(Domains& d) const;
    bool Solved(const Domains& d) const;

    Outcome LineSingles(Domains& d) const;
    Outcome CageFilter(Domains& d) const;
    Outcome NakedSubsets(Domains& d) const;
    Outcome CageLineValues(Domains& d) const;

    int n = 0;
    int cellCount = 0;
    std::uint16_t full = 0;
    std::vector<int> solution;
    std::vector<CageCombos> cages;
    std::vector<std::array<int, 9>> lines;  // rows and columns, interleaved
};

}  // namespace Zemra
