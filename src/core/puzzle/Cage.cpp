/*
 * Holds what the cage kinds share: reading cell values, testing them, and searching for
 * combinations. The satisfaction tests gather one value per cell through Evaluate and leave the
 * verdict to the kind's Accepts. The combination list is built on demand: getPossibleNums calls
 * setPossibleNums, and a kind may fill the list through SearchCombos, which keeps what
 * satisfiesConstraints lets through.
 */
#include "core/puzzle/Cage.h"

#include <algorithm>
#include <utility>

namespace Zemra {

Cage::Cage(Constraint&& src, int size, int id, int total) : gridSize(size), total(total), id(id) {
    cells = std::move(src.cells);
    cellPositions = std::move(src.cellPositions);
}

Cage::Cage(const Cage& other)
    : Constraint(other),
      gridSize(other.gridSize),
      total(other.total),
      id(other.id),
      possibleNums(other.possibleNums ? std::make_unique<CombinationList>(*other.possibleNums) : nullptr) {}

Cage& Cage::operator=(const Cage& other) {
    // Copying into a temporary and moving from it gives this cage its own combination list, and a
    // copy that throws leaves it unchanged.
    if (this != &other) *this = Cage(other);
    return *this;
}

const Cage::CombinationList& Cage::getPossibleNums() {
    if (!possibleNums) {
        // The list must exist before setPossibleNums runs, because kinds assign through the
        // pointer. Once built it stays, even if SetTotal changes the total later.
        possibleNums = std::make_unique<CombinationList>();
        setPossibleNums();
    }
    return *possibleNums;
}

std::string Cage::GetClueText() const {
    std::string text = std::to_string(total);
    text += ClueSuffix(Kind());
    return text;
}

void Cage::PreProcess(int, CandidateMap&) const {}

int Cage::Largest(const std::vector<int>& values) {
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

int Cage::Smallest(const std::vector<int>& values) {
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

bool Cage::Accepts(const int*, int) const { return false; }

int Cage::CellKey(int k, int size) const {
    const auto row = static_cast<std::size_t>(2 * k);
    // The -1 is not a key of the candidate map, so a cell without a position reads as 0 there.
    if (k < 0 || row + 1 >= cellPositions.size()) return -1;
    return cellPositions[row] * size + cellPositions[row + 1];
}

template <typename Read>
bool Cage::Evaluate(Read read) const {
    constexpr int kInline = 16;
    const int n = GetNumCells();
    int inlineValues[kInline];
    std::vector<int> heapValues;
    int* values = inlineValues;
    if (n > kInline) {
        heapValues.resize(static_cast<std::size_t>(n));
        values = heapValues.data();
    }
    for (int k = 0; k < n; ++k) values[k] = read(k);
    return Accepts(values, n);
}

bool Cage::IsSatisfiedHashMapVersion(int size, const CandidateMap& entryGrid) const {
    return Evaluate([&](int k) { return entryGrid.ValueAt(CellKey(k, size)); });
}

bool Cage::IsSatisfied(int size, const EntryMap& entryGrid) const {
    return Evaluate([&](int k) { return entryGrid.ValueAt(CellKey(k, size)); });
}

bool Cage::IsSatisfied(const ValueGrid& entryGrid) const {
    return Evaluate([&](int k) {
        const auto row = static_cast<std::size_t>(2 * k);
        if (row + 1 >= cellPositions.size()) return 0;
        return entryGrid.ValueAt(cellPositions[row], cellPositions[row + 1]);
    });
}

bool Cage::IsFilled(int size, const EntryMap& entryGrid) const {
    for (int k = 0; k < GetNumCells(); ++k)
        if (entryGrid.ValueAt(CellKey(k, size)) <= 0) return false;
    return true;
}

bool Cage::satisfiesConstraints(const Combination& test_nums) const {
    // Flags c + N(v-1) for "value v in column c" and r + N(N+v-1) for
    // "value v in row r".
    const int n = gridSize;
    // The first N * N flags are for columns, the rest for rows. With N = 4, value 3 at row 1,
    // column 2 takes flags 2 + 4 * 2 = 10 and 1 + 4 * 6 = 25.
    std::vector<char> flags(static_cast<std::size_t>(2 * n * n), 0);
    const auto take = [&](long index) {
        if (index < 0 || index >= static_cast<long>(flags.size())) return false;  // off the square
        char& flag = flags[static_cast<std::size_t>(index)];
        if (flag) return false;
        flag = 1;
        return true;
    };
    for (int k = 0; k < GetNumCells(); ++k) {
        const auto row = static_cast<std::size_t>(2 * k);
        if (static_cast<std::size_t>(k) >= test_nums.size() || row + 1 >= cellPositions.size()) return false;
        const long v = test_nums[static_cast<std::size_t>(k)];
        const long r = cellPositions[row];
        const long c = cellPositions[row + 1];
        // A column equal to N would otherwise share its flag with column 0 of the next value.
        if (r < 0 || r >= n || c < 0 || c >= n) return false;
        if (!take(c + n * (v - 1))) return false;
        if (!take(r + n * (n + v - 1))) return false;
    }
    return true;
}

void Cage::SearchCombos(bool product, int max_val, int target, int n_cells, Combination& numbers,
                        CombinationList& results) const {
    if (n_cells < 1) return;  // a cage without cells has no combinations
    for (int i = 1; i <= max_val; ++i) {
        if (product && target % i != 0) continue;
        if (n_cells != 1) {
            // Slots fill from last to first and each level overwrites its own, so nothing is
            // cleared on return. For sum 5 over 2 cells with max_val 4, numbers[1] = 1 leaves 4,
            // giving {4, 1}, then {3, 2}, {2, 3} and {1, 4}.
            numbers[static_cast<std::size_t>(n_cells - 1)] = i;
            SearchCombos(product, max_val, product ? target / i : target - i, n_cells - 1, numbers, results);
        } else if (i == target) {
            numbers[0] = target;
            if (satisfiesConstraints(numbers)) results.push_back(numbers);
        }
    }
}

}  // namespace Zemra
