#pragma once

#include "core/puzzle/Cage.h"

namespace Zemra {

// Sum cage of two or more cells: total is the sum of the solution values.
// Prunes v >= total and v < total - N * (cells - 1).
class AdditionCage : public Cage {
public:
    // Takes over src's cells and positions (an rvalue src keeps only its
    // elements) and computes total from src's elements.
    AdditionCage(Constraint&& src, int size, int id);
    AdditionCage(const Constraint& src, int size, int id) : AdditionCage(Constraint(src), size, id) {}

    CageKind Kind() const override { return CageKind::Addition; }
    void PreProcess(int size, CandidateMap& state) const override;

protected:
    void setPossibleNums() override;
    bool Accepts(const int* values, int count) const override;

private:
    // The search keeps its scratch (the combination under construction and
    // the results so far) in locals, so that a cage stays small.
    CombinationList getAllAddCombos(int max_val, int target_sum, int n_cells) const;
    void getAddCombos(int max_val, int target_sum, int n_cells, Combination& getAllCombos_Numbers,
                        CombinationList& getAllCombos_ResultSet) const;
};

}  // namespace Zemra
