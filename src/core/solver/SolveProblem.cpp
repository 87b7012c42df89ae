// ZemraGenerator::SolveProblem: runs one of the solvers on the generator's
// current problem. Declared with the generator, defined here with the
// solvers it dispatches to.
#include <thread>

#include "core/puzzle/ZemraGenerator.h"
#include "core/solver/BruteForceSolver.h"
#include "core/solver/DepthFirstSolver.h"
#include "core/solver/HalvaneSolver.h"
#include "core/solver/SearchTimedOut.h"

namespace Zemra {

namespace {

// The three thirds of the first row's line indices, each bound computed in
// single precision from the length of the worker's own line list and
// truncated (0 .. 239, 240 .. 479, 480 .. 719 for order 6).
bool RunPart(HalvaneSolver& solver, int worker) {
    const RowList& list = solver.WorkerLines(worker);
    const float count = static_cast<float>(list.size());
    const int oneThird = static_cast<int>(count / 3.0f);
    const int twoThirds = static_cast<int>(count * 0.6666667f);
    const int start = worker == 1 ? 0 : worker == 2 ? oneThird : twoThirds;
    const int end = worker == 1 ? oneThird : worker == 2 ? twoThirds : static_cast<int>(list.size());
    return solver.CheckAllCombinations6(start, end, solver.WorkerGrid(worker), list);
}

}  // namespace

void ZemraGenerator::Part1() { RunPart(*HalvaneSolver, 1); }
void ZemraGenerator::Part2() { RunPart(*HalvaneSolver, 2); }
void ZemraGenerator::Part3() { RunPart(*HalvaneSolver, 3); }

std::string ZemraGenerator::SolveProblem(int alogrithm, bool& success) {
    if (alogrithm == 0) {
        BruteForceSolver = std::make_shared<Zemra::BruteForceSolver>(problem);
        BruteForceSolver->SetDeadline(solveDeadline);
        BruteForceSolver->StartTimer();
        const bool solved = BruteForceSolver->Solve();
        if (BruteForceSolver->TimedOut()) throw SearchTimedOut();
        success = solved;
        solution = BruteForceSolver->GetSolution();
        BruteForceSolver->StopTimer();
        return BruteForceSolver->GetElapsedTimeAsString();
    }
    if (alogrithm == 1) {
        // Creation builds the line table (and fails for sizes other than
        // 4 to 6); the timer starts after it.
        HalvaneSolver = std::make_shared<Zemra::HalvaneSolver>(problem);
        Zemra::HalvaneSolver& solver = *HalvaneSolver;
        solver.SetDeadline(solveDeadline);
        solver.StartTimer();
        if (size == 6) {
            {
                // Both workers are joined before any result is read.
                std::jthread part1([this] { Part1(); });
                std::jthread part2([this] { Part2(); });
                Part3();
            }
        } else if (size == 5) {
            solver.CheckAllCombinations5();
        } else {
            solver.CheckAllCombinations4();
        }
        if (solver.TimedOut()) throw SearchTimedOut();
        solution = solver.GetSolution();
        solver.StopTimer();
        success = solver.FoundASolution() > 0;
        return solver.GetElapsedTimeAsString();
    }
    DfsSolver = std::make_shared<Zemra::DepthFirstSolver>(problem);
    DfsSolver->SetDeadline(solveDeadline);
    DfsSolver->StartTimer();
    const bool solved = DfsSolver->Solve();
    if (DfsSolver->TimedOut()) throw SearchTimedOut();
    success = solved;
    solution = DfsSolver->GetSolution();
    DfsSolver->StopTimer();
    return DfsSolver->GetElapsedTimeAsString();
}

}  // namespace Zemra
