#pragma once

#include "core/puzzle/Cage.h"

namespace Zemra {

// Remainder cage of two cells: total is larger mod smaller. Has no
// combination list of its own; prunes as a difference cage does, with total
// the remainder.
class ModuloCage : public Cage {
public:
    // Takes over src's cells and positions (an rvalue src keeps only its
    // elements) and computes total from src's elements.
    ModuloCage(Constraint&& src, int size, int id);
    ModuloCage(const Constraint& src, int size, int id) : ModuloCage(Constraint(src), size, id) {}

    CageKind Kind() const override { return CageKind::Modulo; }
    void PreProcess(int size, CandidateMap& state) const override;

protected:
    bool Accepts(const int* values, int count) const override;
};

}  // namespace Zemra
