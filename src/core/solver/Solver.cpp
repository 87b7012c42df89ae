/*
 * Gives the solvers their common ground: a non-null problem, a deadline that searches poll, a
 * stopwatch, and helpers that compare or reshape fillings. SolveProblem sets the deadline and
 * starts the timer before searching. It stops the timer before asking for the elapsed text, which
 * reads only the difference StopTimer stored.
 */
#include "core/solver/Solver.h"

#include <stdexcept>

#include "core/util/FloatText.h"
#include "core/services/Services.h"

namespace Zemra {

Solver::Solver(std::shared_ptr<Zemra::Problem> solvedProblem) : problem(std::move(solvedProblem)) {
    if (!problem) throw std::invalid_argument("Solver: no problem");
}

bool Solver::DeadlinePassed() {
    if (!deadline) return false;
    // Once one thread has seen the deadline pass, later calls answer from the flag without reading
    // the clock.
    if (TimedOut()) return true;
    if (Clock::now() < *deadline) return false;
    timedOut.store(true, std::memory_order_relaxed);
    return true;
}

void Solver::StartTimer() { startTime = Services::Time().NowTicks(); }

void Solver::StopTimer() {
    endTime = Services::Time().NowTicks();
    elapsedTime = endTime - startTime;
}

std::string Solver::GetElapsedTimeAsString() const {
    // Ticks are 100 ns long: 25,000,000 of them give 2.5 seconds.
    const float seconds = static_cast<float>(elapsedTime) / 10000000.0f;
    return FloatText::Format(seconds) + " seconds.";
}

bool Solver::VerifySolution(const RowList& attempt, const RowList& theSolution) const {
    const int n = problem->GetSize();
    // Sizes are checked before indexing; surplus rows or columns are ignored.
    if (static_cast<int>(attempt.size()) < n || static_cast<int>(theSolution.size()) < n) return false;
    for (int r = 0; r < n; ++r) {
        if (static_cast<int>(attempt[r].size()) < n || static_cast<int>(theSolution[r].size()) < n) return false;
        for (int c = 0; c < n; ++c)
            if (attempt[r][c] != theSolution[r][c]) return false;
    }
    return true;
}

RowList Solver::CreateSolution(const CandidateMap& solution) const {
    const int n = problem->GetSize();
    // Cells the map doesn't cover stay 0. For n = 4, cell 6 lands in row 1, column 2.
    RowList rows(static_cast<std::size_t>(n), std::vector<int>(static_cast<std::size_t>(n), 0));
    // Cells beyond the square have no place in it and are left out.
    for (int k = 0; k < solution.Count() && k < n * n; ++k) rows[k / n][k % n] = solution[k].First();
    return rows;
}

bool Solver::IsTheSolution(const int* valueByCell) const {
    const std::vector<int>& generated = problem->GetSolution();
    // The stored solution sets the bound, so valueByCell needs at least that many entries.
    for (std::size_t k = 0; k < generated.size(); ++k)
        if (valueByCell[k] != generated[k]) return false;
    return true;
}

}  // namespace Zemra
