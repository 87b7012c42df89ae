#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/puzzle/CageKind.h"
#include "core/puzzle/CandidateMap.h"
#include "core/puzzle/Constraint.h"
#include "core/puzzle/EntryMap.h"
#include "core/puzzle/ValueGrid.h"

namespace Zemra {

// A cage: a group of cells with a clue number (`total`) and an arithmetic
// rule given by its kind. A bare Cage (no kind) is the placeholder and the
// scratch cage the generator grows; its rule accepts nothing and prunes
// nothing.
//
// Reading a cell's value: cell k sits at row GetCellPositions()[2k], column
// GetCellPositions()[2k+1]; the map key is row * size + column with the
// `size` the caller passes (N). A CandidateMap cell reads as the first value
// of its set (0 for an empty set), an EntryMap cell as its entry, a
// ValueGrid cell as element (row, column). A key or element the map lacks
// reads as 0. The tests do no validation of their own: callers test
// complete cages only.
//
// Thread safety: PreProcess (it writes only the caller's state), the tests,
// IsFilled, GetClueText, GetTotal and GetKindName only read the cage and may
// run concurrently. getPossibleNums builds the list on its first call and
// must not run on two threads at once.
class Cage : public Constraint {
public:
    using Combination = std::vector<int>;
    using CombinationList = std::vector<Combination>;

    // A bare cage: empty lists, grid size 0, total 0, id 0.
    Cage() = default;
    // Takes over the cells and positions of src, with an empty element
    // list; total 0. An rvalue src gives up its cells and positions and
    // keeps its elements; an lvalue is copied.
    Cage(Constraint&& src, int size, int id) : Cage(std::move(src), size, id, 0) {}
    Cage(const Constraint& src, int size, int id) : Cage(Constraint(src), size, id, 0) {}
    Cage(const Cage& other);
    Cage(Cage&&) noexcept = default;
    Cage& operator=(const Cage& other);
    Cage& operator=(Cage&&) noexcept = default;
    ~Cage() override = default;

    int Id() const { return id; }
    int GetGridSize() const { return gridSize; }
    int GetTotal() const { return total; }
    void SetTotal(int newTotal) { total = newTotal; }

    virtual CageKind Kind() const { return CageKind::Bare; }
    std::string_view GetKindName() const { return KindName(Kind()); }

    // The value combinations that fit the cage, element k for cell k; built
    // on the first call, the same list afterwards. Empty for a bare cage
    // and for a ModuloCage.
    const CombinationList& getPossibleNums();

    // total in decimal digits followed by the kind's suffix ("12 (+)").
    virtual std::string GetClueText() const;
    // Removes from the candidate sets of the cage's cells the values the
    // kind's target rules out (UnitCage sets its cell to {total}).
    virtual void PreProcess(int size, CandidateMap& state) const;
    virtual bool IsSatisfiedHashMapVersion(int size, const CandidateMap& entryGrid) const;
    virtual bool IsSatisfied(int size, const EntryMap& entryGrid) const;
    virtual bool IsSatisfied(const ValueGrid& entryGrid) const;
    // True when every cell of the cage has an entry greater than 0.
    bool IsFilled(int size, const EntryMap& entryGrid) const;

    // The largest and the smallest of the values; 0 for none.
    static int Largest(const std::vector<int>& values);
    static int Smallest(const std::vector<int>& values);

protected:
    // Kinds compute total from src's elements before the lists move over.
    Cage(Constraint&& src, int size, int id, int total);

    virtual void setPossibleNums() {}
    // The kind's rule on the values read for the cells, in cell order.
    virtual bool Accepts(const int* values, int count) const;

    // values[k], or 0 past count (a two-cell kind reads cells 0 and 1 only).
    static int ValueOf(const int* values, int count, int k) { return k < count ? values[k] : 0; }
    // The map key of cell k for the given size, or -1 without a position.
    int CellKey(int k, int size) const;
    // Removes from every cell's set the values v for which ruledOut(v) holds.
    template <typename Pred>
    void RemoveCandidates(int size, CandidateMap& state, Pred ruledOut) const {
        for (int k = 0; k < GetNumCells(); ++k) {
            const int key = CellKey(k, size);
            if (state.Contains(key)) state[key].RemoveIf(ruledOut);
        }
    }

    // The row and column filter of a combination: false when some value
    // would stand twice in one row or one column of the square.
    bool satisfiesConstraints(const Combination& test_nums) const;
    // Exhaustive ordered-combination search over 1..max_val for the sum
    // (product = false) or the product rule, the last element changing
    // slowest; element 0 is what remains of the target. `numbers` is the
    // combination under construction, accepted ones go to `results`.
    void SearchCombos(bool product, int max_val, int target, int n_cells, Combination& numbers,
                      CombinationList& results) const;

    int gridSize = 0;
    int total = 0;
    int id = 0;
    std::unique_ptr<CombinationList> possibleNums;  // absent until first asked for

private:
    template <typename Read>
    bool Evaluate(Read read) const;
};

}  // namespace Zemra
