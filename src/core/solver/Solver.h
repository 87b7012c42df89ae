#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/puzzle/CandidateMap.h"
#include "core/puzzle/Problem.h"
#include "core/puzzle/RowList.h"

namespace Zemra {

// Base of the puzzle solvers: the problem being solved, a budget of search
// states, an optional deadline, a wall-clock timer on the local clock
// (Services::Time()), the result flags, and the two conversions every solver
// shares.
class Solver {
public:
    explicit Solver(std::shared_ptr<Zemra::Problem> problem);
    virtual ~Solver() = default;
    Solver(const Solver&) = delete;
    Solver& operator=(const Solver&) = delete;

    const std::shared_ptr<Zemra::Problem>& GetProblem() const { return problem; }

    std::int64_t StatesBeforeTimeout() const { return statesBeforeTimeout; }
    void SetStatesBeforeTimeout(std::int64_t states) { statesBeforeTimeout = states; }
    bool FoundTHESolution() const { return foundTheSolution; }
    void SetFoundTHESolution(bool found) { foundTheSolution = found; }
    bool OutputString() const { return outputString; }
    void SetOutputString(bool output) { outputString = output; }
    std::int32_t FoundNSolutions() const { return foundNSolutions; }
    void SetFoundNSolutions(std::int32_t count) { foundNSolutions = count; }
    std::int32_t FountTHESolutionNTimes() const { return fountTheSolutionNTimes; }
    void SetFountTHESolutionNTimes(std::int32_t count) { fountTheSolutionNTimes = count; }

    // A point in time after which the search gives up, its result then
    // undefined (none by default, or when `at` holds none). The search looks
    // at the clock every DeadlinePollStates states, so a search that ends
    // sooner is not stopped. Set it before the search starts.
    using Clock = std::chrono::steady_clock;
    static constexpr std::int64_t DeadlinePollStates = 4096;
    void SetDeadline(std::optional<Clock::time_point> at) { deadline = at; }
    // Whether a search of this solver stopped at the deadline.
    bool TimedOut() const { return timedOut.load(std::memory_order_relaxed); }

    void StartTimer();
    void StopTimer();
    // endTime - startTime in 100-ns ticks.
    std::int64_t GetElapsedTime() const { return elapsedTime; }
    // The elapsed seconds as a single-precision number in the general
    // format (at most 7 significant digits, the culture's decimal
    // separator), then " seconds.".
    std::string GetElapsedTimeAsString() const;

    // Whether the two squares agree in every cell of the problem's size.
    bool VerifySolution(const RowList& attempt, const RowList& theSolution) const;
    // The first value of each cell's set (0 when empty), cell k at row
    // k / n, column k % n.
    RowList CreateSolution(const CandidateMap& solution) const;

protected:
    // Whether a filling by cell id equals the problem's generated solution.
    bool IsTheSolution(const int* valueByCell) const;

    // Whether the deadline has passed (reading the clock); once it has,
    // TimedOut() holds. May be called from several workers at once.
    bool DeadlinePassed();

    std::shared_ptr<Zemra::Problem> problem;
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
    std::int64_t elapsedTime = 0;

private:
    std::int64_t statesBeforeTimeout = 5000000;
    bool foundTheSolution = false;
    bool outputString = true;
    std::int32_t foundNSolutions = 0;
    std::int32_t fountTheSolutionNTimes = 0;
    std::optional<Clock::time_point> deadline;
    std::atomic<bool> timedOut{false};
};

}  // namespace Zemra
