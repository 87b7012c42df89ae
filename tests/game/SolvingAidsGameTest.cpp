// The solving aids through the player's hands: the options' switches,
// tapped over a paused game, store the aids at once, and the game shows them
// when it resumes (the selected cell's units tinted, an entry's notes taken
// off its row and column, repeated numbers in red) and drops them again when
// they are switched off.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "PlayHarness.h"
#include "core/data/SolvingAids.h"
#include "core/services/MemoryPreferenceStore.h"
#include "core/services/Services.h"
#include "game/panels/menu/Options.h"
#include "game/scenes/Game/panels/PausePanel.h"
#include "platform/engine/Picture.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Toggle.h"
#include "platform/engine/WorldText.h"

namespace {

class SolvingAidsGameTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        SolvingAids::Reset();
    }
    void TearDown() override {
        PlayTest::TearDown();
        SolvingAids::Reset();
    }
    // A tap on the centre of the control at path below root.
    void TapControl(Engine::Object& root, const std::string& path) {
        Engine::Object* object = root.Find(path);
        ASSERT_NE(object, nullptr) << path;
        Tap(object->Get<Engine::RectTransform>()->ScreenRect().Center());
    }
    // The back key until the pause panel is open (the first closes the pads).
    PausePanel& Pause() {
        for (int k = 0; k < 2 && !Find<PausePanel>(); ++k) Press({Engine::Key::Escape});
        PausePanel* pause = Find<PausePanel>();
        EXPECT_NE(pause, nullptr);
        return *pause;
    }
    // Opens the options from the pause panel, taps the rows named, closes
    // the options and resumes, each by a tap; the options as they showed
    // before closing are checked by check.
    template <class Check>
    void SwitchAids(const std::vector<std::string>& rows, Check&& check) {
        PausePanel& pause = Pause();
        TapControl(pause.Owner(), "Card/OptionsButton");
        Options* options = Find<Options>();
        ASSERT_NE(options, nullptr);
        for (int k = 0; k < 30; ++k) Frame();  // the fade-in
        for (const std::string& row : rows) TapControl(options->Owner(), "Card/" + row);
        check(*options);
        TapControl(options->Owner(), "Card/CloseButton");
        Frame();
        TapControl(pause.Owner(), "Card/ResumeButton");
        Frame();
        ASSERT_TRUE(GlobalData::GameIsRunning());
    }
    static Engine::Color CellColor(const ZemraGame& game, int x, int y) {
        return game.FieldAt(x, y).Sprite()->GetColor();
    }
    static Engine::Color NumberColor(const ZemraGame& game, int x, int y) {
        return game.FieldAt(x, y).Text()->GetInChildren<Engine::WorldText>()->GetColor();
    }
    // Every cell's background: the selected one, the tinted ones, the rest.
    static void ExpectCells(const ZemraGame& game, BoardCell selected, const std::vector<BoardCell>& tinted,
                            const std::string& what) {
        for (int x = 0; x < game.size; ++x) {
            for (int y = 0; y < game.size; ++y) {
                const BoardCell cell{x, y};
                const bool inUnits = std::find(tinted.begin(), tinted.end(), cell) != tinted.end();
                const Engine::Color want = cell == selected ? game.fieldSelectionColor
                                           : inUnits        ? game.unitsColor
                                                            : game.fieldUnselectedColor;
                EXPECT_EQ(CellColor(game, x, y), want) << what << " at " << x << "," << y;
            }
        }
    }
    static void ExpectNumbers(const ZemraGame& game, const std::vector<BoardCell>& red, const std::string& what) {
        for (int x = 0; x < game.size; ++x) {
            for (int y = 0; y < game.size; ++y) {
                const bool repeated = std::find(red.begin(), red.end(), BoardCell(x, y)) != red.end();
                EXPECT_EQ(NumberColor(game, x, y), repeated ? game.repeatedNumberColor : game.numberColor)
                    << what << " at " << x << "," << y;
            }
        }
    }
    // The aids read back from the store: DuplicateMarks, RemoveNotesOnEntry,
    // HighlightUnits, PadBesideBoard.
    static void ExpectStored(const std::vector<bool>& aids, const std::string& what) {
        SolvingAids::Reset();
        ASSERT_TRUE(SolvingAids::Load()) << what;
        const std::vector<bool> stored{SolvingAids::DuplicateMarks(), SolvingAids::RemoveNotesOnEntry(),
                                       SolvingAids::HighlightUnits(), SolvingAids::PadBesideBoard()};
        EXPECT_EQ(stored, aids) << what;
    }
    void Enter(const ZemraGame& game, int x, int y, int number) {
        TapCell(game, x, y);
        Press({number == 0 ? Engine::Key::Delete : Digit(number)});
    }
};

TEST_F(SolvingAidsGameTest, SwitchesTappedInTheOptionsAreStoredAndShownWhenTheGameResumes) {
    // Seed 1 of 4x4: the product 8 holds (0, 0), (0, 1) and (0, 2).
    Load(4, 1);
    auto store = std::make_shared<MemoryPreferenceStore>();
    Services::SetStore(store);
    ZemraGame& game = FirstFrame();
    const std::vector<BoardCell> unitsOfOrigin{{0, 1}, {0, 2}, {0, 3}, {1, 0}, {2, 0}, {3, 0}};

    // With every aid off: no tint, notes stay, no red.
    Enter(game, 3, 3, 3);
    TapCell(game, 0, 1);
    Press({Digit(3)}, true);
    ExpectCells(game, {0, 1}, {}, "aids off");
    Enter(game, 0, 0, 3);
    EXPECT_TRUE(game.FieldAt(0, 1).Notes()[2]) << "aids off: the note stays";
    Enter(game, 0, 0, 0);
    Enter(game, 3, 3, 0);
    EXPECT_FALSE(store->HasKey(SolvingAids::StoreKey));

    TapCell(game, 3, 0);
    Press({Digit(3)}, true);
    SwitchAids({"DuplicateMarksRow", "RemoveNotesRow", "HighlightUnitsRow", "PadBesideBoardRow"},
               [&](const Options& options) {
                   for (const auto* toggle : {&options.duplicateMarksToggle, &options.removeNotesToggle,
                                              &options.highlightUnitsToggle, &options.padBesideBoardToggle})
                       EXPECT_TRUE((*toggle)->IsOn());
                   // Stored at once, while the options are still open.
                   ExpectStored({true, true, true, true}, "switched on");
               });

    TapCell(game, 0, 0);
    ExpectCells(game, {0, 0}, unitsOfOrigin, "the origin selected");
    TapCell(game, 2, 1);
    ExpectCells(game, {2, 1}, {{0, 1}, {1, 1}, {3, 1}, {2, 0}, {2, 2}, {2, 3}, {1, 0}}, "(2, 1) selected");

    // 3 into the origin takes the notes of 3 off (0, 1) and (3, 0).
    Enter(game, 0, 0, 3);
    for (const BoardCell cell : {BoardCell{0, 1}, BoardCell{3, 0}}) {
        EXPECT_FALSE(game.FieldAt(cell.x, cell.y).Notes()[2]) << cell.x << "," << cell.y;
        EXPECT_FALSE(PlayerData::CurrentGame.BoardNotes[static_cast<std::size_t>(cell.x * 4 + cell.y)][2]);
        EXPECT_EQ(game.FieldAt(cell.x, cell.y).NoteTextString().find('3'), std::string::npos);
    }
    ExpectCells(game, BoardCell::None(), {}, "the entry ended the selection");
    ExpectNumbers(game, {}, "one 3");
    Enter(game, 2, 0, 3);
    ExpectNumbers(game, {{0, 0}, {2, 0}}, "3 twice in the top row");
    Enter(game, 0, 3, 3);
    ExpectNumbers(game, {{0, 0}, {2, 0}, {0, 3}}, "and twice in the first column");
    Enter(game, 2, 0, 0);
    ExpectNumbers(game, {{0, 0}, {0, 3}}, "the top row's repeat erased");

    // Switched off over the paused game, the aids go when it resumes.
    TapCell(game, 1, 1);
    SwitchAids({"DuplicateMarksRow", "HighlightUnitsRow"}, [&](const Options&) {
        ExpectNumbers(game, {{0, 0}, {0, 3}}, "paused");
        EXPECT_FALSE(SolvingAids::DuplicateMarks());
        EXPECT_FALSE(SolvingAids::HighlightUnits());
        EXPECT_TRUE(SolvingAids::RemoveNotesOnEntry());
    });
    ExpectNumbers(game, {}, "resumed without the red");
    TapCell(game, 0, 0);
    ExpectCells(game, {0, 0}, {}, "resumed without the tint");
    ExpectStored({false, true, false, true}, "two switched off");
}

// A 9x9 game played with the three aids on, for a look: the notes of 5 gone
// from the column and row of the 5 entered at (4, 0), the 7s repeated in row
// 3 and the 2s in column 8 in red, and the row, column and cage of the
// selected (2, 5) tinted.
TEST_F(SolvingAidsGameTest, ANineByNineGameWithTheAidsOnForALook) {
    Load(9, 20199);
    SolvingAids::SetDuplicateMarks(true);
    SolvingAids::SetRemoveNotesOnEntry(true);
    SolvingAids::SetHighlightUnits(true);
    ZemraGame& game = FirstFrame();
    struct Notes {
        BoardCell cell;
        std::vector<int> numbers;
    };
    const Notes notes[] = {{{4, 2}, {1, 5, 7}}, {{6, 0}, {2, 5}}, {{4, 6}, {5, 8}}, {{8, 8}, {3, 4, 5}}};
    for (const Notes& n : notes) {
        TapCell(game, n.cell.x, n.cell.y);
        for (int number : n.numbers) Press({Digit(number)}, true);
    }
    Enter(game, 4, 0, 5);
    Enter(game, 1, 3, 7);
    Enter(game, 6, 3, 7);
    Enter(game, 8, 3, 2);
    Enter(game, 8, 6, 2);
    Enter(game, 7, 7, 9);
    TapCell(game, 2, 5);
    Frame();
    EXPECT_EQ(game.FieldAt(4, 2).NoteTextString(), "1\u2022\u2022\n\u2022\u2022\u2022\n7\u2022\u2022\n");
    EXPECT_EQ(game.FieldAt(8, 8).NoteTextString(), "\u2022\u20223\n45\u2022\n\u2022\u2022\u2022\n");
    ExpectNumbers(game, {{1, 3}, {6, 3}, {8, 3}, {8, 6}}, "the repeats");
    EXPECT_EQ(CellColor(game, 2, 0), game.unitsColor);
    EXPECT_EQ(CellColor(game, 8, 5), game.unitsColor);
    EXPECT_EQ(CellColor(game, 8, 8), game.fieldUnselectedColor);
    SaveShot("aids-9-720x1280");
}

}  // namespace
