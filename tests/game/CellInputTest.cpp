/*
 * Plays whole games through injected taps, keys and app signals and checks what they do to the
 * selection, the two pads, the cell colours, the notes, the clock and the stored game. A test
 * starts a board of a given size and seed, acts on it, then reads the game object and often
 * PlayerData::CurrentGame, the class-wide record that has to agree with it. Because that record is
 * shared, a test that plays several games ends one with app.reset() before it starts the next.
 * Cells are named x first, then y, counted from the top left, and (-1, -1) means that no cell is
 * selected.
 */
#include <string>
#include <utility>

#include "PlayHarness.h"
#include "game/scenes/Game/pads/KeyPad.h"
#include "game/scenes/Game/pads/NotePad.h"
#include "game/scenes/Game/panels/PausePanel.h"
#include "game/scenes/Game/panels/WinningPanel.h"
#include "platform/engine/Button.h"
#include "platform/engine/Picture.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Script.h"

namespace {

class CellInputTest : public PlayTest {
protected:
    static KeyPad* Pad(const ZemraGame& game) { return game.screenCanvas->GetInChildren<KeyPad>(); }
    static NotePad* Notes(const ZemraGame& game) { return game.screenCanvas->GetInChildren<NotePad>(); }
    // Not the opposite of PadsHidden: with one pad up and the other down both return false, so a
    // half-opened pair fails either check.
    static bool PadsShown(const ZemraGame& game) {
        KeyPad* keys = Pad(game);
        NotePad* notes = Notes(game);
        return keys && keys->Owner().Shown() && notes && notes->Owner().Shown();
    }
    // A pad that is not in the canvas counts as hidden, so this also holds before the first
    // selection, whether or not the pads exist by then.
    static bool PadsHidden(const ZemraGame& game) {
        KeyPad* keys = Pad(game);
        NotePad* notes = Notes(game);
        return (!keys || !keys->Owner().Shown()) && (!notes || !notes->Owner().Shown());
    }
    static Engine::Vec2 KeyPadPosition(const ZemraGame& game) {
        return game.KeyPadObject()->Get<Engine::RectTransform>()->AnchoredPosition();
    }
    static Engine::Color ColorOf(const ZemraGame& game, int x, int y) { return game.FieldAt(x, y).Sprite()->GetColor(); }
    // Selects a cell by a tap and checks that the pads came up.
    void Select(ZemraGame& game, int x, int y) {
        // An ASSERT leaves only this helper, not the test that called it, so after a failure here
        // the test still runs on.
        TapCell(game, x, y);
        ASSERT_EQ(game.SelectedField(), ZemraGame::Coordinate(x, y));
        ASSERT_TRUE(PadsShown(game));
    }
};

// ---- Selection -------------------------------------------------------------------

TEST_F(CellInputTest, ATapSelectsACellAgainDeselectsAndAnotherMovesTheSelection) {
    ZemraGame& game = Start(5, 11);
    ASSERT_TRUE(PadsHidden(game));
    Select(game, 1, 3);
    EXPECT_EQ(ColorOf(game, 1, 3), game.fieldSelectionColor);
    EXPECT_TRUE(game.FieldAt(1, 3).IsSelected());

    // The tap goes straight to another cell with no deselecting tap between, so the game itself
    // has to give the old cell its flag and colour back.
    Select(game, 4, 0);
    EXPECT_EQ(ColorOf(game, 1, 3), game.fieldUnselectedColor);
    EXPECT_FALSE(game.FieldAt(1, 3).IsSelected());
    EXPECT_EQ(ColorOf(game, 4, 0), game.fieldSelectionColor);

    TapCell(game, 4, 0);
    EXPECT_EQ(game.SelectedField(), ZemraGame::Coordinate(-1, -1));
    EXPECT_TRUE(PadsHidden(game));
    EXPECT_EQ(ColorOf(game, 4, 0), game.fieldUnselectedColor);

    // A press beside the board changes nothing.
    Select(game, 2, 2);
    // One diagonal cell step back from the centre of (0, 0) is where a cell (-1, -1) would lie.
    // With a corner at (100, 300) and a step of (40, -40) the tap lands on (60, 340), outside the
    // board both ways.
    const Engine::Vec2 corner = CellPoint(game, 0, 0);
    const Engine::Vec2 pitch = CellPoint(game, 1, 1) - corner;
    Tap({corner.x - pitch.x, corner.y - pitch.y});
    EXPECT_EQ(game.SelectedField(), ZemraGame::Coordinate(2, 2));
}

TEST_F(CellInputTest, APressHeldOnTheKeyPadSelectsNoCellBelowIt) {
    ZemraGame& game = Start(6, 12);
    Select(game, 3, 3);
    KeyPad* pad = Pad(game);
    ASSERT_NE(pad, nullptr);
    ASSERT_FALSE(pad->NumberButtons().empty());
    // Put cell (0, 0) right under the number button 1.
    Engine::RectTransform* rect = pad->NumberButtons()[0]->Owner().Get<Engine::RectTransform>();
    ASSERT_NE(rect, nullptr);
    // The button's centre is a screen point and the cell's position a world point, so the button
    // is taken through the camera before the two are subtracted.
    const Engine::Vec2 button = rect->ScreenRect().Center();
    const Engine::Vec3 target = game.gameCamera->ScreenToWorldPoint({button.x, button.y, 0});
    const Engine::Vec3 cell = game.FieldAt(0, 0).Transform()->WorldPosition();
    Engine::Object& board = *game.boardTransform.Get();
    // Shifting the whole board by target minus cell brings (0, 0) onto the button. The z shift is
    // 0, so the board keeps its depth.
    board.SetWorldPosition(board.WorldPosition() + Engine::Vec3{target.x - cell.x, target.y - cell.y, 0});

    // Down and up go into separate frames, so the state while the button is held can be checked:
    // the pad has the press, and neither the selection nor the covered cell has changed.
    Engine::Input::InjectPointerDown(button);
    Frame();
    EXPECT_TRUE(pad->IsSelected());
    EXPECT_EQ(game.SelectedField(), ZemraGame::Coordinate(3, 3));
    EXPECT_EQ(ColorOf(game, 0, 0), game.fieldUnselectedColor);
    // Released on the button: its number goes into the selected cell.
    Engine::Input::InjectPointerUp(button);
    Frame();
    // Button index 0 carries the number 1. The covered cell must stay at 0, or the one press would
    // have acted twice.
    EXPECT_EQ(game.FieldAt(3, 3).Value(), 1);
    EXPECT_EQ(game.FieldAt(0, 0).Value(), 0);
}

// ---- Keyboard ----------------------------------------------------------------------

TEST_F(CellInputTest, WithThePadHiddenDigitAndEraseKeysDoNothing) {
    Board board = EmptyBoard(4);
    // Board is indexed x first, so this is the cell that FieldAt(2, 1) reads below.
    board[2][1] = 3;
    ZemraGame& game = StartWith(4, 13, board);
    game.ErrorMode();  // any entry would clear these colours
    // The error marks are the probe. Without them a key that wrongly got through could go unseen,
    // so they must be there before the first key.
    ASSERT_TRUE(game.ErrorsMarked());
    for (Engine::Key key : {Digit(1), Digit(4), Engine::Key::Delete, Engine::Key::Backspace}) {
        Press({key});
        EXPECT_TRUE(game.ErrorsMarked()) << static_cast<int>(key);
        EXPECT_EQ(game.FieldAt(2, 1).Value(), 3);
    }
}

TEST_F(CellInputTest, DigitKeysEnterOnlyNumbersOfTheBoardSize) {
    struct Case {
        int size;
        int digit;
        int entered;  // 0: the key does nothing, the selection stays
    };
    // {5, 5, 5} puts a 5 in the cell and ends the selection. {5, 6, 0} leaves the cell at 0 with
    // (0, 0) still selected, because a board of size 5 has no 6.
    const Case cases[] = {{5, 5, 5}, {5, 6, 0}, {5, 9, 0}, {4, 4, 4}, {4, 5, 0}, {9, 9, 9}, {7, 7, 7}, {6, 1, 1}};
    for (const Case& c : cases) {
        ZemraGame& game = Start(c.size, 14);
        Select(game, 0, 0);
        Press({Digit(c.digit)});
        const std::string what = std::to_string(c.size) + " / " + std::to_string(c.digit);
        EXPECT_EQ(game.FieldAt(0, 0).Value(), c.entered) << what;
        // Covers both outcomes in one comparison: the cell is still selected exactly when the
        // digit was refused.
        EXPECT_EQ(game.SelectedField() == ZemraGame::Coordinate(0, 0), c.entered == 0) << what;
        if (c.entered) {
            EXPECT_EQ(PlayerData::CurrentGame.BoardInput[0][0], c.entered) << what;
        }
        // The next round starts its own game, so this one ends first. Do not use the reference
        // game past this point.
        app.reset();
    }
}

TEST_F(CellInputTest, KeysPressedTogether) {
    {
        // Of 1-4 only the first acts.
        ZemraGame& game = Start(6, 15);
        Select(game, 2, 1);
        // The 2 is listed first and still loses to the 1, so it is the digit's value and not the
        // order of the list that decides.
        Press({Digit(2), Digit(1)});
        EXPECT_EQ(game.FieldAt(2, 1).Value(), 1);
        EXPECT_TRUE(PadsHidden(game));
        app.reset();
    }
    {
        // 1 ends the selection; the 5 then finds none.
        ZemraGame& game = Start(6, 15);
        Select(game, 2, 1);
        Press({Digit(1), Digit(5)});
        EXPECT_EQ(game.FieldAt(2, 1).Value(), 1);
        // Counts the filled cells of the whole board, since a stray 5 could have landed anywhere.
        // A total of 1 leaves room for the entered 1 alone.
        int filled = 0;
        for (int x = 0; x < 6; ++x)
            for (int y = 0; y < 6; ++y) filled += game.FieldAt(x, y).Value() > 0;
        EXPECT_EQ(filled, 1);
    }
}

TEST_F(CellInputTest, ShiftAndADigitTogglesThatNoteAndKeepsTheSelection) {
    ZemraGame& game = Start(4, 16);
    Select(game, 1, 2);
    // The second argument holds Shift down during the press.
    Press({Digit(3)}, true);
    EXPECT_EQ(game.SelectedField(), ZemraGame::Coordinate(1, 2));
    EXPECT_TRUE(PadsShown(game));
    EXPECT_EQ(game.FieldAt(1, 2).Value(), 0);
    EXPECT_EQ(game.FieldAt(1, 2).Notes(), (std::vector<bool>{false, false, true, false}));
    // The record keeps the notes of all cells in one list, at x * size + y: here 1 * 4 + 2 = 6.
    EXPECT_EQ(PlayerData::CurrentGame.BoardNotes[1 * 4 + 2], (std::vector<bool>{false, false, true, false}));
    // A note that is on shows its digit, one that is off a dot, and a line breaks after three.
    // With only 3 on, a board of size 4 gives two dots and a 3, then one dot.
    EXPECT_EQ(game.FieldAt(1, 2).NoteTextString(), "\u2022\u20223\n\u2022");
    EXPECT_TRUE(Notes(game)->toggleButtons[2]->IsOn());
    // The second toggle clears the flag but leaves a text of four dots, not an empty one. Only
    // erasing the notes empties the text.
    Press({Digit(3)}, true);
    EXPECT_EQ(game.FieldAt(1, 2).Notes(), (std::vector<bool>(4, false)));
    EXPECT_EQ(game.FieldAt(1, 2).NoteTextString(), "\u2022\u2022\u2022\n\u2022");
}

TEST_F(CellInputTest, ANoteToggleAboveTheBoardSizeOnlyRefreshesTheNoteText) {
    ZemraGame& game = Start(4, 16);
    Select(game, 1, 2);
    ASSERT_EQ(game.FieldAt(1, 2).NoteTextString(), "");
    // 6 is past the four notes of this board, so no flag may change in the cell or in the record.
    // The text is still rebuilt and goes from empty to four dots.
    game.SelectNotePadField(6);
    EXPECT_EQ(game.FieldAt(1, 2).Notes(), std::vector<bool>(4, false));
    EXPECT_EQ(PlayerData::CurrentGame.BoardNotes[1 * 4 + 2], std::vector<bool>(4, false));
    EXPECT_EQ(game.FieldAt(1, 2).NoteTextString(), "\u2022\u2022\u2022\n\u2022");
}

TEST_F(CellInputTest, ErasingACellWithNotesShowsItsNoteText) {
    // Load prepares the game without running a frame. The number, the notes and RestoreGame have
    // to be set before FirstFrame, as the game takes them over from there.
    Load(4, 17);
    PlayerData::CurrentGame.BoardInput[0][3] = 2;
    PlayerData::CurrentGame.BoardNotes[0 * 4 + 3] = {true, false, false, true};
    GlobalData::RestoreGame = true;
    ZemraGame& game = FirstFrame();
    // The restored cell has a number as well as notes, and a number keeps the notes out of sight.
    ASSERT_FALSE(game.FieldAt(0, 3).NoteText()->Shown());
    Select(game, 0, 3);
    Press({Engine::Key::Backspace});
    EXPECT_EQ(game.FieldAt(0, 3).Value(), 0);
    EXPECT_EQ(PlayerData::CurrentGame.BoardInput[0][3], 0);
    EXPECT_TRUE(game.FieldAt(0, 3).NoteText()->Shown());
    // Notes 1 and 4 were restored as flags. The erased cell must show a text built from them: 1,
    // two dots, a new line, then 4.
    EXPECT_EQ(game.FieldAt(0, 3).NoteTextString(), "1\u2022\u2022\n4");
}

TEST_F(CellInputTest, SetAllAndEraseAllNotesOfTheSelectedCell) {
    ZemraGame& game = Start(5, 18);
    game.SetAllNotesForCurrentField();  // no selection: nothing
    EXPECT_EQ(game.FieldAt(0, 0).Notes(), std::vector<bool>(5, false));
    Select(game, 3, 4);
    game.SetAllNotesForCurrentField();
    EXPECT_EQ(game.FieldAt(3, 4).Notes(), std::vector<bool>(5, true));
    // 3 * 5 + 4 = 19 is this cell's place in the flat list of notes.
    EXPECT_EQ(PlayerData::CurrentGame.BoardNotes[3 * 5 + 4], std::vector<bool>(5, true));
    EXPECT_EQ(game.FieldAt(3, 4).NoteTextString(), "123\n45");
    game.EraseAllNotesForCurrentField();
    EXPECT_EQ(game.FieldAt(3, 4).Notes(), std::vector<bool>(5, false));
    EXPECT_EQ(PlayerData::CurrentGame.BoardNotes[3 * 5 + 4], std::vector<bool>(5, false));
    EXPECT_EQ(game.FieldAt(3, 4).NoteTextString(), "");
    // Setting or erasing all notes is no entry, so unlike a typed number it leaves the cell
    // selected.
    EXPECT_EQ(game.SelectedField(), ZemraGame::Coordinate(3, 4));
}

// ---- Arrow keys -------------------------------------------------------------------

TEST_F(CellInputTest, ArrowsSelectAsATapWouldAndGoOnFromTheLastSelectedCell) {
    ZemraGame& game = Start(5, 11);
    // The first arrow of a game selects the top-left cell, whatever its way.
    Press({Engine::Key::Down});
    ASSERT_EQ(game.SelectedField(), ZemraGame::Coordinate(0, 0));
    EXPECT_TRUE(PadsShown(game));
    EXPECT_EQ(ColorOf(game, 0, 0), game.fieldSelectionColor);

    // Right raises x and Down raises y: (0, 0) goes to (1, 0) here, and further on (1, 0) goes to
    // (1, 1).
    Press({Engine::Key::Right});
    EXPECT_EQ(game.SelectedField(), ZemraGame::Coordinate(1, 0));
    EXPECT_EQ(ColorOf(game, 0, 0), game.fieldUnselectedColor);
    EXPECT_EQ(ColorOf(game, 1, 0), game.fieldSelectionColor);
    // Kept for the last check of the test, which selects the same cell by a tap and compares the
    // two places.
    const Engine::Vec2 padByArrow = KeyPadPosition(game);
    // Against the edge the selection stays.
    Press({Engine::Key::Up});
    EXPECT_EQ(game.SelectedField(), ZemraGame::Coordinate(1, 0));
    EXPECT_TRUE(PadsShown(game));

    // An entry ends the selection; the next arrow goes on from that cell.
    Press({Digit(2)});
    EXPECT_EQ(game.FieldAt(1, 0).Value(), 2);
    EXPECT_TRUE(PadsHidden(game));
    Press({Engine::Key::Down});
    EXPECT_EQ(game.SelectedField(), ZemraGame::Coordinate(1, 1));
    EXPECT_TRUE(PadsShown(game));

    // A note typed on one cell shows on the note pad when an arrow comes back.
    Press({Digit(3)}, true);
    // Left leads to (0, 1), which has no notes, so the toggle for 3 has to go off. Coming back
    // must switch it on again from the cell's own notes.
    Press({Engine::Key::Left});
    EXPECT_FALSE(game.CurrentNotePad()->toggleButtons[2]->IsOn());
    Press({Engine::Key::Right});
    EXPECT_EQ(game.SelectedField(), ZemraGame::Coordinate(1, 1));
    EXPECT_TRUE(game.CurrentNotePad()->toggleButtons[2]->IsOn());

    // The key pad stands where a tap on the same cell puts it.
    Select(game, 1, 0);
    EXPECT_TRUE(KeyPadPosition(game) == padByArrow);
}

TEST_F(CellInputTest, ArrowsDoNothingWhilePaused) {
    ZemraGame& game = Start(4, 19);
    // With no cell selected one press pauses at once. With the pads up it would only close them.
    Press({Engine::Key::Escape});
    ASSERT_FALSE(GlobalData::GameIsRunning());
    for (Engine::Key key : {Engine::Key::Up, Engine::Key::Down, Engine::Key::Left, Engine::Key::Right}) {
        Press({key});
        EXPECT_EQ(game.SelectedField(), ZemraGame::Coordinate(-1, -1)) << static_cast<int>(key);
    }
}

// ---- Back key, pause, hints with a selection ---------------------------------------

TEST_F(CellInputTest, BackKeyClosesThePadsThenPauses) {
    Board board = EmptyBoard(5);
    board[4][4] = 1;
    ZemraGame& game = StartWith(5, 19, board);
    Select(game, 0, 0);
    // Marks the errors while a cell is selected, so that one Escape has three things to undo: the
    // pads, the selection and the marks. The game must go on running after it.
    game.ErrorMode();
    ASSERT_TRUE(game.ErrorsMarked());
    Press({Engine::Key::Escape});
    EXPECT_TRUE(PadsHidden(game));
    EXPECT_EQ(game.SelectedField(), ZemraGame::Coordinate(-1, -1));
    EXPECT_FALSE(game.ErrorsMarked());
    EXPECT_EQ(ColorOf(game, 4, 4), game.fieldUnselectedColor);
    EXPECT_TRUE(GlobalData::GameIsRunning());

    // Nothing is left to close now, so the same key pauses.
    Press({Engine::Key::Escape});
    EXPECT_FALSE(GlobalData::GameIsRunning());
    PausePanel* pause = game.screenCanvas->GetInChildren<PausePanel>();
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->Game(), &game);
    // Paused: taps select nothing.
    TapCell(game, 2, 2);
    EXPECT_EQ(game.SelectedField(), ZemraGame::Coordinate(-1, -1));
}

TEST_F(CellInputTest, TheClockCountsWholeMillisecondsHalvesUp) {
    Start(4, 20);
    // The first frame's 1/60 s showed 17 ms, a third ahead; with 1/30 s more
    // the clock is on the exact 50 ms.
    Frame(1.0 / 30);
    // Each case goes on from the total the last one left, so the order counts. 50 + 16.6 = 66.6
    // shows as 67, which adds 17; 66.6 + 16.4 = 83.0 adds 16; 83.5 rounds up to 84 and adds 1.
    for (const auto& [seconds, added] : {std::pair{0.0166, 17}, std::pair{0.0164, 16}, std::pair{0.0005, 1}}) {
        // A copy, because Frame moves the time in the shared record.
        const Duration before = PlayerData::CurrentGame.TimeSinceStart;
        Frame(seconds);
        EXPECT_EQ((PlayerData::CurrentGame.TimeSinceStart - before).Ticks(), Duration::FromMilliseconds(added).Ticks())
            << seconds;
    }
}

TEST_F(CellInputTest, AHintWhileACellIsSelectedClosesThePads) {
    ZemraGame& game = Start(6, 21);
    Select(game, 5, 5);
    // The end of the selection is read from the pads, the game, the cell's flag and its colour, so
    // one that is only half undone is caught.
    game.ShowHint();
    EXPECT_TRUE(PadsHidden(game));
    EXPECT_EQ(game.SelectedField(), ZemraGame::Coordinate(-1, -1));
    EXPECT_FALSE(game.FieldAt(5, 5).IsSelected());
    EXPECT_EQ(ColorOf(game, 5, 5), game.fieldUnselectedColor);
    EXPECT_EQ(PlayerData::CurrentGame.HintsUsed, 1);
}

// ---- Keeping an unfinished game when the app ends ---------------------------------

TEST_F(CellInputTest, EndingTheAppMidGameStoresTheGameAndAFinishedOneIsNotStored) {
    {
        ZemraGame& game = Start(5, 22);
        // A save left from before would make the later check pass without anything being stored.
        ASSERT_FALSE(GameData::DoesSaveGameExist());
        Select(game, 1, 1);
        Press({Digit(4)});
        app->App().GetWorld().SendApplicationQuit();
        ASSERT_TRUE(GameData::DoesSaveGameExist());
        // Loads into a record of its own, so the values compared come from the store and not from
        // the game still in memory.
        GameData stored;
        ASSERT_TRUE(stored.Load());
        EXPECT_EQ(stored.BoardInput[1][1], 4);
        EXPECT_EQ(stored.Seed, 22);
        app.reset();
    }
    {
        // The board starts out solved for the same size and seed, so punching 0 with no cell
        // selected is enough to finish the game.
        ZemraGame& game = StartWith(4, 23, SolutionBoard(4, 23));
        game.PunchNumber(0);  // completes
        ASSERT_FALSE(GlobalData::GameIsRunning());
        app->App().GetWorld().SendApplicationQuit();
        // Quitting and going to the background both store a running game, so both are tried on the
        // finished one.
        app->App().GetWorld().SendApplicationPause(true);
        EXPECT_FALSE(GameData::DoesSaveGameExist());
    }
}

// ---- A minimised window: the game pauses ------------------------------------------

class HideTest : public CellInputTest {
protected:
    // Sets the script that the following frames carry out. A text that does not parse fails here
    // and leaves the app without the new script.
    void Play(const std::string& text) {
        Engine::Script script;
        std::string error;
        ASSERT_TRUE(Engine::Script::Parse(text, "s.txt", script, error)) << error;
        app->App().SetScript(script);
    }
    static std::int64_t Clock() { return PlayerData::CurrentGame.TimeSinceStart.Ticks(); }
    // Counts all the panels, because looking for a single one could not tell one from two.
    static std::size_t PausePanels(const ZemraGame& game) {
        std::vector<PausePanel*> panels;
        game.screenCanvas->GetAllInChildren(panels);
        return panels.size();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
};

TEST_F(HideTest, HideStopsTheClockBehindThePausePanelShowKeepsItAndResumeRunsItAgain) {
    ZemraGame& game = Start(6, 31);
    Frames(10);
    std::int64_t before = Clock();
    // Proves that the clock was running. Otherwise the later checks that it stands still would
    // mean nothing.
    ASSERT_GT(before, 0);
    ASSERT_EQ(PausePanels(game), 0u);

    // The frame counts below follow this script: 1 for hide, 100 of waiting, 1 for show, 100 of
    // waiting, then 2 for the last hide and show. Change them together.
    Play("hide\nwait 100\nshow\nwait 100\nhide\nshow\n");
    Frame();  // hide
    EXPECT_EQ(PausePanels(game), 1u);
    EXPECT_FALSE(GlobalData::GameIsRunning());
    EXPECT_TRUE(GameData::DoesSaveGameExist());
    // Read again after the hide frame, so that time added by that frame is not taken for time
    // passing while hidden.
    before = Clock();
    Frames(100);  // hidden
    EXPECT_EQ(Clock(), before);
    Frame();  // show
    // Showing the window drops the stored copy but does not resume: the clock stands and the panel
    // stays until the player closes it.
    EXPECT_FALSE(GameData::DoesSaveGameExist());
    Frames(100);
    EXPECT_EQ(Clock(), before);
    EXPECT_FALSE(GlobalData::GameIsRunning());
    EXPECT_EQ(PausePanels(game), 1u);
    // Hidden again over the open pause panel: no second one.
    Frames(2);
    EXPECT_EQ(PausePanels(game), 1u);
    EXPECT_EQ(Clock(), before);

    // The player resumes from the panel.
    Press({Engine::Key::Escape});
    EXPECT_EQ(PausePanels(game), 0u);
    EXPECT_TRUE(GlobalData::GameIsRunning());
    Frames(60);
    EXPECT_GT(Clock(), before);
}

TEST_F(HideTest, HideOverTheWinningPanelOpensNoPausePanel) {
    ZemraGame& game = StartWith(4, 23, SolutionBoard(4, 23));
    game.PunchNumber(0);  // completes
    // Gives the winning panel a few frames to come up before the script hides the window.
    Frames(5);
    ASSERT_NE(game.screenCanvas->GetInChildren<WinningPanel>(), nullptr);
    // With no wait between them, hide and show take one frame each, hence the two frames below.
    Play("hide\nshow\n");
    Frames(2);
    EXPECT_EQ(PausePanels(game), 0u);
    EXPECT_NE(game.screenCanvas->GetInChildren<WinningPanel>(), nullptr);
    EXPECT_FALSE(GameData::DoesSaveGameExist());
}

TEST_F(CellInputTest, GoingToTheBackgroundStoresTheGameAndComingBackDropsTheCopy) {
    Start(6, 24);
    // Sends the signal straight to the world, without a window or script. The stored copy is there
    // only until the matching false arrives.
    app->App().GetWorld().SendApplicationPause(true);
    EXPECT_TRUE(GameData::DoesSaveGameExist());
    app->App().GetWorld().SendApplicationPause(false);
    EXPECT_FALSE(GameData::DoesSaveGameExist());
}

}  // namespace
