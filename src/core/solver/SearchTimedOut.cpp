/*
 * Gives the timeout exception its fixed message, set through std::runtime_error.
 */
#include "core/solver/SearchTimedOut.h"

namespace Zemra {

SearchTimedOut::SearchTimedOut() : std::runtime_error("the search was stopped at its deadline") {}

}  // namespace Zemra
