#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/puzzle/CandidateMap.h"
#include "core/puzzle/Problem.h"
#include "core/puzzle/RandomMT.h"

namespace Zemra {

class DepthFirstSolver;
class BruteForceSolver;
class HalvaneSolver;

// Builds the puzzle of a (size, seed): seeds a fresh RandomMT with the seed
// sign-extended to 64 bits and constructs the Problem from it. Holds exactly
// one problem at a time; SetNewProblem replaces the problem, the random
// source and the cage-id map together.
class ZemraGenerator {
public:
    // modEnabled is false: the game never shows remainder cages.
    ZemraGenerator(int startupSize, std::int32_t seed);
    // For tools and checks: problems that may contain ModuloCages.
    ZemraGenerator(int startupSize, std::int32_t seed, bool modEnabled);

    void SetNewProblem(int size, std::int32_t seed);

    int Size() const { return size; }
    bool ModEnabled() const { return modEnabled; }
    const std::shared_ptr<Zemra::Problem>& Problem() const { return problem; }
    void SetProblem(std::shared_ptr<Zemra::Problem> newProblem) { problem = std::move(newProblem); }
    // The cage-id map (cell id -> cage id) of the problem SetNewProblem
    // built: the very map object of that problem, not a copy.
    const std::vector<int>& CageIDs() const { return *cageIDs; }
    // The random source that built the current problem; Draws() tells how
    // many outputs the construction consumed.
    const MersenneTwister::RandomMT& Random() const { return random; }

    // The result of the last solver run; empty before.
    const CandidateMap& Solution() const { return solution; }

    // Runs one of the solvers on the current problem and reports through
    // `success` whether it found a solution; defined with the solvers
    // (src/core/solver), which also set `solution` and the solver objects.
    std::string SolveProblem(int alogrithm, bool& success);
    // Makes the following SolveProblem runs give up at a point in time: the
    // solver stops and SolveProblem throws SearchTimedOut, `success` and
    // Solution() left as they were. A search that ends first is not
    // affected.
    void SetSolveDeadline(std::chrono::steady_clock::time_point at) { solveDeadline = at; }

    // The solver objects of the last SolveProblem run; empty before.
    std::shared_ptr<Zemra::DepthFirstSolver> DfsSolver;
    std::shared_ptr<Zemra::BruteForceSolver> BruteForceSolver;
    std::shared_ptr<Zemra::HalvaneSolver> HalvaneSolver;

private:
    // The three thirds of the first row's line indices of a 6x6
    // line-combination search, run at the same time by SolveProblem.
    void Part1();
    void Part2();
    void Part3();

    int size = 0;
    bool modEnabled = false;
    MersenneTwister::RandomMT random;
    std::shared_ptr<Zemra::Problem> problem;
    // Shares ownership with the problem that built it, so it stays the same
    // object even if SetProblem installs another problem.
    std::shared_ptr<const std::vector<int>> cageIDs;
    CandidateMap solution;
    std::optional<std::chrono::steady_clock::time_point> solveDeadline;
};

}  // namespace Zemra
