/*
 * Solves by guessing one cell at a time and propagating each guess through bitmasks of candidates.
 * Solve lets the cages prune the full masks, gives the cells a static score and passes the best
 * one to DFS. DFS copies its level's state into the next level, trims the peers there and checks
 * the cages, so a failed guess is undone when the next value overwrites the copy. The solution
 * counters, the state budget and the deadline are shared by the whole recursion and end it early.
 */
#include "core/solver/DepthFirstSolver.h"

#include <bit>
#include <cmath>

namespace Zemra {

namespace {

// Clearing the lowest set bit leaves zero only for a single candidate; the empty set is excluded
// separately.
bool IsSingle(std::uint16_t m) {
    return m != 0 && (m & (m - 1)) == 0;
}

// Values outside 1 to 15 give an empty mask, which TrimPeers takes as nothing to do.
std::uint16_t Bit(int value) {
    return value >= 1 && value <= 15 ? static_cast<std::uint16_t>(1u << value) : std::uint16_t{0};
}

// For the set holding only 5 there are 26 leading zeros, so the result is 5. An empty set gives
// -1.
int HighestValue(std::uint16_t m) {
    return 31 - std::countl_zero(static_cast<std::uint32_t>(m));
}

// Set bits of a byte, so that counting candidates needs no popcount
// instruction (nor the library call that stands in for it).
constexpr std::array<std::uint8_t, 256> kBitsInByte = [] {
    std::array<std::uint8_t, 256> table{};
    for (int b = 0; b < 256; ++b)
        table[b] = static_cast<std::uint8_t>(std::popcount(static_cast<unsigned>(b)));
    return table;
}();

int CountOf(std::uint16_t m) {
    return kBitsInByte[m & 0xFF] + kBitsInByte[m >> 8];
}

}  // namespace

DepthFirstSolver::DepthFirstSolver(std::shared_ptr<Zemra::Problem> solved)
    : Solver(std::move(solved)), size(problem->GetSize()), cages(CageTable::FromProblem(*problem)) {
    SetStatesBeforeTimeout(50000000);
    // Each level fixes one more undecided cell, so the depth stays below size * size. The vector
    // must not grow during a search, since DFS holds references into it.
    levels.resize(static_cast<std::size_t>(size * size + 2));
    // Fewer candidates score higher: at size 6, two candidates give 466 and six give 0.
    for (int count = 0; count < static_cast<int>(scoreOfCount.size()); ++count)
        scoreOfCount[count] = (700 * (size - count)) / size;
    peerCount = 2 * (size - 1);
    for (int cell = 0; cell < size * size; ++cell) {
        const int r = cell / size, c = cell % size;
        int at = 0;
        for (int i = 0; i < size; ++i)
            for (const int peer : {r * size + i, i * size + c})
                if (peer != cell) peersOf[cell][at++] = static_cast<std::uint8_t>(peer);
    }
    // The reverse index of the cage table, used by ConsistentAround to go from a changed cell to
    // its cages.
    cagesOfCell.assign(static_cast<std::size_t>(size * size), {});
    for (int cage = 0; cage < cages.CageCount(); ++cage)
        for (int k = 0; k < cages.CellCount(cage); ++k) cagesOfCell[cages.CellsOf(cage)[k]].push_back(cage);
}

CandidateMap DepthFirstSolver::ToMap(const State& state) const {
    CandidateMap map(size * size);
    for (int k = 0; k < size * size; ++k)
        for (int v = size; v >= 1; --v)
            if (state[k] & Bit(v)) map[k].Add(v);
    return map;
}

void DepthFirstSolver::FromMap(const CandidateMap& map, State& state) const {
    for (int k = 0; k < size * size; ++k) {
        std::uint16_t m = 0;
        for (int v : map[k]) m |= Bit(v);
        state[k] = m;
    }
}

// Removes the value from the cell's peers and follows up each peer this leaves with one candidate:
// {2, 5} losing 5 becomes {2}, and 2 is then removed from that peer's own peers. The recursion
// ends because each step follows the removal of a candidate. A set may become empty here; the cage
// checks reject that later.
void DepthFirstSolver::TrimPeers(int cellID, int value, State& state, CellBits& changed) const {
    const std::uint16_t bit = Bit(value);
    if (bit == 0) return;
    for (int p = 0; p < peerCount; ++p) {
        const int peer = peersOf[cellID][p];
        if (!(state[peer] & bit)) continue;
        state[peer] = static_cast<std::uint16_t>(state[peer] & ~bit);
        // Cell 70 is bit 6 of word 1.
        changed[peer >> 6] |= std::uint64_t{1} << (peer & 63);
        if (IsSingle(state[peer])) TrimPeers(peer, HighestValue(state[peer]), state, changed);
    }
}

int DepthFirstSolver::MaxGain(const State& state) const {
    int best = -1, chosen = -1;
    for (int k = 0; k < size * size; ++k) {
        const int count = CountOf(state[k]);
        if (count <= 1) continue;
        // Ties go to the lowest cell id, as only a strictly higher score replaces the choice. With
        // `best` starting at -1, an undecided cell with a negative score is not chosen.
        const int score = gainScores[k] + scoreOfCount[count];
        if (score > best) {
            best = score;
            chosen = k;
        }
    }
    return chosen;
}

// A cage fails when one of its cells has no value left, or when every cell
// has one and the cage's arithmetic does not hold for them.
bool DepthFirstSolver::CageConsistent(int cage, const State& state) const {
    int values[81];
    const int* ids = cages.CellsOf(cage);
    const int count = cages.CellCount(cage);
    bool decided = true;
    for (int k = 0; k < count; ++k) {
        const std::uint16_t m = state[ids[k]];
        if (m == 0) return false;
        if (!IsSingle(m)) {
            decided = false;
        } else {
            values[k] = HighestValue(m);
        }
    }
    // Undecided cells leave gaps in `values`, so the arithmetic may run only when every cell was
    // single.
    return !decided || cages.HoldsForValues(cage, values);
}

bool DepthFirstSolver::Consistent(const State& state) const {
    for (int cage = 0; cage < cages.CageCount(); ++cage)
        if (!CageConsistent(cage, state)) return false;
    return true;
}

bool DepthFirstSolver::ConsistentAround(const State& state, const CellBits& changed) const {
    // A cage none of whose cells changed keeps the verdict it had: passed.
    std::array<std::uint64_t, 2> seen{};
    for (int word = 0; word < 2; ++word) {
        for (std::uint64_t bits = changed[word]; bits != 0; bits &= bits - 1) {
            const int cell = word * 64 + std::countr_zero(bits);
            for (const int cage : cagesOfCell[cell]) {
                // Only the first 128 cages fit in `seen`; later ones may be checked more than
                // once, with the same verdict.
                if (cage < 128) {
                    const std::uint64_t flag = std::uint64_t{1} << (cage & 63);
                    if (seen[cage >> 6] & flag) continue;
                    seen[cage >> 6] |= flag;
                }
                if (!CageConsistent(cage, state)) return false;
            }
        }
    }
    return true;
}

bool DepthFirstSolver::IsSolution(const State& state, int cells) {
    for (int k = 0; k < cells; ++k)
        if (CountOf(state[k]) >= 2) return false;
    return true;
}

void DepthFirstSolver::DFS(int cellID, int depth) {
    // MaxGain returns -1 when it has no cell to offer, and the search then ends here.
    if (StatesBeforeTimeout() < statesChecked || cellID < 0 || FoundNSolutions() > 1) return;
    const State& state = levels[depth];
    State& next = levels[depth + 1];
    // Values largest first: the sets are built n, n-1, ..., 1 and keep that order.
    for (std::uint16_t open = state[cellID]; open != 0;) {
        const int v = HighestValue(open);
        open = static_cast<std::uint16_t>(open & ~Bit(v));
        if (StatesBeforeTimeout() < statesChecked || FoundNSolutions() > 1 || TimedOut()) return;
        ++statesChecked;
        if (statesChecked % DeadlinePollStates == 0 && DeadlinePassed()) return;
        next = state;
        next[cellID] = Bit(v);
        CellBits changed{};
        // TrimPeers records only the peers it narrows, so the guessed cell has to be marked here
        // for its own cages to be checked.
        changed[cellID >> 6] |= std::uint64_t{1} << (cellID & 63);
        TrimPeers(cellID, v, next, changed);
        // The starting state was never checked; every later one was.
        if (!(depth == 0 ? Consistent(next) : ConsistentAround(next, changed))) continue;
        if (IsSolution(next, size * size)) {
            int values[81];
            for (int k = 0; k < size * size; ++k) values[k] = next[k] == 0 ? 0 : HighestValue(next[k]);
            SetFoundTHESolution(IsTheSolution(values));
            solution = ToMap(next);
            if (FoundTHESolution()) {
                // The generated solution adds to the number of solutions only the first time it is
                // met, so meeting it again does not look like a second one.
                if (FountTHESolutionNTimes() == 0) SetFoundNSolutions(FoundNSolutions() + 1);
                SetFountTHESolutionNTimes(FountTHESolutionNTimes() + 1);
            } else {
                SetFoundNSolutions(FoundNSolutions() + 1);
            }
            if (StatesBeforeTimeout() < statesChecked || FoundNSolutions() > 1) return;
        }
        const int following = MaxGain(next);
        // This also leaves the smaller values of the current cell untried.
        if (following == -1) return;
        DFS(following, depth + 1);
    }
}

bool DepthFirstSolver::Solve() {
    State& start = levels[0];
    start.fill(0);
    // For size 4 this is 30, bits 1 to 4; bit 0 stays unused so that bit v stands for value v.
    for (int k = 0; k < size * size; ++k) start[k] = static_cast<std::uint16_t>(((1u << size) - 1u) << 1);
    for (const auto& cage : problem->GetCages()) {
        // The masks are converted for each cage in turn, so a cage starts from what earlier cages
        // and trims have left.
        CandidateMap map = ToMap(start);
        cage->PreProcess(size, map);
        FromMap(map, start);
        CellBits changed{};
        if (cage->GetNumCells() == 1) TrimPeers(cage->GetCells()[0], cage->GetTotal(), start, changed);
    }
    gainScores.fill(0);
    for (const auto& cage : problem->GetCages()) {
        int base = 0;
        switch (cage->Kind()) {
            case CageKind::Addition:
            case CageKind::Subtraction:
            case CageKind::Modulo:
                base = 35;
                break;
            case CageKind::Multiplication:
            case CageKind::Division:
                base = 50;
                break;
            case CageKind::Unit:
            case CageKind::Bare:
                // Skips to the next cage, leaving the score at 0.
                continue;
        }
        const int m = cage->GetNumCells();
        // Larger cages score lower: an addition cage of two cells gets 35 - 18 = 17, one of five
        // cells 35 - 60.75, cut to -25.
        const int score = static_cast<int>(base - 12.0 * std::pow(1.5, m - 1));
        for (int cell : cage->GetCells())
            if (cell >= 0 && cell < size * size) gainScores[cell] = score;
    }
    DFS(MaxGain(start), 0);
    // Having found a solution is not enough; the last one recorded must also pass the problem's
    // own check.
    return !solution.Empty() && problem->CheckGrid(solution);
}

}  // namespace Zemra
