#pragma once

#include "core/puzzle/Cage.h"

namespace Zemra {

// Quotient cage of two cells: total is larger / smaller (exact for every
// cage the generator builds). Prunes v > total whose multiple v * total
// exceeds N and that is not a multiple of total.
class DivisionCage : public Cage {
public:
    // Takes over src's cells and positions (an rvalue src keeps only its
    // elements) and computes total from src's elements.
    DivisionCage(Constraint&& src, int size, int id);
    DivisionCage(const Constraint& src, int size, int id) : DivisionCage(Constraint(src), size, id) {}

    CageKind Kind() const override { return CageKind::Division; }
    void PreProcess(int size, CandidateMap& state) const override;

protected:
    void setPossibleNums() override;
    bool Accepts(const int* values, int count) const override;
};

}  // namespace Zemra
