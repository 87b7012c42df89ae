/*
 * Builds a problem from a size and a seed, at construction and again on each SetNewProblem call.
 */
#include "core/puzzle/ZemraGenerator.h"

namespace Zemra {

ZemraGenerator::ZemraGenerator(int startupSize, std::int32_t seed) : ZemraGenerator(startupSize, seed, false) {}

ZemraGenerator::ZemraGenerator(int startupSize, std::int32_t seed, bool modEnabled) : modEnabled(modEnabled) {
    SetNewProblem(startupSize, seed);
}

void ZemraGenerator::SetNewProblem(int newSize, std::int32_t seed) {
    // Sign extension: a negative seed becomes 0xFFFFFFFF_xxxxxxxx.
    random = MersenneTwister::RandomMT(static_cast<std::uint64_t>(static_cast<std::int64_t>(seed)));
    size = newSize;
    // The problem draws from random while it is built, so the seeding must come first.
    problem = std::make_shared<Zemra::Problem>(size, modEnabled, random);
    // An aliasing pointer: it points at the grid but keeps the whole problem alive.
    cageIDs = std::shared_ptr<const std::vector<int>>(problem, &problem->GetGrid());
}

}  // namespace Zemra
