/*
 * Flattens the cages of a problem into parallel arrays and tests filled squares against them.
 * FromProblem translates kinds to rules and positions to cell ids, and AddCage appends the result.
 * AllHold asks Holds for each cage, which gathers the values by cell id and leaves the arithmetic
 * to HoldsForValues. A cage that cannot be evaluated is stored as Never instead of being dropped,
 * so cage indexes still match the problem's order.
 */
#include "core/solver/CageTable.h"

#include <algorithm>
#include <cstdlib>

#include "core/puzzle/Problem.h"

namespace Zemra {

CageTable CageTable::FromProblem(const Problem& problem) {
    CageTable table(problem.GetSize());
    const int n = problem.GetSize();
    std::vector<int> ids;
    for (const auto& cage : problem.GetCages()) {
        Rule rule = Rule::Never;
        switch (cage->Kind()) {
            case CageKind::Addition: rule = Rule::Sum; break;
            case CageKind::Multiplication: rule = Rule::Product; break;
            case CageKind::Subtraction: rule = Rule::Difference; break;
            case CageKind::Division: rule = Rule::Quotient; break;
            case CageKind::Modulo: rule = Rule::Remainder; break;
            case CageKind::Unit: rule = Rule::Given; break;
            case CageKind::Bare: rule = Rule::Never; break;
        }
        // The cage tests read a cell at the key row * n + column of its
        // position.
        const std::vector<int>& positions = cage->GetCellPositions();
        ids.clear();
        // Positions are a flat list of row and column pairs: with n = 6, the pair 2, 3 becomes id
        // 15. An unpaired last number is ignored.
        for (std::size_t k = 0; k + 1 < positions.size(); k += 2) ids.push_back(positions[k] * n + positions[k + 1]);
        table.AddCage(rule, cage->GetTotal(), ids);
    }
    return table;
}

void CageTable::AddCage(Rule rule, int total, const std::vector<int>& cellIds) {
    // The two-cell kinds read two cells and the given cell one; a cage
    // without the cells its rule reads can never hold.
    const int needed = rule == Rule::Given ? 1 : (rule == Rule::Sum || rule == Rule::Product) ? 0 : 2;
    if (static_cast<int>(cellIds.size()) < needed) rule = Rule::Never;
    for (int id : cellIds) {
        if (id >= 0 && id < size * size) {
            cells.push_back(id);
        } else {
            rule = Rule::Never;  // a cell outside the square: keep reads in bounds
        }
    }
    rules.push_back(rule);
    totals.push_back(total);
    // Each entry is the end of one cage and the start of the next, so cages of 2 and 3 cells give
    // 0, 2, 5. It must be added for Never cages too.
    starts.push_back(static_cast<int>(cells.size()));
}

bool CageTable::HoldsForValues(int cage, const int* values) const {
    const int total = totals[cage];
    switch (rules[cage]) {
        case Rule::Sum: {
            int sum = 0;
            for (int k = 0, n = CellCount(cage); k < n; ++k) sum += values[k];
            return sum == total;
        }
        case Rule::Product: {
            // Wider than int because ten nines already multiply to 3,486,784,401.
            long long product = 1;
            for (int k = 0, n = CellCount(cage); k < n; ++k) product *= values[k];
            return product == total;
        }
        case Rule::Difference:
            return std::abs(values[0] - values[1]) == total;
        case Rule::Quotient: {
            const int hi = std::max(values[0], values[1]);
            const int lo = std::min(values[0], values[1]);
            // The cells may come in either order. 6 and 2 give 3, while 6 and 4 leave a remainder
            // and fail; testing lo first prevents a division by zero.
            return lo > 0 && hi % lo == 0 && hi / lo == total;
        }
        case Rule::Remainder: {
            const int hi = std::max(values[0], values[1]);
            const int lo = std::min(values[0], values[1]);
            // 5 and 3 hold for a total of 2, whichever comes first.
            return lo > 0 && hi % lo == total;
        }
        case Rule::Given:
            return values[0] == total;
        case Rule::Never:
            break;
    }
    return false;
}

bool CageTable::Holds(int cage, const int* valueByCell) const {
    int values[81];
    const int* ids = CellsOf(cage);
    const int n = std::min(CellCount(cage), 81);
    for (int k = 0; k < n; ++k) values[k] = valueByCell[ids[k]];
    return HoldsForValues(cage, values);
}

bool CageTable::AllHold(const int* valueByCell) const {
    for (int c = 0, n = CageCount(); c < n; ++c)
        if (!Holds(c, valueByCell)) return false;
    return true;
}

}  // namespace Zemra
