/*
 * Generates a puzzle from one random stream: first a shuffled Latin square, then a division of its
 * cells into cages whose clues come from that square. Cages grow as random walks from the first
 * free cell, and the number of cells reached decides how the cage kind is drawn. Since both stages
 * consume the same stream, adding, dropping or reordering a draw changes the puzzle that follows.
 * The check methods then compare an attempt with the finished cages or look for repeats in rows.
 */
#include "core/puzzle/Problem.h"

#include <array>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/puzzle/AdditionCage.h"
#include "core/puzzle/DivisionCage.h"
#include "core/puzzle/Helper.h"
#include "core/puzzle/ModuloCage.h"
#include "core/puzzle/MultiplicationCage.h"
#include "core/puzzle/SubtractionCage.h"
#include "core/puzzle/UnitCage.h"

namespace Zemra {

namespace {

using MersenneTwister::RandomMT;

constexpr int kMaxCageCells = 4;

// Consumes scratch: its cells and positions go to the new cage, so the caller must refill it
// before the next call. Bare falls through to the plain Cage.
std::unique_ptr<Cage> MakeCage(CageKind kind, Constraint&& scratch, int size, int id) {
    switch (kind) {
        case CageKind::Addition: return std::make_unique<AdditionCage>(std::move(scratch), size, id);
        case CageKind::Multiplication: return std::make_unique<MultiplicationCage>(std::move(scratch), size, id);
        case CageKind::Subtraction: return std::make_unique<SubtractionCage>(std::move(scratch), size, id);
        case CageKind::Division: return std::make_unique<DivisionCage>(std::move(scratch), size, id);
        case CageKind::Modulo: return std::make_unique<ModuloCage>(std::move(scratch), size, id);
        case CageKind::Unit: return std::make_unique<UnitCage>(std::move(scratch), size, id);
        case CageKind::Bare: break;
    }
    return std::make_unique<Cage>(std::move(scratch), size, id);
}

// The kind of a two-cell cage from its draw g and its two solution values.
CageKind PairKind(float g, int a, int b, bool modEnabled) {
    const int hi = a > b ? a : b;
    const int lo = a > b ? b : a;
    // The zero test comes first to keep the modulo from dividing by zero.
    const bool multiple = lo != 0 && hi % lo == 0;
    if (g < 0.1f) return CageKind::Addition;
    if (g < 0.2f) return CageKind::Multiplication;
    // Division needs an exact quotient; other pairs fall back to subtraction here, or to modulo
    // below. For g = 0.6, values 2 and 6 give division in both modes, while 4 and 6 give
    // subtraction without modulo and modulo with it.
    if (!modEnabled) return g < 0.95f && multiple ? CageKind::Division : CageKind::Subtraction;
    if (g < 0.5f) return CageKind::Subtraction;
    return g < 0.95f && multiple ? CageKind::Division : CageKind::Modulo;
}

}  // namespace

Problem::Problem(int size, bool modEnabled, RandomMT& random) : size(size) {
    // Checked before building because the work arrays are dimensioned for MaxSize.
    if (size < MinSize || size > MaxSize)
        throw std::invalid_argument("puzzle size must be 1 to 9, not " + std::to_string(size));
    // The solution must exist first, as BuildCages reads it to compute the clues.
    BuildSolution(random);
    BuildCages(modEnabled, random);
}

void Problem::BuildSolution(RandomMT& random) {
    const int n = size;
    using Row = std::array<int, MaxSize>;
    std::array<Row, MaxSize> rows{};
    // Each row is the previous one shifted by one, so no row or column repeats a value; for n = 4,
    // row 1 is 2 3 4 1.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) rows[i][j] = (i + j) % n + 1;

    // Rows, then (through the transposition) columns of the cyclic square.
    const std::span<Row> rowList(rows.data(), static_cast<std::size_t>(n));
    // The span covers just the n rows in use, so the shuffle costs n - 1 draws and leaves the
    // spare rows out.
    Helper::Shuffle(rowList, random);
    // Visits only the cells below the diagonal; swapping over the full square would exchange each
    // pair twice and undo the transposition.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < i; ++j) std::swap(rows[i][j], rows[j][i]);
    Helper::Shuffle(rowList, random);

    theSolution.assign(static_cast<std::size_t>(n), {});
    solution.resize(static_cast<std::size_t>(n * n));
    for (int r = 0; r < n; ++r) {
        theSolution[static_cast<std::size_t>(r)].assign(rows[r].begin(), rows[r].begin() + n);
        for (int c = 0; c < n; ++c) solution[static_cast<std::size_t>(r * n + c)] = rows[r][c];
    }
}

void Problem::BuildCages(bool modEnabled, RandomMT& random) {
    const int n = size;
    const int cellCount = n * n;
    // -1 marks a free cell; cage ids start at 0, so a value of 0 or more means taken.
    grid.assign(static_cast<std::size_t>(cellCount), -1);
    cellCages.assign(static_cast<std::size_t>(cellCount), nullptr);
    // Collected here first so that the cage list is allocated once.
    std::array<std::unique_ptr<Cage>, MaxSize * MaxSize> made;

    // The direction list lives for the whole construction: each shuffle
    // permutes its current order.
    std::array<char, 4> directions{'N', 'E', 'S', 'W'};

    // The scratch cage; its element list keeps its room from cage to cage,
    // its cells and positions move over to each finished cage.
    Constraint scratch;
    int cageId = 0;
    // Never moves back, since a taken cell is not freed again. Starting at the lowest free id
    // makes the first cell of a cage its first in row-major order.
    int firstFree = 0;
    for (;;) {
        while (firstFree < cellCount && grid[static_cast<std::size_t>(firstFree)] >= 0) ++firstFree;
        if (firstFree == cellCount) break;
        int r = firstFree / n;
        int c = firstFree % n;

        const float f = random.RandomFloat();
        // Below 0.07 the cage stays a single cell and no directions are shuffled. Otherwise f sets
        // the size aimed for: 0.3 gives 2 cells, 0.7 gives 3 and 0.95 gives 4.
        const bool grows = !(f < 0.07f);
        const int targetCells = f < 0.55f ? 2 : (f < 0.9f ? 3 : 4);

        std::array<int, kMaxCageCells> ids{};
        std::array<int, 2 * kMaxCageCells> positions{};
        int cells = 0;
        const auto addCell = [&](int row, int column) {
            const int id = row * n + column;
            ids[static_cast<std::size_t>(cells)] = id;
            positions[static_cast<std::size_t>(2 * cells)] = row;
            positions[static_cast<std::size_t>(2 * cells + 1)] = column;
            grid[static_cast<std::size_t>(id)] = cageId;
            ++cells;
        };
        addCell(r, c);

        while (grows) {
            // Costs three draws per step, even when the step then finds no free neighbour.
            Helper::Shuffle(directions, random);
            bool found = false;
            for (char d : directions) {
                const int nr = r + (d == 'N' ? -1 : d == 'S' ? 1 : 0);
                const int nc = c + (d == 'W' ? -1 : d == 'E' ? 1 : 0);
                if (nr < 0 || nr >= n || nc < 0 || nc >= n) continue;
                if (grid[static_cast<std::size_t>(nr * n + nc)] != -1) continue;
                // The walk continues from the new cell, so the cage is a path rather than a blob
                // grown from any of its cells.
                r = nr;
                c = nc;
                found = true;
                break;
            }
            // A dead end keeps the cage at the size reached, which may be below targetCells or
            // even one cell.
            if (!found) break;
            addCell(r, c);
            if (cells == targetCells) break;
        }

        // The previous cage left its elements behind in scratch; without clearing, they would
        // enter this cage's total.
        scratch.Clear();
        scratch.Reserve(cells);
        for (int k = 0; k < cells; ++k) {
            const auto id = static_cast<std::size_t>(ids[static_cast<std::size_t>(k)]);
            scratch.Add(ids[static_cast<std::size_t>(k)]);
            scratch.AddPosition(positions[static_cast<std::size_t>(2 * k)], positions[static_cast<std::size_t>(2 * k + 1)]);
            scratch.AddElement(solution[id]);
        }

        // The kind follows the cells actually reached, not targetCells. One cell takes no draw
        // here, two take a float, and more take one range draw between addition and
        // multiplication.
        CageKind kind = CageKind::Unit;
        if (cells == 2) {
            const float g = random.RandomFloat();
            kind = PairKind(g, scratch.GetCellElements()[0], scratch.GetCellElements()[1], modEnabled);
        } else if (cells > 2) {
            kind = random.RandomRange(0, 2) == 1 ? CageKind::Multiplication : CageKind::Addition;
        }

        std::unique_ptr<Cage>& cage = made[static_cast<std::size_t>(cageId)];
        cage = MakeCage(kind, std::move(scratch), n, cageId);
        // The raw pointers stay valid when the list is moved below, because moving a unique_ptr
        // leaves the cage itself in place.
        for (int k = 0; k < cells; ++k) cellCages[static_cast<std::size_t>(ids[k])] = cage.get();
        ++cageId;
    }
    // Only the first cageId slots are filled; keeping their order makes a cage's index equal its
    // id.
    cages.assign(std::make_move_iterator(made.begin()), std::make_move_iterator(made.begin() + cageId));
}

bool Problem::AllCagesSatisfied(const CandidateMap& attempt) const {
    for (const auto& cage : cages)
        if (!cage->IsSatisfiedHashMapVersion(size, attempt)) return false;
    return true;
}

bool Problem::CheckGrid(const CandidateMap& attempt) const { return AllCagesSatisfied(attempt); }

bool Problem::CheckGrid(const ValueGrid& attempt) const {
    for (const auto& cage : cages)
        if (!cage->IsSatisfied(attempt)) return false;
    return true;
}

bool Problem::CheckRowAndColumn(const RowList& attempt) const {
    for (const auto& row : attempt)
        for (std::size_t i = 0; i < row.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                if (row[i] == row[j]) return false;
    return true;
}

}  // namespace Zemra
