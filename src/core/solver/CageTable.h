#pragma once

#include <cstdint>
#include <vector>

namespace Zemra {

class Problem;

// The cages of a problem in a flat form for the hot loops of the solvers:
// one rule, target and cell list per cage, in the problem's cage order. The
// arithmetic is that of the cage kinds' satisfaction tests, applied to
// values 1 ... n of a complete cage.
class CageTable {
public:
    enum class Rule : std::uint8_t { Sum, Product, Difference, Quotient, Remainder, Given, Never };

    CageTable() = default;
    explicit CageTable(int size) : size(size) {}

    static CageTable FromProblem(const Problem& problem);

    void AddCage(Rule rule, int total, const std::vector<int>& cellIds);

    int Size() const { return size; }
    int CageCount() const { return static_cast<int>(rules.size()); }
    Rule RuleOf(int cage) const { return rules[cage]; }
    int TotalOf(int cage) const { return totals[cage]; }
    int CellCount(int cage) const { return starts[cage + 1] - starts[cage]; }
    const int* CellsOf(int cage) const { return cells.data() + starts[cage]; }

    // Whether the cage's arithmetic holds for values[k], the value of its
    // k-th cell (values in cage order).
    bool HoldsForValues(int cage, const int* values) const;
    // The same with the values read from a filling indexed by cell id.
    bool Holds(int cage, const int* valueByCell) const;
    bool AllHold(const int* valueByCell) const;

private:
    int size = 0;
    std::vector<Rule> rules;
    std::vector<int> totals;
    std::vector<int> starts{0};
    std::vector<int> cells;
};

}  // namespace Zemra
