// Board, one game on its board. In order: reading a saved record; the
// board made, restored and moved (Apply); the limits and the clock; what
// the view and the aids read (marks, steps, repeats, the selected cell's
// units, free cells, completion, sums, the Latin rule); and the moves
// themselves: entries with the notes an entry removes, notes, hints, the
// error view and the selection.
#include "core/board/Board.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "core/puzzle/CandidateMap.h"
#include "core/puzzle/Problem.h"

namespace {

// A number outside 0 to MaxNumber becomes 0, which the board treats as a free cell. One above the
// board's size but within MaxNumber is kept here and refused later by IsLatinSquare.
int Stored(int number) { return number >= 0 && number <= Board::MaxNumber ? number : 0; }

// Reads a saved board entry that may be missing in a damaged record.
int SavedNumber(const GameData& game, int x, int y) {
    // The sign tests come before the casts, because a negative index cast to size_t would turn
    // into a huge one. BoardInput is indexed by column first, then row.
    if (x < 0 || y < 0 || static_cast<std::size_t>(x) >= game.BoardInput.size()) return 0;
    const auto& column = game.BoardInput[static_cast<std::size_t>(x)];
    return static_cast<std::size_t>(y) < column.size() ? column[static_cast<std::size_t>(y)] : 0;
}

// Notes are kept per cell index, then per zero-based number. Whatever the record lacks reads as
// not noted.
bool SavedNote(const GameData& game, std::size_t cell, std::size_t k) {
    if (cell >= game.BoardNotes.size()) return false;
    const auto& notes = game.BoardNotes[cell];
    return k < notes.size() && notes[k];
}

}  // namespace

// The board keeps a pointer to the record and writes its moves into it, so the record must outlive
// the board. The board starts empty; saved numbers and notes come in only through Restore.
Board::Board(int size, const Zemra::Problem* problem, GameData& record, CellDraw draw)
    : size(std::max(size, 0)), problem(problem), record(&record), draw(std::move(draw)) {
    // The member is used, not the parameter of the same name, which may still be negative and
    // would cast to an enormous count.
    const auto n = static_cast<std::size_t>(this->size);
    numbers.assign(n * n, 0);
    notes.assign(n * n, std::vector<bool>(n, false));
}

void Board::Restore() {
    const auto n = static_cast<std::size_t>(size);
    for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y) {
            numbers[Index(x, y)] = Stored(SavedNumber(*record, x, y));
            for (std::size_t k = 0; k < n; ++k) notes[Index(x, y)][k] = SavedNote(*record, Index(x, y), k);
        }
    }
    // The record from now on holds exactly what the board holds, in the
    // board's shape: the next entries and the next save index it by cell,
    // so a damaged or short record must not outlive the restore.
    std::vector<std::vector<int>> input(n, std::vector<int>(n, 0));
    for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y) input[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = Number(x, y);
    }
    // The record is replaced only once the loops above have read all of it.
    record->BoardInput = std::move(input);
    record->BoardNotes = notes;
}

BoardChange Board::Apply(const Move& move) {
    BoardChange change;
    switch (move.Kind()) {
        case MoveKind::Enter: Enter(move.Number(), change); break;
        case MoveKind::Note: SetNote(move.Cell(), move.Number(), move.On(), change); break;
        case MoveKind::AllNotes: SetAllNotes(move.On(), change); break;
        case MoveKind::Hint: Hint(change); break;
        // A single draw that may land on a filled cell and then does nothing. Unlike Hint, it
        // neither spends nor counts a hint.
        case MoveKind::HintAttempt: TryHint(change); break;
        case MoveKind::Check: Check(change); break;
        case MoveKind::ShowMarks: ShowMarks(change); break;
        case MoveKind::ClearMarks: ClearMarks(change); break;
        case MoveKind::Select: Select(move.Cell(), change); break;
        case MoveKind::Step: Step(move.Way(), change); break;
        case MoveKind::Unselect: Unselect(change); break;
        case MoveKind::Close:
            change.SetPadsClosed(true);
            Unselect(change);
            ClearMarks(change);
            break;
    }
    return change;
}

void Board::SetLimits(bool hints, bool errorViews) {
    hintsLimited = hints;
    errorViewsLimited = errorViews;
}

// Adds whole milliseconds to the record and carries the rounding error into the next call, so that
// short frames do not drift. From a carry of 0, 0.0166 s adds 17 ms and carries -0.4; 0.0164 s
// then makes 16.0, adds 16 ms and carries about 0.
Duration Board::AdvanceClock(double seconds) {
    // A half that the binary fractions put a hair below one (0.0005 s after
    // 0.0166 s and 0.0164 s) still rounds up.
    constexpr double hair = 1e-6;
    const double exact = clockCarry + seconds * 1000.0;
    const double whole = std::floor(exact + 0.5 + hair);
    clockCarry = exact - whole;
    const auto milliseconds = static_cast<std::int64_t>(whole);
    record->TimeSinceStart = record->TimeSinceStart + Duration::FromMilliseconds(milliseconds);
    return record->TimeSinceStart;
}

// At 1250 ms with a carry of -0.4, 750.4 ms are missing, giving 0.7504 s. Exactly on a second, the
// answer is a full second less the carry.
double Board::SecondsToNextClockSecond() const {
    const auto milliseconds = static_cast<std::int64_t>(record->TimeSinceStart.TotalMilliseconds());
    const auto missing = static_cast<double>(1000 - milliseconds % 1000);
    // The carried fraction counts towards the missing milliseconds.
    return std::max(0.0, missing - clockCarry) / 1000.0;
}

// Judges an entry against the generated solution, not against repeats or sums. The test for a
// problem must come first, since SolutionAt dereferences it.
Board::Mark Board::MarkAt(int x, int y) const {
    const int number = Number(x, y);
    if (!errorsMarked || !problem || number <= 0) return Mark::None;
    return number == SolutionAt({x, y}) ? Mark::Right : Mark::Wrong;
}

BoardCell Board::StepTarget(Direction direction) const {
    if (size == 0) return BoardCell::None();
    // An entry drops the selection, so stepping goes on from the cell last selected by the player.
    // Before there is one, the first step lands on the corner 0, 0.
    const BoardCell from = Contains(selection) ? selection : lastSelected;
    if (!Contains(from)) return {0, 0};
    BoardCell to = from;
    switch (direction) {
        case Direction::Up: to.y = std::max(from.y - 1, 0); break;
        case Direction::Down: to.y = std::min(from.y + 1, size - 1); break;
        case Direction::Left: to.x = std::max(from.x - 1, 0); break;
        case Direction::Right: to.x = std::min(from.x + 1, size - 1); break;
    }
    return to;
}

// Compares along the column and the row in one pass, skipping the cell itself in each. Cages play
// no part, and a free cell never counts as repeated.
bool Board::Repeated(int x, int y) const {
    const int number = Number(x, y);
    if (number <= 0) return false;
    for (int k = 0; k < size; ++k) {
        if ((k != y && Number(x, k) == number) || (k != x && Number(k, y) == number)) return true;
    }
    return false;
}

bool Board::InSelectedUnits(int x, int y) const {
    if (!Contains(selection) || !Contains({x, y}) || BoardCell(x, y) == selection) return false;
    if (x == selection.x || y == selection.y) return true;
    if (!problem) return false;
    const std::vector<int>& cages = problem->GetGrid();
    // The cage grid lists cells row by row: on a board of size 4, column 1 of row 2 is entry 9.
    const auto cellId = [this](int column, int row) { return static_cast<std::size_t>(row * size + column); };
    const std::size_t at = cellId(x, y), selected = cellId(selection.x, selection.y);
    return at < cages.size() && selected < cages.size() && cages[at] == cages[selected];
}

int Board::FreeCells() const {
    return static_cast<int>(std::count_if(numbers.begin(), numbers.end(), [](int number) { return number < 1; }));
}

// Goes by the rules and never compares with the stored solution. The cheap test for free cells
// comes first, so every number put into the map is at least 1.
bool Board::IsComplete() const {
    if (!problem || FreeCells() > 0) return false;
    Zemra::CandidateMap map(size * size);
    for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y) map[y * size + x].Add(Number(x, y));
    }
    // The sums alone pass rows such as 1 4 4 1; the Latin rule completes it.
    return problem->AllCagesSatisfied(map) && SumsHold() && IsLatinSquare();
}

bool Board::SumsHold() const {
    // The sum of 1 to size, 10 for size 4.
    const int target = size * (size + 1) / 2;
    for (int line = 0; line < size; ++line) {
        int column = 0, row = 0;
        for (int k = 0; k < size; ++k) {
            column += Number(line, k);
            row += Number(k, line);
        }
        if (column != target || row != target) return false;
    }
    return true;
}

bool Board::IsLatinSquare() const {
    for (int line = 0; line < size; ++line) {
        unsigned inRow = 0, inColumn = 0;
        for (int k = 0; k < size; ++k) {
            const int across = Number(k, line);
            const int down = Number(line, k);
            // The range is checked before the shifts, so each number has its own bit. In 1 4 4 1,
            // the second 4 finds its bit already set and the square is refused.
            if (across < 1 || across > size || down < 1 || down > size) return false;
            const unsigned rowBit = 1u << across, columnBit = 1u << down;
            if ((inRow & rowBit) || (inColumn & columnBit)) return false;
            inRow |= rowBit;
            inColumn |= columnBit;
        }
    }
    return true;
}

// The solution is indexed by row first, the reverse of BoardInput. Callers must have a problem and
// a cell on the board.
int Board::SolutionAt(BoardCell cell) const {
    return problem->TheSolution()[static_cast<std::size_t>(cell.y)][static_cast<std::size_t>(cell.x)];
}

// Writes to the selected cell in both board and record, then drops the selection, so each entry
// needs a new one. A number that Stored turns into 0 empties the cell and removes no notes.
// Without a selection nothing is written, but the marks are still cleared.
void Board::Enter(int number, BoardChange& change) {
    if (Contains(selection)) {
        const BoardCell cell = selection;
        numbers[Index(cell.x, cell.y)] = Stored(number);
        auto& input = record->BoardInput;
        const auto x = static_cast<std::size_t>(cell.x), y = static_cast<std::size_t>(cell.y);
        if (x < input.size() && y < input[x].size()) input[x][y] = Number(cell.x, cell.y);
        selection = BoardCell::None();
        change.SetEntry(cell);
        if (removeNotesOnEntry) RemoveNotesAround(cell, Number(cell.x, cell.y), change);
    } else {
        change.SetEntry(std::nullopt);
    }
    ClearMarks(change);
    // A finished game is not finished again.
    if (!finished && IsComplete()) {
        // Stays set, so emptying a cell and filling it again does not report completion twice.
        finished = true;
        change.SetCompleted(true);
    }
}

// The index is zero-based: index 0 is the note for number 1. An index out of range changes no
// note, yet the cell is still reported.
void Board::SetNote(BoardCell cell, int index, bool on, BoardChange& change) {
    if (!Contains(cell)) return;
    const std::size_t at = Index(cell.x, cell.y);
    if (index >= 0 && index < size) StoreNote(at, static_cast<std::size_t>(index), on);
    change.SetNoted(cell, std::nullopt);
}

// Changes board and record together, so that a save holds the same notes as the board.
void Board::StoreNote(std::size_t at, std::size_t k, bool on) {
    notes[at][k] = on;
    auto& saved = record->BoardNotes;
    if (at < saved.size() && k < saved[at].size()) saved[at][k] = on;
}

void Board::RemoveNotesAround(BoardCell cell, int number, BoardChange& change) {
    if (number < 1 || number > size) return;
    const auto k = static_cast<std::size_t>(number - 1);
    // Down the column, then along the row, each in board order.
    for (int line = 0; line < 2; ++line) {
        for (int step = 0; step < size; ++step) {
            const BoardCell other = line == 0 ? BoardCell(cell.x, step) : BoardCell(step, cell.y);
            const std::size_t at = Index(other.x, other.y);
            // The entered cell lies on both lines and keeps its own notes. Cells without the note
            // are skipped, so the change lists only those that lost one.
            if (other == cell || !notes[at][k]) continue;
            StoreNote(at, k, false);
            change.AddNotesRemoved(other);
        }
    }
}

void Board::SetAllNotes(bool on, BoardChange& change) {
    if (!Contains(selection)) return;
    const std::size_t at = Index(selection.x, selection.y);
    std::fill(notes[at].begin(), notes[at].end(), on);
    auto& saved = record->BoardNotes;
    if (at < saved.size()) std::fill(saved[at].begin(), saved[at].end(), on);
    change.SetNoted(selection, on);
}

// Spends at most one hint, however many draws it takes to find a free cell. The early return keeps
// a full board from costing one.
void Board::Hint(BoardChange& change) {
    if (!problem || !draw || FreeCells() == 0) return;
    if (hintsLimited) {
        if (record->HintsLeft <= 0) return;
        --record->HintsLeft;
        change.SetHintCounterChanged(true);
    }
    ++record->HintsUsed;
    // Ends at the first draw that hits a free cell, so draw must be able to reach the free cells.
    while (!TryHint(change) && FreeCells() > 0) {
    }
}

bool Board::TryHint(BoardChange& change) {
    if (!problem || !draw) return false;
    const BoardCell cell = draw(size);
    if (!Contains(cell) || Number(cell.x, cell.y) > 0) return false;
    // The cell selected before lets go of its selection.
    Unselect(change);
    // Set directly and not through Select, so lastSelected stays where the player left it. Enter
    // needs a selection and clears it again.
    selection = cell;
    Enter(SolutionAt(cell), change);
    return true;
}

void Board::Check(BoardChange& change) {
    // With marks already showing, another check must not use up a further view.
    if (size == 0 || FreeCells() == size * size || errorsMarked) return;
    if (errorViewsLimited) {
        if (record->ErrorViewsLeft <= 0) return;
        --record->ErrorViewsLeft;
        change.SetErrorViewCounterChanged(true);
    }
    ++record->ErrorViewsUsed;
    ShowMarks(change);
}

void Board::ShowMarks(BoardChange& change) {
    if (!problem) return;
    errorsMarked = true;
    change.SetMarksShown(true);
}

void Board::ClearMarks(BoardChange& change) {
    errorsMarked = false;
    change.SetMarksCleared(true);
}

void Board::Select(BoardCell cell, BoardChange& change) {
    if (!Contains(cell)) return;
    // Selecting the selected cell again lets go of it and closes the pads.
    if (cell == selection) {
        change.SetPadsClosed(true);
        Unselect(change);
        return;
    }
    Unselect(change);
    selection = cell;
    lastSelected = cell;
    change.SetSelected(cell);
}

void Board::Step(Direction direction, BoardChange& change) {
    // A step against the edge keeps the selected cell selected.
    const BoardCell target = StepTarget(direction);
    // Without this test, a step against the edge would reach Select with the selected cell and
    // unselect it.
    if (target != selection) Select(target, change);
}

void Board::Unselect(BoardChange& change) {
    // The cell is reported before the selection is reset, or the change could not name it.
    change.SetUnselected(Contains(selection) ? std::optional<BoardCell>(selection) : std::nullopt);
    selection = BoardCell::None();
}
