#pragma once

#include <cstdint>
#include <optional>

#include "core/board/BoardCell.h"

// The cells a hint attempt tries, for a Board's CellDraw: each drawn from
// Engine::Random, seeded from the local clock. An attempt within the same
// clock tick draws on from the last one, since seeding again would repeat
// the same cell for ever.
class HintDraw {
public:
    BoardCell operator()(int size);

private:
    std::optional<std::uint32_t> lastSeed;
};
