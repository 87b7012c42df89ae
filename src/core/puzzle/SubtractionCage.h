#pragma once

#include "core/puzzle/Cage.h"

namespace Zemra {

// Difference cage of two cells: total is larger - smaller. Prunes the v with
// N - total < v <= total (neither the smaller nor the larger value).
class SubtractionCage : public Cage {
public:
    // Takes over src's cells and positions (an rvalue src keeps only its
    // elements) and computes total from src's elements.
    SubtractionCage(Constraint&& src, int size, int id);
    SubtractionCage(const Constraint& src, int size, int id) : SubtractionCage(Constraint(src), size, id) {}

    CageKind Kind() const override { return CageKind::Subtraction; }
    void PreProcess(int size, CandidateMap& state) const override;

protected:
    void setPossibleNums() override;
    bool Accepts(const int* values, int count) const override;
};

}  // namespace Zemra
