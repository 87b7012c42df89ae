#pragma once

#include "core/puzzle/Cage.h"

namespace Zemra {

// Product cage of two or more cells: total is the product of the solution
// values. Prunes v > total, v not dividing total, and v below
// ceil(total / N^(cells - 1)).
class MultiplicationCage : public Cage {
public:
    // Takes over src's cells and positions (an rvalue src keeps only its
    // elements) and computes total from src's elements.
    MultiplicationCage(Constraint&& src, int size, int id);
    MultiplicationCage(const Constraint& src, int size, int id) : MultiplicationCage(Constraint(src), size, id) {}

    CageKind Kind() const override { return CageKind::Multiplication; }
    void PreProcess(int size, CandidateMap& state) const override;

protected:
    void setPossibleNums() override;
    bool Accepts(const int* values, int count) const override;

private:
    // The search keeps its scratch (the combination under construction and
    // the results so far) in locals, so that a cage stays small.
    CombinationList getAllMultiplyCombos(int max_val, int target_sum, int n_cells) const;
    void getMultiplyCombos(int max_val, int target_sum, int n_cells, Combination& getAllCombos_Numbers,
                        CombinationList& getAllCombos_ResultSet) const;
};

}  // namespace Zemra
