/*
 * Computes a cage's product from its solution values, searches for the combinations that reach it,
 * and prunes or tests values against it. The search fills buffers owned by getAllMultiplyCombos,
 * which returns the finished list to setPossibleNums.
 */
#include "core/puzzle/MultiplicationCage.h"

#include <cmath>
#include <utility>

namespace Zemra {

namespace {

int TotalOf(const std::vector<int>& elements) {
    int product = 1;
    for (int v : elements) product *= v;
    return product;
}

}  // namespace

MultiplicationCage::MultiplicationCage(Constraint&& src, int size, int id)
    : Cage(std::move(src), size, id, TotalOf(src.GetCellElements())) {}

void MultiplicationCage::setPossibleNums() {
    *possibleNums = getAllMultiplyCombos(gridSize, total, GetNumCells());
}

// Despite its name, target_sum carries the product to reach.
Cage::CombinationList MultiplicationCage::getAllMultiplyCombos(int max_val, int target_sum, int n_cells) const {
    Combination getAllCombos_Numbers(static_cast<std::size_t>(n_cells > 0 ? n_cells : 0), 0);
    CombinationList getAllCombos_ResultSet;
    getMultiplyCombos(max_val, target_sum, n_cells, getAllCombos_Numbers, getAllCombos_ResultSet);
    return getAllCombos_ResultSet;
}

void MultiplicationCage::getMultiplyCombos(int max_val, int target_sum, int n_cells, Combination& getAllCombos_Numbers,
                           CombinationList& getAllCombos_ResultSet) const {
    SearchCombos(true, max_val, target_sum, n_cells, getAllCombos_Numbers, getAllCombos_ResultSet);
}

void MultiplicationCage::PreProcess(int size, CandidateMap& state) const {
    // The least v that works when the other cells all hold the maximum: size 6, total 60 and 3
    // cells give 60 / 36, rounded up to 2.
    const int minPossible =
        static_cast<int>(std::ceil(static_cast<double>(total) / std::pow(static_cast<double>(size), GetNumCells() - 1)));
    const long long t = total;
    RemoveCandidates(size, state, [&](int v) {
        // Zero is handled apart because t % 0 is undefined.
        const bool divides = v == 0 ? t == 0 : t % v == 0;
        return v > total || !divides || v < minPossible;
    });
}

bool MultiplicationCage::Accepts(const int* values, int count) const {
    long long product = 1;
    // Stops once the product leaves the int range, so a multiplication takes two int-sized factors
    // and cannot overflow long long.
    for (int k = 0; k < count && product == static_cast<int>(product); ++k) product *= values[k];
    return product == total;
}

}  // namespace Zemra
