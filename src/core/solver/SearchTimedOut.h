#pragma once

#include <stdexcept>

namespace Zemra {

// Thrown by ZemraGenerator::SolveProblem when its solver stopped at the
// deadline set with SetSolveDeadline, before the search was done.
class SearchTimedOut : public std::runtime_error {
public:
    SearchTimedOut();
};

}  // namespace Zemra
