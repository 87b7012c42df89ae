// Hints and the error view: counting, filling from the solution, the last
// free cell; the error view's colours and limits; and when a board counts as
// completed (repeats, other valid fills, empty cells, finishing once).
#include <functional>
#include <optional>
#include <string>

#include "PlayHarness.h"
#include "core/puzzle/CandidateMap.h"
#include "core/services/FixedClock.h"
#include "game/GameLayout.h"
#include "game/scenes/Game/panels/WinningPanel.h"
#include "platform/engine/Picture.h"
#include "platform/engine/Text.h"

namespace {

// Reads results off the live objects (fields, canvas) and not from PlayerData, so a test that
// checks both compares the board on screen with the saved state.
class HintsTest : public PlayTest {
protected:
    // size has to be the size the game was launched with, since FieldAt is asked for every x and y
    // below it. A cell with value 0 counts as empty.
    static int FilledCells(const ZemraGame& game, int size) {
        int filled = 0;
        for (int x = 0; x < size; ++x)
            for (int y = 0; y < size; ++y) filled += game.FieldAt(x, y).Value() > 0;
        return filled;
    }
    // Takes the presence of a WinningPanel below the canvas as the sign of a win. It can be asked
    // straight after a move, before the next frame.
    static bool Won(const ZemraGame& game) { return game.screenCanvas->GetInChildren<WinningPanel>() != nullptr; }
    static Engine::Color ColorOf(const ZemraGame& game, int x, int y) {
        return game.FieldAt(x, y).Sprite()->GetColor();
    }
};

// ---- Fillings of a board other than the generated solution -----------------

using Cells = std::vector<int>;  // by cell id, row * n + column

// Visits every filling of an n x n board whose rows and columns all add up
// to 1 + ... + n, until visit returns true.
bool ForEachSumFill(int n, const std::function<bool(const Cells&)>& visit) {
    // The sum each row and column has to reach, 10 for n = 4.
    const int target = n * (n + 1) / 2;
    Cells cells(static_cast<std::size_t>(n * n), 0);
    std::vector<int> rows(static_cast<std::size_t>(n), 0), columns(static_cast<std::size_t>(n), 0);
    // Depth-first search in cell id order over the shared cells, rows and columns. It is held in a
    // std::function because the lambda has to call itself by name, and it returns true once visit
    // has accepted a filling, which ends the whole search.
    std::function<bool(int)> fill = [&](int id) {
        // No sum needs checking here: in the last cell of a row or column nothing is left to add,
        // so the two bounds below have already forced the sum to equal target.
        if (id == n * n) return visit(cells);
        const int r = id / n, c = id % n;
        // How many cells are still open in this row and this column after the current one.
        const int rowLeft = n - 1 - c, columnLeft = n - 1 - r;
        for (int v = 1; v <= n; ++v) {
            const int row = rows[static_cast<std::size_t>(r)] + v;
            const int column = columns[static_cast<std::size_t>(c)] + v;
            // The open cells can add at least 1 and at most n each, so a sum that cannot land on
            // target is dropped early. For n = 4 a row starting 1, 1 cannot take 1 next: 3 plus at
            // most 4 gives 7, below 10. It can take 4, as 6 + 4 = 10.
            if (row + rowLeft > target || row + rowLeft * n < target) continue;
            // The same bounds for the column. Without them the rows would add up but the columns
            // might not.
            if (column + columnLeft > target || column + columnLeft * n < target) continue;
            cells[static_cast<std::size_t>(id)] = v;
            rows[static_cast<std::size_t>(r)] = row;
            columns[static_cast<std::size_t>(c)] = column;
            const bool done = fill(id + 1);
            // The sums are taken back before done is looked at, so they are right for the next v.
            // The cell itself needs no undoing, as the next value overwrites it.
            rows[static_cast<std::size_t>(r)] -= v;
            columns[static_cast<std::size_t>(c)] -= v;
            if (done) return true;
        }
        return false;
    };
    // False means that visit turned down every filling.
    return fill(0);
}

// Checks row a and column a in the same pass. The numbers index the seen flags, so they must lie
// in 0 to n; the fillings from ForEachSumFill hold 1 to n.
bool IsLatin(int n, const Cells& cells) {
    for (int a = 0; a < n; ++a) {
        // One slot more than n, so that the number n itself is a valid index.
        std::vector<bool> inRow(static_cast<std::size_t>(n + 1)), inColumn(static_cast<std::size_t>(n + 1));
        for (int b = 0; b < n; ++b) {
            const int across = cells[static_cast<std::size_t>(a * n + b)];
            const int down = cells[static_cast<std::size_t>(b * n + a)];
            if (inRow[static_cast<std::size_t>(across)] || inColumn[static_cast<std::size_t>(down)]) return false;
            inRow[static_cast<std::size_t>(across)] = inColumn[static_cast<std::size_t>(down)] = true;
        }
    }
    return true;
}

// Puts the filling to the puzzle's own cage test by adding one number per cell to a fresh map. The
// index in cells serves as the cell id in the map, so cells must be in row * n + column order.
bool MeetsEveryCage(const Zemra::Problem& problem, const Cells& cells) {
    Zemra::CandidateMap map(static_cast<int>(cells.size()));
    for (std::size_t id = 0; id < cells.size(); ++id) map[static_cast<int>(id)].Add(cells[id]);
    return problem.AllCagesSatisfied(map);
}

// A seed and a filling for its puzzle. The board is indexed [x][y], column first, unlike Cells,
// and goes to StartWith together with the seed that generates the same cages again.
struct Found {
    std::int32_t seed;
    PlayTest::Board board;
};

// The first 4x4 puzzle from firstSeed on with a filling that meets every
// cage and every row and column sum and for which wanted holds.
std::optional<Found> FindFill(std::int32_t firstSeed, const std::function<bool(const Cells&, const Cells&)>& wanted) {
    constexpr int n = 4;
    // Bounded, so a condition that no puzzle meets ends in nullopt, which the tests catch with
    // ASSERT_TRUE before they use the result.
    for (std::int32_t seed = firstSeed; seed < firstSeed + 500; ++seed) {
        Zemra::ZemraGenerator generator(n, seed);
        const Zemra::Problem& problem = *generator.Problem();
        const Cells& solution = problem.GetSolution();
        // Holds a copy of the filling, because the search's own cells are gone once ForEachSumFill
        // returns.
        std::optional<Cells> hit;
        ForEachSumFill(n, [&](const Cells& cells) {
            // wanted comes first, so a candidate map is built only for fillings that pass it.
            if (!wanted(cells, solution) || !MeetsEveryCage(problem, cells)) return false;
            hit = cells;
            return true;
        });
        if (!hit) continue;
        PlayTest::Board board(n, std::vector<int>(n));
        // Turns id order into [x][y]: for n = 4, id 6 is column 2 in row 1 and goes to
        // board[2][1].
        for (int x = 0; x < n; ++x)
            for (int y = 0; y < n; ++y) board[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = (*hit)[static_cast<std::size_t>(y * n + x)];
        return Found{seed, board};
    }
    return std::nullopt;
}

// ---- Hints -----------------------------------------------------------------------

TEST_F(HintsTest, HintOnAFullBoardDoesNothing) {
    // The board is full and correct from the start but not yet won, so the last check also shows
    // that a hint without a free cell does not finish the game.
    ZemraGame& game = StartWith(5, 21, SolutionBoard(5, 21));
    PlayerData::HintsLimited = true;
    const int left = PlayerData::CurrentGame.HintsLeft;
    game.ShowHint();
    EXPECT_EQ(PlayerData::CurrentGame.HintsLeft, left);
    EXPECT_EQ(PlayerData::CurrentGame.HintsUsed, 0);
    EXPECT_FALSE(Won(game));
}

TEST_F(HintsTest, HintsCountAndFillCellsFromTheSolution) {
    struct Case {
        bool limited;
        int left;
        int filledAfter;  // of the two presses
        int leftAfter;
        int usedAfter;
        std::string counter;
    };
    // Each case presses twice. With one hint left the first press fills a cell and brings the
    // count to 0, and the second changes nothing, hence one filled, none left, one used.
    const Case cases[] = {
        {true, 3, 2, 1, 2, "1"},
        {true, 1, 1, 0, 1, "0"},
        {true, 0, 0, 0, 0, "0"},
        {false, 0, 2, 0, 2, ""},  // unlimited: counted, the allowance untouched
    };
    const Board solution = SolutionBoard(6, 31);
    for (const Case& c : cases) {
        // The limit and the count are set between Load and the first frame, because the game's
        // objects start in that frame.
        Load(6, 31);
        PlayerData::HintsLimited = c.limited;
        PlayerData::CurrentGame.HintsLeft = c.left;
        ZemraGame& game = FirstFrame();
        game.ShowHint();
        game.ShowHint();
        const std::string what = "limited " + std::to_string(c.limited) + ", left " + std::to_string(c.left);
        EXPECT_EQ(FilledCells(game, 6), c.filledAfter) << what;
        EXPECT_EQ(PlayerData::CurrentGame.HintsLeft, c.leftAfter) << what;
        EXPECT_EQ(PlayerData::CurrentGame.HintsUsed, c.usedAfter) << what;
        EXPECT_EQ(game.hud.hintButtonNumberText->GetText(), c.counter) << what;
        for (int x = 0; x < 6; ++x) {
            for (int y = 0; y < 6; ++y) {
                const int value = game.FieldAt(x, y).Value();
                // The test does not fix which cells the hints pick, so it looks at whatever got
                // filled.
                if (value == 0) continue;
                EXPECT_EQ(value, solution[x][y]) << what;
                // A hint has to reach the saved input as well as the field on the board.
                EXPECT_EQ(PlayerData::CurrentGame.BoardInput[x][y], value) << what;
            }
        }
        // Closes this game before the next case loads its own; the game reference is dead from
        // here on.
        app.reset();
    }
}

TEST_F(HintsTest, WithAFrozenClockTheLastFreeCellOf81IsFoundInBoundedAttempts) {
    // Seeding again from the same tick would repeat one cell for ever.
    Board board = SolutionBoard(9, 77);
    // The one free cell, at column 6 and row 2; the other 80 stay filled.
    board[6][2] = 0;
    ZemraGame& game = StartWith(9, 77, board);
    // Set once the game is running, so every attempt below sees the same time.
    Services::SetTime(std::make_shared<FixedClock>(0x1234'5678'9ABCLL));
    // Counts the first call too: a hit at once leaves 1, while running out leaves 5000 and fails
    // the check below.
    int attempts = 1;
    while (!game.ApplyHint() && attempts < 5000) ++attempts;
    EXPECT_LT(attempts, 5000);
    EXPECT_EQ(game.FieldAt(6, 2).Value(), SolutionBoard(9, 77)[6][2]);
}

TEST_F(HintsTest, AHintIntoTheLastFreeCellCompletesThePuzzle) {
    const Board solution = SolutionBoard(9, 78);
    Board board = solution;
    board[0][8] = 0;
    ZemraGame& game = StartWith(9, 78, board);
    Services::SetTime(std::make_shared<FixedClock>(42));
    game.ShowHint();
    EXPECT_EQ(game.FieldAt(0, 8).Value(), solution[0][8]);
    EXPECT_EQ(PlayerData::CurrentGame.HintsUsed, 1);
    // The game ends within ShowHint itself, with no frame in between: it stops running, Resize is
    // empty and the panel exists.
    EXPECT_FALSE(GlobalData::GameIsRunning());
    EXPECT_FALSE(static_cast<bool>(GlobalData::Resize));
    EXPECT_TRUE(Won(game));
    // The panel's objects start in this frame, which is when Resize gets set again.
    Frame();
    // The winning panel has its own layout routine once it started.
    EXPECT_TRUE(static_cast<bool>(GlobalData::Resize));
}

// ---- Error view ------------------------------------------------------------------

TEST_F(HintsTest, ErrorViewOnAnEmptyBoardDoesNothingAndUsesNothing) {
    Load(5, 3);
    // With the limit on, a view counted by mistake would show in ErrorViewsLeft as well as in
    // ErrorViewsUsed.
    PlayerData::ErrorViewsLimited = true;
    ZemraGame& game = FirstFrame();
    const int left = PlayerData::CurrentGame.ErrorViewsLeft;
    game.ErrorMode();
    EXPECT_FALSE(game.ErrorsMarked());
    EXPECT_EQ(PlayerData::CurrentGame.ErrorViewsLeft, left);
    EXPECT_EQ(PlayerData::CurrentGame.ErrorViewsUsed, 0);
}

TEST_F(HintsTest, ErrorViewColoursRightGreenWrongRedAndEmptyWhite) {
    Board board = EmptyBoard(5);
    const Board solution = SolutionBoard(5, 4);
    board[1][1] = solution[1][1];
    // Stays within 1 to 5 and always differs from the solution: 1 becomes 2, 4 becomes 5, and 5
    // wraps to 1.
    board[3][0] = solution[3][0] % 5 + 1;  // wrong
    Load(5, 4);
    PlayerData::ErrorViewsLimited = true;
    PlayerData::CurrentGame.BoardInput = board;
    // Set together with BoardInput before the first frame, so that the game starts from this board
    // and not an empty one.
    GlobalData::RestoreGame = true;
    ZemraGame& game = FirstFrame();
    const int left = PlayerData::CurrentGame.ErrorViewsLeft;

    game.ErrorMode();
    EXPECT_TRUE(game.ErrorsMarked());
    EXPECT_EQ(ColorOf(game, 1, 1), game.validColor);
    EXPECT_EQ(ColorOf(game, 3, 0), game.errorColor);
    EXPECT_EQ(ColorOf(game, 2, 2), game.fieldUnselectedColor);
    EXPECT_EQ(PlayerData::CurrentGame.ErrorViewsLeft, left - 1);
    EXPECT_EQ(game.hud.errorButtonNumberText->GetText(), std::to_string(left - 1));
    EXPECT_EQ(PlayerData::CurrentGame.ErrorViewsUsed, 1);
    // The shapes beside the colours.
    Frame();
    EXPECT_TRUE(game.FieldAt(3, 0).Transform()->Find("ErrorMark")->Shown());
    EXPECT_TRUE(game.FieldAt(1, 1).Transform()->Find("ValidMark")->Shown());
    EXPECT_FALSE(game.FieldAt(2, 2).Transform()->Find("ErrorMark")->Shown());

    // Again while shown: nothing.
    game.ErrorMode();
    // A second call that counted would leave left - 2 here and 2 used.
    EXPECT_EQ(PlayerData::CurrentGame.ErrorViewsLeft, left - 1);
    EXPECT_EQ(PlayerData::CurrentGame.ErrorViewsUsed, 1);

    // Any entry takes the colours off.
    game.PunchNumber(0);
    EXPECT_FALSE(game.ErrorsMarked());
    EXPECT_EQ(ColorOf(game, 3, 0), game.fieldUnselectedColor);
    // The colour is back at once, but the mark is looked at after a frame, as it was when it
    // appeared.
    Frame();
    EXPECT_FALSE(game.FieldAt(3, 0).Transform()->Find("ErrorMark")->Shown());
}

TEST_F(HintsTest, LimitedErrorViewsWithNoneLeftDoNothingAndUnlimitedOnesStillCount) {
    Board board = EmptyBoard(4);
    // One filled cell is needed, since the error view does nothing on an empty board and the
    // unlimited case would then fail.
    board[0][0] = SolutionBoard(4, 9)[0][0];
    for (bool limited : {true, false}) {
        Load(4, 9);
        PlayerData::ErrorViewsLimited = limited;
        PlayerData::CurrentGame.ErrorViewsLeft = 0;
        PlayerData::CurrentGame.BoardInput = board;
        GlobalData::RestoreGame = true;
        ZemraGame& game = FirstFrame();
        game.ErrorMode();
        // With no views left, the limited game marks nothing and counts nothing. The unlimited one
        // marks the board and counts one use, and ErrorViewsLeft stays at 0 in place of going
        // negative.
        EXPECT_EQ(game.ErrorsMarked(), !limited);
        EXPECT_EQ(PlayerData::CurrentGame.ErrorViewsUsed, limited ? 0 : 1);
        EXPECT_EQ(PlayerData::CurrentGame.ErrorViewsLeft, 0);
        app.reset();
    }
}

// A counter button dims once its limited count is used up, and shows at full
// strength again when the limit is switched off (the pause panel's close
// redraws the counters).
TEST_F(HintsTest, ACounterButtonWithNoneLeftLooksDisabledUntilTheLimitIsOff) {
    // Pairs the method that spends a count with the canvas group of its button, as member
    // pointers, so that one loop body serves both buttons.
    struct Case {
        const char* what;
        void (ZemraGame::*use)();
        Engine::Ref<Engine::CanvasGroup> HudTemplates::Hud::*group;
    };
    const Case cases[] = {{"hint", &ZemraGame::ShowHint, &HudTemplates::Hud::hintButtonGroup},
                          {"check", &ZemraGame::ErrorMode, &HudTemplates::Hud::errorButtonGroup}};
    // One right number gives the error view something to mark, and the other 15 cells leave room
    // for a hint.
    Board board = EmptyBoard(4);
    board[0][0] = SolutionBoard(4, 9)[0][0];
    for (const Case& c : cases) {
        Load(4, 9);
        PlayerData::HintsLimited = true;
        PlayerData::ErrorViewsLimited = true;
        PlayerData::CurrentGame.HintsLeft = 1;
        PlayerData::CurrentGame.ErrorViewsLeft = 1;
        PlayerData::CurrentGame.BoardInput = board;
        GlobalData::RestoreGame = true;
        ZemraGame& game = FirstFrame();
        // Refers into the running game, so it must not be used after app.reset() below.
        const Engine::CanvasGroup& group = *(game.hud.*c.group);
        // A count of 1 is still usable, so the button starts at full strength.
        EXPECT_EQ(group.Alpha(), 1.0f) << c.what;
        (game.*c.use)();
        EXPECT_EQ(group.Alpha(), GameLayout::UnusableButtonAlpha) << c.what << " after the last one";
        // The other button keeps its count and its look.
        const Engine::Ref<Engine::CanvasGroup>& other =
            c.group == &HudTemplates::Hud::hintButtonGroup ? game.hud.errorButtonGroup : game.hud.hintButtonGroup;
        EXPECT_EQ(other->Alpha(), 1.0f) << c.what;
        PlayerData::HintsLimited = false;
        PlayerData::ErrorViewsLimited = false;
        // Called directly here to redraw the counters; the next test goes through the pause panel.
        game.InitTexts();
        EXPECT_EQ(group.Alpha(), 1.0f) << c.what << " with the limit off";
        app.reset();
    }
}

// The same through the player's hands: taps on the Hint and Check buttons
// use the last of each, and the pause panel's resume (the back key) shows
// them usable again once the limits are off.
TEST_F(HintsTest, TappingTheLastHintAndCheckDimsThemAndResumingWithoutLimitsRestoresThem) {
    Board board = EmptyBoard(4);
    board[0][0] = SolutionBoard(4, 9)[0][0];
    Load(4, 9);
    PlayerData::HintsLimited = true;
    PlayerData::ErrorViewsLimited = true;
    PlayerData::CurrentGame.HintsLeft = 1;
    PlayerData::CurrentGame.ErrorViewsLeft = 1;
    PlayerData::CurrentGame.BoardInput = board;
    GlobalData::RestoreGame = true;
    ZemraGame& game = FirstFrame();
    const Engine::CanvasGroup& hint = *game.hud.hintButtonGroup;
    const Engine::CanvasGroup& check = *game.hud.errorButtonGroup;
    // Tapped at the centre of its rectangle on the screen, so the press goes through the input
    // path and not straight to ShowHint.
    Tap(game.hud.hintButtonRect->ScreenRect().Center());
    EXPECT_EQ(PlayerData::CurrentGame.HintsLeft, 0);
    EXPECT_EQ(hint.Alpha(), GameLayout::UnusableButtonAlpha);
    EXPECT_EQ(check.Alpha(), 1.0f);
    Tap(game.hud.errorButtonRect->ScreenRect().Center());
    EXPECT_EQ(PlayerData::CurrentGame.ErrorViewsLeft, 0);
    EXPECT_EQ(check.Alpha(), GameLayout::UnusableButtonAlpha);

    Press({Engine::Key::Escape});
    // Fatal, because the second Escape means resume only if the first one paused the game.
    ASSERT_FALSE(GlobalData::GameIsRunning()) << "the back key opens the pause panel";
    // Changed while the game is paused, so the buttons can only pick it up through the resume.
    PlayerData::HintsLimited = false;
    PlayerData::ErrorViewsLimited = false;
    Press({Engine::Key::Escape});
    ASSERT_TRUE(GlobalData::GameIsRunning()) << "the back key resumes";
    EXPECT_EQ(hint.Alpha(), 1.0f);
    EXPECT_EQ(check.Alpha(), 1.0f);
}

// ---- Completion --------------------------------------------------------------------

TEST_F(HintsTest, CagesAndSumsWithARepeatedNumberInALineDoNotComplete) {
    const auto found = FindFill(1, [](const Cells& cells, const Cells&) { return !IsLatin(4, cells); });
    // Fatal, as found is dereferenced right after.
    ASSERT_TRUE(found.has_value());
    ZemraGame& game = StartWith(4, found->seed, found->board);
    // The sum test alone passes it; the completion test does not.
    EXPECT_TRUE(game.CheckRowsAndColumns());
    EXPECT_FALSE(game.CheckIfPlausible());
    // Runs the completion test without changing a cell, so the game has to go on although the
    // board is full.
    game.PunchNumber(0);
    EXPECT_TRUE(GlobalData::GameIsRunning());
    EXPECT_FALSE(Won(game));
}

TEST_F(HintsTest, AValidFillOtherThanTheGeneratedSolutionCompletes) {
    // The generated solution is itself a Latin filling that meets every cage, so it has to be
    // ruled out by name.
    const auto found = FindFill(1, [](const Cells& cells, const Cells& solution) {
        return IsLatin(4, cells) && cells != solution;
    });
    ASSERT_TRUE(found.has_value());
    ZemraGame& game = StartWith(4, found->seed, found->board);
    EXPECT_TRUE(game.CheckIfPlausible());
    game.PunchNumber(0);  // no cell selected: only the completion test runs
    EXPECT_FALSE(GlobalData::GameIsRunning());
    EXPECT_TRUE(Won(game));
    // The error view would call some of its cells wrong.
    game.MarkErrors();
    // One red cell is enough: the filling differs from the generated solution somewhere, but where
    // depends on the seed that was found.
    bool anyRed = false;
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) anyRed = anyRed || ColorOf(game, x, y) == game.errorColor;
    EXPECT_TRUE(anyRed);
}

TEST_F(HintsTest, ABoardWithAnEmptyCellNeverCompletes) {
    Board board = SolutionBoard(6, 12);
    // The other 35 cells hold the right numbers, so the gap alone keeps the board from completing.
    board[5][5] = 0;
    ZemraGame& game = StartWith(6, 12, board);
    EXPECT_FALSE(game.CheckIfPlausible());
    game.PunchNumber(0);
    EXPECT_TRUE(GlobalData::GameIsRunning());
    EXPECT_FALSE(Won(game));
}

TEST_F(HintsTest, AFinishedGameIsNotFinishedTwice) {
    ZemraGame& game = StartWith(4, 2, SolutionBoard(4, 2));
    // The first call finishes the game on the full board, and the second must not add another
    // panel.
    game.PunchNumber(0);
    game.PunchNumber(0);
    std::vector<WinningPanel*> panels;
    // Collects all panels, since Won would be true for one as well as for two.
    game.screenCanvas->GetAllInChildren(panels);
    EXPECT_EQ(panels.size(), 1u);
}

}  // namespace
