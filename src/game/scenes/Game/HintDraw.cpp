/*
 * Draws x, then y, for one cell from the shared engine generator, reseeding it first whenever the
 * clock's low 32 bits have changed.
 */
#include "game/scenes/Game/HintDraw.h"

#include "core/services/Services.h"
#include "platform/engine/Random.h"

BoardCell HintDraw::operator()(int size) {
    const auto seed = static_cast<std::uint32_t>(Services::Time().NowTicks());
    if (lastSeed != seed) {
        Engine::Random::InitState(static_cast<int>(seed));
        lastSeed = seed;
    }
    const int x = Engine::Random::Range(0, size);
    const int y = Engine::Random::Range(0, size);
    return {x, y};
}
