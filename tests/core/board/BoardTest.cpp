// The board model on its own: entries, notes, selection, hints, the error
// view, completion, restoring a record, the clock and what the solving aids
// read from the board, each as a table of moves and the board they leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/board/Board.h"
#include "core/puzzle/ZemraGenerator.h"

namespace {

using Rows = std::vector<std::vector<int>>;  // [row][column], 0 = empty

// The 4x4 puzzle of seed 1; its second and third rows swapped to 4 1 4 1
// and 2 3 2 3 still meet every cage and every sum, but not the Latin rule.
constexpr int N = 4;
constexpr int Seed = 1;
// Each column still holds 1 to 4 once (column 0 reads 1 4 2 3), so the repeats lie in rows 1 and 2
// alone.
const Rows LatinBroken = {{1, 4, 3, 2}, {4, 1, 4, 1}, {2, 3, 2, 3}, {3, 2, 1, 4}};

// The member order matters: board is initialised last by Make, which uses the generator and the
// record, and its callback reads draws. The board writes its entries, notes, counters and time
// into record, so tests check both sides. Tests that need a clean start assign a new record first
// and then a new board.
class BoardTest : public ::testing::Test {
protected:
    Zemra::ZemraGenerator generator{N, Seed};
    // The last argument sets both HintsLeft and ErrorViewsLeft, so each starts at 3 here.
    GameData record{N, Seed, 1, 3};
    // The cells the hint attempts draw, in order.
    std::deque<BoardCell> draws;
    Board board = Make();

    // Builds a board on the fixture's record with a scripted source of cells for hints. The
    // callback captures this, so it keeps reading the current draws after the board is assigned to
    // the member.
    Board Make() {
        return Board(N, generator.Problem().get(), record, [this](int size) {
            EXPECT_EQ(size, N);
            // Running out of cells is reported as a failure, but a free cell is still returned, so
            // a hint that draws again until it finds a free cell comes to an end.
            if (draws.empty()) {
                ADD_FAILURE() << "a hint drew more cells than given";
                return FirstFree();
            }
            const BoardCell cell = draws.front();
            draws.pop_front();
            return cell;
        });
    }
    // Searches column by column. A full board also gives (0, 0), so the result alone does not
    // prove that a cell is free.
    BoardCell FirstFree() const {
        for (int x = 0; x < N; ++x)
            for (int y = 0; y < N; ++y)
                if (board.Number(x, y) == 0) return {x, y};
        return {0, 0};
    }
    // The solution is indexed row first, [y][x], while the record's BoardInput is [x][y].
    int Solution(int x, int y) const { return generator.Problem()->TheSolution()[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]; }
    // Selecting the selected cell again would unselect it, so the cell must not be selected
    // beforehand. Puts in a row are fine, even on the same cell, because each entry ends the
    // selection.
    BoardChange Put(int x, int y, int number) {
        board.Apply(Move::Select({x, y}));
        return board.Apply(Move::Enter(number));
    }
    // Enters rows cell by cell (an empty entry stays empty); the change of
    // the last entry.
    BoardChange Fill(const Rows& rows) {
        BoardChange last;
        // Goes row by row, so the returned change belongs to (3, 3). A board that becomes complete
        // does so on that entry, provided no earlier cell was left empty.
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x) last = Put(x, y, rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]);
        return last;
    }
    Rows SolutionRows() const { return generator.Problem()->TheSolution(); }
    // Every cell equals rows, in the board and in the record.
    void ExpectBoard(const Rows& rows, const std::string& what) const {
        // The mixed index order is deliberate: rows are [y][x] and the record is [x][y], so a
        // board that stored its entries transposed would fail here.
        for (int x = 0; x < N; ++x) {
            for (int y = 0; y < N; ++y) {
                const int want = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
                EXPECT_EQ(board.Number(x, y), want) << what << " at " << x << "," << y;
                EXPECT_EQ(record.BoardInput[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)], want)
                    << what << " (record) at " << x << "," << y;
            }
        }
    }
    static Rows Empty() { return Rows(N, std::vector<int>(N, 0)); }
};

// ---- Entries -------------------------------------------------------------------

TEST_F(BoardTest, AnEntryGoesIntoTheSelectedCellAndEndsTheSelection) {
    // The stored column shows that a number out of range acts as an erase: 10 and -1 both leave 0
    // in the cell.
    struct Case {
        const char* what;
        bool select;
        int number;
        int stored;
    };
    const Case cases[] = {
        {"a number", true, 3, 3},     {"an erase", true, 0, 0},        {"above nine", true, 10, 0},
        {"below zero", true, -1, 0},  {"no selection", false, 3, 0},
    };
    for (const Case& c : cases) {
        record = GameData(N, Seed, 1, 3);
        board = Make();
        if (c.select) board.Apply(Move::Select({1, 2}));
        board.Apply(Move::Check());  // nothing to check on an empty board
        const BoardChange change = board.Apply(c.number == 0 ? Move::Erase() : Move::Enter(c.number));
        Rows rows = Empty();
        // Row first: this is cell (1, 2), the one selected above.
        rows[2][1] = c.stored;
        ExpectBoard(rows, c.what);
        // An entry counts as tried even with no cell selected; Entered is what tells whether a
        // cell took it, and it names the cell for an erase as well.
        EXPECT_TRUE(change.EntryTried()) << c.what;
        EXPECT_EQ(change.Entered(), c.select ? std::optional<BoardCell>(BoardCell(1, 2)) : std::nullopt) << c.what;
        // Reported although no marks were showing, so it means that marks must be off now, not
        // that some were removed.
        EXPECT_TRUE(change.MarksCleared()) << c.what;
        // The end of the selection follows from the entry itself and is not reported as a separate
        // unselect.
        EXPECT_FALSE(change.Unselected()) << c.what;
        EXPECT_EQ(board.Selection(), BoardCell::None()) << c.what;
        // The comparison counts as 1 or 0: storing 3 leaves 15 free cells, storing 0 leaves 16.
        EXPECT_EQ(board.FreeCells(), N * N - (c.stored > 0)) << c.what;
    }
}

// ---- Notes ---------------------------------------------------------------------

TEST_F(BoardTest, NotesFollowTheirMoves) {
    // Note indexes start at 0, so index 2 is the note for number 3. A bad index changes no note
    // but still names the cell in the change, while a cell off the board names none.
    struct Case {
        const char* what;
        std::vector<Move> moves;
        std::vector<bool> notes;  // of cell (1, 2) afterwards
        std::optional<BoardCell> noted;  // by the last move
        std::optional<bool> all;
    };
    const BoardCell cell{1, 2};
    const std::vector<bool> none(N, false), every(N, true);
    const Case cases[] = {
        {"one on", {Move::Note(cell, 2, true)}, {false, false, true, false}, cell, std::nullopt},
        {"on, then off", {Move::Note(cell, 2, true), Move::Note(cell, 2, false)}, none, cell, std::nullopt},
        {"an index above the numbers", {Move::Note(cell, 6, true)}, none, cell, std::nullopt},
        {"a negative index", {Move::Note(cell, -1, true)}, none, cell, std::nullopt},
        {"a cell off the board", {Move::Note({4, 0}, 0, true)}, none, std::nullopt, std::nullopt},
        {"set all", {Move::Select(cell), Move::SetAllNotes()}, every, cell, true},
        {"set all, erase all", {Move::Select(cell), Move::SetAllNotes(), Move::EraseAllNotes()}, none, cell, false},
        {"set all without a selection", {Move::SetAllNotes()}, none, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        record = GameData(N, Seed, 1, 3);
        board = Make();
        BoardChange change;
        // Each move replaces the change, so the checks below see the last move's report but the
        // notes left by all moves together.
        for (const Move& move : c.moves) change = board.Apply(move);
        EXPECT_EQ(board.Notes(1, 2), c.notes) << c.what;
        // Notes lie in one list, column after column: cell (1, 2) is entry 1 * 4 + 2 = 6.
        EXPECT_EQ(record.BoardNotes[1 * N + 2], c.notes) << c.what;
        // The mirrored cell, entry 2 * 4 + 1 = 9, must stay empty; swapped coordinates would show
        // up here.
        EXPECT_EQ(board.Notes(2, 1), none) << c.what;
        EXPECT_EQ(change.Noted(), c.noted) << c.what;
        EXPECT_EQ(change.AllNotes(), c.all) << c.what;
    }
}

// ---- Selection -----------------------------------------------------------------

TEST_F(BoardTest, SelectionRules) {
    // Unselected is set by a selection or unselect on the board even when nothing was selected,
    // while Deselected names a cell only when there was one to let go. A press off the board
    // leaves the old selection and reports nothing.
    struct Case {
        const char* what;
        std::vector<Move> moves;
        BoardCell selection;
        // Of the last move:
        bool unselected;
        std::optional<BoardCell> deselected;
        std::optional<BoardCell> selected;
        bool padsClosed;
    };
    const Case cases[] = {
        {"a cell", {Move::Select({1, 1})}, {1, 1}, true, std::nullopt, BoardCell(1, 1), false},
        {"another cell", {Move::Select({1, 1}), Move::Select({2, 3})}, {2, 3}, true, BoardCell(1, 1), BoardCell(2, 3), false},
        {"the same cell again", {Move::Select({1, 1}), Move::Select({1, 1})}, BoardCell::None(), true, BoardCell(1, 1),
         std::nullopt, true},
        {"off the board", {Move::Select({1, 1}), Move::Select({4, 0})}, {1, 1}, false, std::nullopt, std::nullopt, false},
        {"unselect", {Move::Select({1, 1}), Move::Unselect()}, BoardCell::None(), true, BoardCell(1, 1), std::nullopt, false},
        {"unselect with none", {Move::Unselect()}, BoardCell::None(), true, std::nullopt, std::nullopt, false},
        {"close", {Move::Select({3, 0}), Move::Close()}, BoardCell::None(), true, BoardCell(3, 0), std::nullopt, true},
    };
    for (const Case& c : cases) {
        // The record is kept between cases because none of these moves enters a number or a note.
        board = Make();
        BoardChange change;
        for (const Move& move : c.moves) change = board.Apply(move);
        EXPECT_EQ(board.Selection(), c.selection) << c.what;
        EXPECT_EQ(change.Unselected(), c.unselected) << c.what;
        EXPECT_EQ(change.Deselected(), c.deselected) << c.what;
        EXPECT_EQ(change.Selected(), c.selected) << c.what;
        // The pads close on Close and on a second press of the same cell, but not on Unselect,
        // although all three end the selection.
        EXPECT_EQ(change.PadsClosed(), c.padsClosed) << c.what;
    }
}

// A step selects the neighbour of the selected cell, or of the cell selected
// last, kept on the board; with none selected yet it selects (0, 0).
TEST_F(BoardTest, StepsSelectTheNeighbourOfTheSelectedOrLastSelectedCell) {
    using D = Direction;
    struct Case {
        const char* what;
        std::vector<Move> moves;
        D direction;
        BoardCell target;
        // After the step:
        BoardCell selection;
        std::optional<BoardCell> selected;
    };
    const Move enter = Move::Enter(1);
    // At an edge, a step that keeps a live selection reports no new one. After an entry the
    // selection is gone, so the same edge step selects (3, 2) again and reports it. In "steps go
    // on" the moves reach (0, 0), (1, 0) and (1, 1), and the tested step then reaches (1, 2).
    const Case cases[] = {
        {"none yet, up", {}, D::Up, {0, 0}, {0, 0}, BoardCell(0, 0)},
        {"none yet, right", {}, D::Right, {0, 0}, {0, 0}, BoardCell(0, 0)},
        {"none yet, down", {}, D::Down, {0, 0}, {0, 0}, BoardCell(0, 0)},
        {"up", {Move::Select({1, 2})}, D::Up, {1, 1}, {1, 1}, BoardCell(1, 1)},
        {"down", {Move::Select({1, 2})}, D::Down, {1, 3}, {1, 3}, BoardCell(1, 3)},
        {"left", {Move::Select({1, 2})}, D::Left, {0, 2}, {0, 2}, BoardCell(0, 2)},
        {"right", {Move::Select({1, 2})}, D::Right, {2, 2}, {2, 2}, BoardCell(2, 2)},
        {"top edge keeps it", {Move::Select({2, 0})}, D::Up, {2, 0}, {2, 0}, std::nullopt},
        {"bottom edge keeps it", {Move::Select({2, 3})}, D::Down, {2, 3}, {2, 3}, std::nullopt},
        {"left edge keeps it", {Move::Select({0, 1})}, D::Left, {0, 1}, {0, 1}, std::nullopt},
        {"right edge keeps it", {Move::Select({3, 1})}, D::Right, {3, 1}, {3, 1}, std::nullopt},
        {"after an entry", {Move::Select({1, 2}), enter}, D::Right, {2, 2}, {2, 2}, BoardCell(2, 2)},
        {"after an entry at the edge", {Move::Select({3, 2}), enter}, D::Right, {3, 2}, {3, 2}, BoardCell(3, 2)},
        {"after unselecting by a second press", {Move::Select({1, 2}), Move::Select({1, 2})}, D::Up, {1, 1}, {1, 1},
         BoardCell(1, 1)},
        {"after closing", {Move::Select({2, 1}), Move::Close()}, D::Left, {1, 1}, {1, 1}, BoardCell(1, 1)},
        {"steps go on", {Move::Step(D::Right), Move::Step(D::Right), Move::Step(D::Down)}, D::Down, {1, 2}, {1, 2},
         BoardCell(1, 2)},
        {"an erase ends it too", {Move::Select({0, 3}), Move::Erase()}, D::Up, {0, 2}, {0, 2}, BoardCell(0, 2)},
    };
    for (const Case& c : cases) {
        board = Make();
        for (const Move& move : c.moves) board.Apply(move);
        // Asked before the step, since the target depends on the current or last selected cell,
        // which the step itself changes.
        EXPECT_EQ(board.StepTarget(c.direction), c.target) << c.what;
        const BoardChange change = board.Apply(Move::Step(c.direction));
        EXPECT_EQ(board.Selection(), c.selection) << c.what;
        EXPECT_EQ(change.Selected(), c.selected) << c.what;
        // A step never ends the selection it keeps.
        EXPECT_FALSE(change.PadsClosed()) << c.what;
    }
}

// With size 0 there is no cell to fall back on, so even the first step, which otherwise picks (0,
// 0), must give None.
TEST_F(BoardTest, AStepOnAnEmptyBoardSelectsNothing) {
    GameData empty{0, Seed, 1, 3};
    Board none(0, nullptr, empty);
    EXPECT_EQ(none.StepTarget(Direction::Right), BoardCell::None());
    none.Apply(Move::Step(Direction::Right));
    EXPECT_EQ(none.Selection(), BoardCell::None());
}

// ---- Hints ---------------------------------------------------------------------

TEST_F(BoardTest, HintsCountAndEnterTheSolutionIntoAFreeDrawnCell) {
    // An unlimited hint still raises HintsUsed but leaves HintsLeft alone, so no counter change is
    // reported. Draws that hit filled cells cost nothing: the last row needs four draws and uses
    // one hint.
    struct Case {
        const char* what;
        bool limited;
        int left;
        std::vector<BoardCell> filledBefore;
        std::vector<BoardCell> draws;
        std::optional<BoardCell> entered;
        int leftAfter;
        int usedAfter;
        bool counterChanged;
    };
    const Case cases[] = {
        {"limited", true, 2, {}, {{0, 0}}, BoardCell(0, 0), 1, 1, true},
        {"limited, the last one", true, 1, {}, {{3, 1}}, BoardCell(3, 1), 0, 1, true},
        {"limited, none left", true, 0, {}, {}, std::nullopt, 0, 0, false},
        {"unlimited", false, 0, {}, {{2, 3}}, BoardCell(2, 3), 0, 1, false},
        {"drawn cells taken", true, 2, {{0, 0}, {1, 0}}, {{0, 0}, {1, 0}, {0, 0}, {3, 2}}, BoardCell(3, 2), 1, 1, true},
    };
    for (const Case& c : cases) {
        record = GameData(N, Seed, 1, c.left);
        board = Make();
        // The first flag limits hints, the second error views.
        board.SetLimits(c.limited, true);
        for (const BoardCell& cell : c.filledBefore) Put(cell.x, cell.y, Solution(cell.x, cell.y));
        // Selected after the entries, because each of them would have ended the selection. No case
        // fills or draws (2, 2), so letting go of it can be told apart from the hint's own cell.
        board.Apply(Move::Select({2, 2}));
        draws.assign(c.draws.begin(), c.draws.end());
        const BoardChange change = board.Apply(Move::Hint());
        // Together with the failure in the callback on an empty queue, this fixes the number of
        // draws exactly.
        EXPECT_TRUE(draws.empty()) << c.what;
        EXPECT_EQ(change.Entered(), c.entered) << c.what;
        if (c.entered) {
            EXPECT_EQ(board.Number(c.entered->x, c.entered->y), Solution(c.entered->x, c.entered->y)) << c.what;
        }
        // For the row with taken cells: 16 cells less 2 filled before and 1 from the hint leaves
        // 13.
        EXPECT_EQ(board.FreeCells(), N * N - static_cast<int>(c.filledBefore.size()) - (c.entered ? 1 : 0)) << c.what;
        EXPECT_EQ(record.HintsLeft, c.leftAfter) << c.what;
        EXPECT_EQ(record.HintsUsed, c.usedAfter) << c.what;
        EXPECT_EQ(change.HintCounterChanged(), c.counterChanged) << c.what;
        // A hint lets go of the cell selected before it.
        EXPECT_EQ(change.Deselected(), c.entered ? std::optional<BoardCell>(BoardCell(2, 2)) : std::nullopt) << c.what;
        // With no hint left, the refused move must not disturb the selection either.
        EXPECT_EQ(board.Selection(), c.entered ? BoardCell::None() : BoardCell(2, 2)) << c.what;
    }
}

TEST_F(BoardTest, AHintOnAFullBoardDoesNothingAndOneAttemptIsUncounted) {
    board.SetLimits(true, true);
    // Full but not solved, so the game is not finished and the hint is turned down for want of a
    // free cell. No draws are queued, so even one draw would fail the test.
    Fill(LatinBroken);
    const BoardChange full = board.Apply(Move::Hint());
    EXPECT_FALSE(full.Entered());
    EXPECT_EQ(record.HintsLeft, 3);
    EXPECT_EQ(record.HintsUsed, 0);

    // The new board starts empty although the record was just filled, since taking over a record's
    // entries is left to Restore. The counters stay in the record and are checked again below.
    board = Make();
    Put(0, 0, 1);
    // A single attempt draws once and gives up on a taken cell; it does not draw again as a full
    // hint does. The next attempt gets a free cell and enters it.
    draws = {{0, 0}};
    EXPECT_FALSE(board.Apply(Move::HintAttempt()).Entered());
    draws = {{1, 0}};
    EXPECT_EQ(board.Apply(Move::HintAttempt()).Entered(), BoardCell(1, 0));
    EXPECT_EQ(record.HintsLeft, 3);
    EXPECT_EQ(record.HintsUsed, 0);
}

TEST_F(BoardTest, AHintIntoTheLastFreeCellCompletesTheGame) {
    Rows rows = SolutionRows();
    // Row 3, column 2 is cell (2, 3), the one drawn below.
    rows[3][2] = 0;
    Fill(rows);
    ASSERT_FALSE(board.Finished());
    draws = {{2, 3}};
    const BoardChange change = board.Apply(Move::Hint());
    // The hint itself must report the completion, as no entry by the player follows it.
    EXPECT_TRUE(change.Completed());
    EXPECT_TRUE(board.Finished());
}

// ---- Error view ----------------------------------------------------------------

TEST_F(BoardTest, TheErrorViewMarksFilledCellsAndCounts) {
    // A view is counted only when it brings up marks. An empty board and a board already marked
    // cost nothing, so two checks in a row take the counter from 2 to 1, not to 0.
    struct Case {
        const char* what;
        bool limited;
        int left;
        bool filled;
        int checks;
        bool marked;
        int leftAfter;
        int usedAfter;
        bool counterChanged;  // by the last check
    };
    const Case cases[] = {
        {"limited", true, 1, true, 1, true, 0, 1, true},
        {"limited, none left", true, 0, true, 1, false, 0, 0, false},
        {"unlimited", false, 0, true, 1, true, 0, 1, false},
        {"an empty board", true, 2, false, 1, false, 2, 0, false},
        {"already marked", true, 2, true, 2, true, 1, 1, false},
    };
    for (const Case& c : cases) {
        record = GameData(N, Seed, 1, c.left);
        board = Make();
        // Hints stay limited throughout; the second flag, for error views, is the one under test.
        board.SetLimits(true, c.limited);
        if (c.filled) {
            Put(0, 0, Solution(0, 0));
            // Gives the next number and wraps at the top, so it is always within 1 to 4 and never
            // the solution's. Here the solution has 4, and 4 % 4 + 1 is 1.
            Put(1, 0, Solution(1, 0) % N + 1);  // wrong
        }
        BoardChange change;
        for (int i = 0; i < c.checks; ++i) change = board.Apply(Move::Check());
        EXPECT_EQ(board.ErrorsMarked(), c.marked) << c.what;
        // On a second check the marks are already up, so the last change does not announce them
        // again.
        EXPECT_EQ(change.MarksShown(), c.marked && c.checks == 1) << c.what;
        EXPECT_EQ(record.ErrorViewsLeft, c.leftAfter) << c.what;
        EXPECT_EQ(record.ErrorViewsUsed, c.usedAfter) << c.what;
        EXPECT_EQ(change.ErrorViewCounterChanged(), c.counterChanged) << c.what;
        using Mark = Board::Mark;
        EXPECT_EQ(board.MarkAt(0, 0), c.marked ? Mark::Right : Mark::None) << c.what;
        EXPECT_EQ(board.MarkAt(1, 0), c.marked ? Mark::Wrong : Mark::None) << c.what;
        // An empty cell gets no mark, even while the filled ones show theirs.
        EXPECT_EQ(board.MarkAt(2, 2), Mark::None) << c.what;
    }
}

TEST_F(BoardTest, AnEntryOrClosingTakesTheMarksOff) {
    // Put has already ended the selection when these run, so the erase reaches no cell and still
    // has to take the marks off.
    for (const Move& move : {Move::Erase(), Move::Close(), Move::ClearMarks()}) {
        board = Make();
        Put(0, 0, 2);
        board.Apply(Move::ShowMarks());
        ASSERT_TRUE(board.ErrorsMarked());
        const BoardChange change = board.Apply(move);
        EXPECT_TRUE(change.MarksCleared());
        EXPECT_FALSE(board.ErrorsMarked());
        EXPECT_EQ(board.MarkAt(0, 0), Board::Mark::None);
    }
}

// ---- Completion ----------------------------------------------------------------

TEST_F(BoardTest, CompletionNeedsCagesSumsAndTheLatinRule) {
    struct Case {
        const char* what;
        Rows rows;
        bool sums;
        bool latin;
        bool complete;
    };
    Rows oneEmpty = SolutionRows();
    // Row 1, column 3 is cell (3, 1). The last entry, at (3, 3), therefore does not fill the
    // board.
    oneEmpty[1][3] = 0;
    const Case cases[] = {
        {"the solution", SolutionRows(), true, true, true},
        {"cages and sums right, a number twice in a line", LatinBroken, true, false, false},
        {"one cell empty", oneEmpty, false, false, false},
        {"an empty board", Empty(), false, false, false},
    };
    for (const Case& c : cases) {
        record = GameData(N, Seed, 1, 3);
        board = Make();
        const BoardChange last = Fill(c.rows);
        EXPECT_EQ(board.SumsHold(), c.sums) << c.what;
        EXPECT_EQ(board.IsLatinSquare(), c.latin) << c.what;
        EXPECT_EQ(board.IsComplete(), c.complete) << c.what;
        // Completion has to be reported by the very entry that fills the board, not by a later
        // move.
        EXPECT_EQ(last.Completed(), c.complete) << c.what;
        EXPECT_EQ(board.Finished(), c.complete) << c.what;
    }
}

TEST_F(BoardTest, AFinishedGameDoesNotCompleteAgain) {
    ASSERT_TRUE(Fill(SolutionRows()).Completed());
    // The selection ended with the last entry, so this erase empties nothing. The Put below writes
    // the number already there, leaving a full and right board that must not be reported as
    // completed a second time.
    EXPECT_FALSE(board.Apply(Move::Erase()).Completed());
    EXPECT_FALSE(Put(0, 0, Solution(0, 0)).Completed());
    EXPECT_TRUE(board.Finished());
}

// ---- Restoring a record --------------------------------------------------------

TEST_F(BoardTest, RestoreTakesWhatARecordHoldsAndGivesItTheBoardsShape) {
    // Columns first: column 0 holds 0, 4 and 12, column 1 holds -3 and 2, and the other two are
    // absent. 12 and -3 are no numbers of a 4x4 board and become 0.
    record.BoardInput = {{0, 4, 12}, {-3, 2}};  // short, and out of range
    // The entries belong to (0, 0), (0, 1) and (0, 2). The first has five flags and is cut to
    // four, the last has two and is filled up with false.
    record.BoardNotes = {{true, false, true, true, true}, {}, {false, true}};
    board.Restore();
    EXPECT_EQ(board.Number(0, 1), 4);
    EXPECT_EQ(board.Number(0, 2), 0);
    EXPECT_EQ(board.Number(1, 0), 0);
    EXPECT_EQ(board.Number(1, 1), 2);
    EXPECT_EQ(board.Number(3, 3), 0);
    EXPECT_EQ(board.Notes(0, 0), (std::vector<bool>{true, false, true, true}));
    EXPECT_EQ(board.Notes(0, 2), (std::vector<bool>{false, true, false, false}));
    // Cell (2, 2) is entry 10, past the three in the record, so it starts without notes.
    EXPECT_EQ(board.Notes(2, 2), std::vector<bool>(N, false));
    // Restoring also rewrites the record to full size. The sizes are asserted before the loops
    // because indexing a vector past its end is undefined.
    ASSERT_EQ(record.BoardInput.size(), static_cast<std::size_t>(N));
    for (int x = 0; x < N; ++x) {
        ASSERT_EQ(record.BoardInput[static_cast<std::size_t>(x)].size(), static_cast<std::size_t>(N));
        for (int y = 0; y < N; ++y) EXPECT_EQ(record.BoardInput[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)], board.Number(x, y));
    }
    ASSERT_EQ(record.BoardNotes.size(), static_cast<std::size_t>(N * N));
    for (int x = 0; x < N; ++x)
        for (int y = 0; y < N; ++y) EXPECT_EQ(record.BoardNotes[static_cast<std::size_t>(x * N + y)], board.Notes(x, y));
    // Just the 4 and the 2 survive, so 14 of the 16 cells are free.
    EXPECT_EQ(board.FreeCells(), N * N - 2);
}

// ---- The clock -----------------------------------------------------------------

TEST_F(BoardTest, TheClockAddsWholeMillisecondsHalvesUp) {
    // All cases run on one board, which carries the rest over, so their order matters. 16.6 ms
    // counts as 17 and leaves -0.4; the next 16.4 then makes exactly 16. 0.5 gives 1 and leaves
    // -0.5, so 0.4 more adds nothing.
    const std::pair<double, int> cases[] = {{0.0166, 17}, {0.0164, 16}, {0.0005, 1}, {0.0004, 0}, {1.0, 1000}};
    for (const auto& [seconds, added] : cases) {
        // The time keeps growing from case to case, so only the difference belongs to this call.
        const Duration before = record.TimeSinceStart;
        const Duration after = board.AdvanceClock(seconds);
        EXPECT_EQ((after - before).Ticks(), Duration::FromMilliseconds(added).Ticks()) << seconds;
        EXPECT_EQ(record.TimeSinceStart, after) << seconds;
    }
}

// Rounding each frame alone would drift: 600 frames of 1/60 s at 17 ms each would show 10,200 ms
// instead of 10,000, and five frames of 0.4 ms would show 0 instead of 2.
TEST_F(BoardTest, TheClockCarriesFractionsOfAMillisecondBetweenFrames) {
    struct Case {
        double frame;
        int frames;
        std::int64_t milliseconds;
    } cases[] = {{1.0 / 60, 600, 10'000}, {1.0 / 60, 1, 17}, {1.0 / 60, 3, 50}, {1.0 / 30, 30'000, 1'000'000},
                 {0.0004, 5, 2}, {1.0 / 144, 144, 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        GameData clock{N, Seed, 1, 3};
        // The clock needs no puzzle and no source of cells. A board of its own keeps fractions
        // from the previous case out of this one.
        Board fresh(N, nullptr, clock);
        Duration last;
        for (int i = 0; i < c.frames; ++i) {
            last = fresh.AdvanceClock(c.frame);
            // The fraction may not leak into the time handed out, so this is checked after every
            // frame, not only at the end.
            ASSERT_EQ(last.Ticks() % Duration::FromMilliseconds(1).Ticks(), 0) << "whole milliseconds";
        }
        EXPECT_EQ(last.Ticks(), Duration::FromMilliseconds(c.milliseconds).Ticks()) << c.frame;
        EXPECT_EQ(clock.TimeSinceStart, last);
    }
}

TEST_F(BoardTest, TheClocksNextWholeSecondIsTheWaitThatTurnsItsSeconds) {
    // Frames played before the wait, and the wait the clock names.
    struct Case {
        // After 59 frames of 1/60 s one more frame is missing. Three frames of 0.3337 s make
        // 1.0011 s, shown as 1.001, which leaves 0.999 s to the next second.
        double frame;
        int frames;
        double wait;
    } cases[] = {{0, 0, 1.0},           {0.25, 1, 0.75},          {1.0 / 60, 59, 1.0 / 60}, {1.0 / 60, 60, 1.0},
                 {0.0004, 1, 1.0},      {0.0006, 1, 0.999},       {0.3337, 3, 0.999},       {1.0, 3, 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frames << " frames of " << c.frame);
        // Two clocks played alike: one waits a little less, one the wait.
        GameData shortClock{N, Seed, 1, 3};
        GameData fullClock{N, Seed, 1, 3};
        Board shortWait(N, nullptr, shortClock);
        Board fullWait(N, nullptr, fullClock);
        for (int i = 0; i < c.frames; ++i) {
            shortWait.AdvanceClock(c.frame);
            fullWait.AdvanceClock(c.frame);
        }
        const double wait = fullWait.SecondsToNextClockSecond();
        // The clock shows rounded milliseconds, so the exact wait may differ from the table by the
        // fraction it carries, up to half a millisecond.
        EXPECT_NEAR(wait, c.wait, 0.0006);
        const int shown = fullClock.TimeSinceStart.Seconds();
        // One millisecond less than the wait must not turn the second, so the wait is not too
        // long. It was asked of the other board, which is valid because both played the same
        // frames.
        EXPECT_EQ(shortWait.AdvanceClock(wait - 0.001).Seconds(), shown);
        EXPECT_EQ(fullWait.AdvanceClock(wait).Seconds(), shown + 1);
    }
}

// ---- Solving aids ----------------------------------------------------------------

TEST_F(BoardTest, AnEntryRemovesItsNumbersNotesFromItsRowAndColumnWhileTheAidIsOn) {
    // Notes of 3 on every cell, of 1 on (3, 1) and (1, 3); then number goes
    // into (1, 1), or a hint does, which enters the solution's 1 there.
    struct Case {
        const char* what;
        bool aid;
        bool hint;
        int number;
        std::vector<BoardCell> removed;  // in the change's order
    };
    // The hint row depends on this number: it has to match the notes of 1 placed in the same row
    // and column.
    ASSERT_EQ(Solution(1, 1), 1);
    const Case cases[] = {
        {"aid off", false, false, 3, {}},
        {"aid on: the column from the top, then the row", true, false, 3,
         {{1, 0}, {1, 2}, {1, 3}, {0, 1}, {2, 1}, {3, 1}}},
        {"aid on, an erase", true, false, 0, {}},
        {"aid on, a number above the size", true, false, 7, {}},
        {"aid on, a number noted only elsewhere", true, false, 2, {}},
        {"aid on, a hint", true, true, 1, {{1, 3}, {3, 1}}},
        {"aid off, a hint", false, true, 1, {}},
    };
    for (const Case& c : cases) {
        record = GameData(N, Seed, 1, 3);
        board = Make();
        board.SetRemoveNotesOnEntry(c.aid);
        for (int x = 0; x < N; ++x)
            for (int y = 0; y < N; ++y) board.Apply(Move::Note({x, y}, 2, true));
        // Index 0 is number 1. (3, 1) shares the row of (1, 1) and (1, 3) its column, so both must
        // lose this note when a 1 goes in.
        board.Apply(Move::Note({3, 1}, 0, true));
        board.Apply(Move::Note({1, 3}, 0, true));
        // Set anew for each case, so a cell left over from a case without a hint is never drawn
        // later.
        draws = {{1, 1}};
        const BoardChange change = c.hint ? board.Apply(Move::Hint()) : Put(1, 1, c.number);
        EXPECT_EQ(change.NotesRemoved(), c.removed) << c.what;
        for (int x = 0; x < N; ++x) {
            for (int y = 0; y < N; ++y) {
                const BoardCell cell{x, y};
                // Starts from the notes placed above. The cell that takes the entry is not among
                // the removed ones, so (1, 1) keeps its own note of 3.
                std::vector<bool> want{cell == BoardCell(3, 1) || cell == BoardCell(1, 3), false, true, false};
                // The index is number - 1. An erase would make it wrap around, but its row lists
                // no removed cells, so that line is not reached with 0.
                if (std::find(c.removed.begin(), c.removed.end(), cell) != c.removed.end())
                    want[static_cast<std::size_t>(c.number - 1)] = false;
                EXPECT_EQ(board.Notes(x, y), want) << c.what << " at " << x << "," << y;
                EXPECT_EQ(record.BoardNotes[static_cast<std::size_t>(x * N + y)], want)
                    << c.what << " (record) at " << x << "," << y;
            }
        }
    }
}

// Every copy is flagged, not just the later ones: a number three times in a row gives three cells.
// Empty cells never count as repeats of one another.
TEST_F(BoardTest, RepeatedNumbersAreTheOnesTwiceInARowOrColumn) {
    struct Case {
        const char* what;
        Rows rows;
        // Written as (x, y), while the rows beside it are [y][x]: the 1 at the start of the third
        // row is (0, 2). In that case (0, 0) repeats along both its row and its column.
        std::vector<BoardCell> repeated;  // column by column, top down
    };
    const Case cases[] = {
        {"an empty board", Empty(), {}},
        {"the solution", SolutionRows(), {}},
        {"twice in a row", {{2, 0, 2, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {{0, 0}, {2, 0}}},
        {"twice in a column", {{0, 0, 0, 0}, {0, 4, 0, 0}, {0, 0, 0, 0}, {0, 4, 0, 0}}, {{1, 1}, {1, 3}}},
        {"three times in a row", {{1, 1, 0, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {{0, 0}, {1, 0}, {3, 0}}},
        {"on a diagonal only", {{3, 0, 0, 0}, {0, 3, 0, 0}, {0, 0, 3, 0}, {0, 0, 0, 3}}, {}},
        {"a row and a column through one cell",
         {{1, 0, 0, 1}, {0, 0, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 0}},
         {{0, 0}, {0, 2}, {3, 0}}},
        {"the rows broken against the Latin rule", LatinBroken,
         {{0, 1}, {0, 2}, {1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}, {3, 2}}},
    };
    for (const Case& c : cases) {
        record = GameData(N, Seed, 1, 3);
        board = Make();
        Fill(c.rows);
        for (int x = 0; x < N; ++x) {
            for (int y = 0; y < N; ++y) {
                const bool want =
                    std::find(c.repeated.begin(), c.repeated.end(), BoardCell(x, y)) != c.repeated.end();
                EXPECT_EQ(board.Repeated(x, y), want) << c.what << " at " << x << "," << y;
            }
        }
    }
}

// The selected cell itself does not belong to its units. For (2, 1) the cage adds just (1, 0),
// since (2, 0) is already in the column; a cage of one cell adds nothing, which leaves the six
// cells of row and column.
TEST_F(BoardTest, TheSelectedCellsUnitsAreItsRowColumnAndCage) {
    // Seed 1's cages: the sum 11 holds (1, 0), (2, 0) and (2, 1).
    struct Case {
        const char* what;
        std::vector<Move> moves;
        std::vector<BoardCell> units;
    };
    const Case cases[] = {
        {"no selection", {}, {}},
        {"(2, 1): its row, column and cage",
         {Move::Select({2, 1})},
         {{0, 1}, {1, 1}, {3, 1}, {2, 0}, {2, 2}, {2, 3}, {1, 0}}},
        {"(3, 3): a cage of one cell", {Move::Select({3, 3})}, {{3, 0}, {3, 1}, {3, 2}, {0, 3}, {1, 3}, {2, 3}}},
        {"the selection ended", {Move::Select({2, 1}), Move::Unselect()}, {}},
    };
    for (const Case& c : cases) {
        record = GameData(N, Seed, 1, 3);
        board = Make();
        for (const Move& move : c.moves) board.Apply(move);
        for (int x = 0; x < N; ++x) {
            for (int y = 0; y < N; ++y) {
                const bool want = std::find(c.units.begin(), c.units.end(), BoardCell(x, y)) != c.units.end();
                EXPECT_EQ(board.InSelectedUnits(x, y), want) << c.what << " at " << x << "," << y;
            }
        }
    }
    // Without a problem the board knows no cages.
    GameData bare{N, Seed, 1, 3};
    // (1, 0) is tied to (2, 1) by the cage alone, so it drops out here, while (2, 3) stays in
    // through the column.
    Board plain(N, nullptr, bare);
    plain.Apply(Move::Select({2, 1}));
    EXPECT_FALSE(plain.InSelectedUnits(1, 0));
    EXPECT_TRUE(plain.InSelectedUnits(2, 3));
}

}  // namespace
