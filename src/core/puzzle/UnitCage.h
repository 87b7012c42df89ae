#pragma once

#include "core/puzzle/Cage.h"

namespace Zemra {

// Single-cell cage whose value is given: total is that value. PreProcess
// sets the cell's candidates to exactly {total}.
class UnitCage : public Cage {
public:
    // Takes over src's cells and positions (an rvalue src keeps only its
    // elements) and computes total from src's elements.
    UnitCage(Constraint&& src, int size, int id);
    UnitCage(const Constraint& src, int size, int id) : UnitCage(Constraint(src), size, id) {}

    CageKind Kind() const override { return CageKind::Unit; }
    void PreProcess(int size, CandidateMap& state) const override;

protected:
    void setPossibleNums() override;
    bool Accepts(const int* values, int count) const override;
};

}  // namespace Zemra
