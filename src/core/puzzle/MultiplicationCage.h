#pragma once

#include "core/puzzle/Cage.h"

namespace Zemra {

// Product cage of two or more cells: total is the product of the solution
// values. Prunes v > total, v not dividing total, and v below
// ceil(total / N^(cells - 1)).
class MultiplicationCage : public Cage {
public:
    // Takes over src's cells and positions (Cage) and computes total from
    // src's elements.
    MultiplicationCage(Constraint src, int size, int id);

    CageKind Kind() const override { return CageKind::Multiplication; }
    void PreProcess(int size, CandidateMap& state) const override;

protected:
    void setPossibleNums() override;
    bool Accepts(const int* values, int count) const override;

private:
    CombinationList getAllMultiplyCombos(int max_val, int target_sum, int n_cells);
    void getMultiplyCombos(int max_val, int target_sum, int n_cells);

    // Scratch of the combination search.
    Combination getAllCombos_Numbers;
    CombinationList getAllCombos_ResultSet;
};

}  // namespace Zemra
