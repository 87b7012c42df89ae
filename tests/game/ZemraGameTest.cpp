// The game screen: the board's cells, cage borders, frame and clues; saved
// games continued, restored and left alone; the counters, puzzle number and
// texts; the clock; the sound setting and its button; and the layout.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "PlayHarness.h"
#include "core/data/GlobalData.h"
#include "core/data/PlayerData.h"
#include "core/services/Services.h"
#include "game/AppSettings.h"
#include "game/AudioManager.h"
#include "game/GameLayout.h"
#include "game/scenes/Game/ZemraGame.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Input.h"
#include "platform/engine/Text.h"
#include "platform/engine/WorldText.h"

namespace {

// The game started headless as the executable starts it; tests change the
// current game or the settings before the first frame (Load, then
// FirstFrame), which runs the controller's start-up.
class ZemraGameTest : public PlayTest {
protected:
    // The lines under the board keyed by their rounded position.
    struct Line {
        std::string name;
        Engine::Vec3 position;
        Engine::Vec3 scale;
    };
    // Collects the cage border lines among the board's children, in child order, which the border
    // test relies on when it checks that lines were made in scan order. The values are copied, so
    // the list stays usable on its own.
    static std::vector<Line> Lines(const ZemraGame& game) {
        std::vector<Line> lines;
        const Engine::Object& board = *game.boardTransform.Get();
        for (std::size_t i = 0; i < board.ChildCount(); ++i) {
            const Engine::Object& child = board.Child(i);
            // Searching backwards from position 0 can match only at the very start, so this is a
            // prefix test. Frame pieces such as "LowerLine" lack the bracket and are left out.
            if (child.Name().rfind("Line [", 0) == 0)
                lines.push_back({child.Name(), child.LocalPosition(), child.LocalScale()});
        }
        return lines;
    }
    // Collects the clue objects of the world canvas in child order. The clue test pairs them with
    // the puzzle's cages by index, so that order matters. The pointers stay owned by the canvas.
    static std::vector<Engine::Object*> Clues(const ZemraGame& game) {
        std::vector<Engine::Object*> clues;
        const Engine::Object& layer = *game.worldCanvas.Get();
        for (std::size_t i = 0; i < layer.ChildCount(); ++i)
            if (layer.Child(i).Name() == "ClueText") clues.push_back(&layer.Child(i));
        return clues;
    }
    // Turns a coordinate into thousandths of a unit, so that positions computed along different
    // routes compare equal as set keys: -0.5 becomes -500. Exact float keys could miss a line by a
    // rounding error.
    static long Key(float v) { return std::lround(v * 1000); }
};

// Uses the even size 4, where no cell centre falls on the middle of the board, so a half-cell
// shift would show up at once.
TEST_F(ZemraGameTest, CellsAreCentredOnTheBoardWithRowZeroAtTheTop) {
    ZemraGame& game = Start(4, 1);
    ASSERT_TRUE(game.HasBoard());
    const float p = GameLayout::CellPitch;
    EXPECT_EQ(game.CellSize().x, p);
    // Centres of four cells in pitches from the middle of the board, that is index - 1.5. The same
    // table serves rows, with the sign turned because y grows upwards.
    const float offsets[4] = {-1.5f, -0.5f, 0.5f, 1.5f};
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 4; ++y) {
            Engine::Object* cell = game.FieldAt(x, y).Transform();
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->Name(), "Field [" + std::to_string(x) + "," + std::to_string(y) + "]");
            EXPECT_EQ(cell->Parent(), game.boardTransform.Get());
            // Cell (0,0) is expected at (-1.5p, 1.5p) and cell (0,3) at (-1.5p, -1.5p). The cells
            // are at z 1, while the border lines are checked at z 0.
            EXPECT_EQ(cell->LocalPosition(), (Engine::Vec3{offsets[x] * p, -offsets[y] * p, 1}));
            EXPECT_EQ(game.FieldAt(x, y).Value(), 0);
        }
    }
    // The texts of a cell start on it.
    Engine::Object* number = game.FieldAt(3, 0).Text();
    // The number hangs on the world canvas and not on the cell, so the two can be compared only by
    // world position.
    EXPECT_EQ(number->Parent(), game.worldCanvas.Get());
    EXPECT_EQ(number->WorldPosition(), game.FieldAt(3, 0).Transform()->WorldPosition());
    // The pair (-1,-1) lies outside the board and stands for no selection, which is the state
    // before any input.
    EXPECT_EQ(game.SelectedField(), ZemraGame::Coordinate(-1, -1));
}

// Works out from the cage ids where borders must be and compares that with the lines drawn, in
// both directions: each inner edge is looked up, then the total is matched, so neither a missing
// nor a surplus line passes.
TEST_F(ZemraGameTest, CageBordersLieExactlyBetweenCellsOfDifferentCages) {
    for (int size : {4, 6, 9}) {
        ZemraGame& game = Start(size, 12345 + size);
        const std::vector<int>& cages = game.Generator()->CageIDs();
        const float n = static_cast<float>(size);
        const float p = GameLayout::CellPitch;
        // Left and top edge of a board centred on the origin: for size 4 they are -2p and 2p. All
        // expected positions below are measured from these two.
        const float L = -n * p / 2, T = n * p / 2;
        // Cage ids are stored row by row, so cell (1,2) of a board of size 4 is entry 2 * 4 + 1 =
        // 9.
        auto cage = [&](int x, int y) { return cages[static_cast<std::size_t>(y * size + x)]; };
        // Keyed by position and direction, so that a vertical and a horizontal line with the same
        // midpoint would count as two.
        std::set<std::tuple<long, long, bool>> drawn;
        for (const Line& line : Lines(game)) {
            // A line's long side measures 34, and the axis it lies on gives the direction. The
            // next check makes sure that one of the two sides has that length.
            const bool vertical = line.scale.y == 34;
            EXPECT_TRUE(vertical || line.scale.x == 34) << line.name;
            EXPECT_EQ(line.position.z, 0);
            // The insertion reports false when the key is already there, which reveals two lines
            // lying on one edge.
            EXPECT_TRUE(drawn.insert({Key(line.position.x), Key(line.position.y), vertical}).second)
                << "two lines on one edge: " << line.name;
        }
        std::size_t inner = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // The last column has no right-hand neighbour. Without this guard the lookup would
                // run into the next row, or past the end of the ids in the last row.
                if (x + 1 < size) {  // the edge to the right-hand neighbour
                    const bool differ = cage(x, y) != cage(x + 1, y);
                    // The midpoint of the edge lies x + 1 pitches from the left and y + 0.5 down
                    // from the top. For cell (0,0) of size 4 that is (-p, 1.5p).
                    const auto at = std::make_tuple(Key(L + (x + 1.0f) * p), Key(T - (y + 0.5f) * p), true);
                    EXPECT_EQ(drawn.count(at), differ ? 1u : 0u) << size << ": cell " << x << "," << y;
                    // The bool adds 1 for a border and 0 otherwise, so this ends as the number of
                    // inner lines expected.
                    inner += differ;
                }
                if (y + 1 < size) {  // the edge to the neighbour below
                    const bool differ = cage(x, y) != cage(x, y + 1);
                    // Here the midpoint lies x + 0.5 pitches from the left and y + 1 down. For
                    // cell (0,0) of size 4 that is (-1.5p, p).
                    const auto at = std::make_tuple(Key(L + (x + 0.5f) * p), Key(T - (y + 1.0f) * p), false);
                    EXPECT_EQ(drawn.count(at), differ ? 1u : 0u) << size << ": cell " << x << "," << y;
                    inner += differ;
                }
            }
        }
        // Every other line lies on the outer edge, under the frame.
        std::size_t outer = 0;
        for (const Line& line : Lines(game)) {
            // The coordinate at right angles to the line: x for a vertical line, y for a
            // horizontal one. On a square board its size equals T on each of the four sides, so
            // one comparison covers them all.
            const float across = line.scale.y == 34 ? line.position.x : line.position.y;
            outer += std::fabs(std::fabs(across) - T) < 1e-4f;
        }
        // Inner edges were matched one by one and outer lines counted here, so an equal total
        // means that no line lies anywhere else.
        EXPECT_EQ(inner + outer, Lines(game).size()) << size;
        // A line lands on the outer edge where a scan starts a column (row)
        // in another cage than the cell it scanned last; it begins at id 0.
        std::size_t carried = 0;
        for (int i = 0; i < size; ++i) {
            // Column scan: the first cell of column i is compared with the bottom cell of column i
            // - 1. For size 4 and i = 1 these are (1,0) and (0,3).
            carried += cage(i, 0) != (i == 0 ? 0 : cage(i - 1, size - 1));
            // Row scan, the mirror case: the first cell of row i against the last cell of row i -
            // 1. For size 4 and i = 1 these are (0,1) and (3,0).
            carried += cage(0, i) != (i == 0 ? 0 : cage(size - 1, i - 1));
        }
        EXPECT_EQ(outer, carried) << size;
        // Names follow the scan: a top edge of (column i, row j) and a left
        // edge of (row i, column j) are both "Line [i,j]", made in scan
        // order, the top edge first.
        std::tuple<int, int, bool> last{-1, -1, true};
        // Turns each position back into its scan indices. A horizontal line on top of cell (2,1)
        // has x = L + 2.5p and y = T - p, which gives i = 2, j = 1 and the name "Line [2,1]".
        for (const Line& line : Lines(game)) {
            const bool vertical = line.scale.y == 34;
            const float along = (vertical ? T - line.position.y : line.position.x - L) / p - 0.5f;
            const float across = (vertical ? line.position.x - L : T - line.position.y) / p;
            const int i = static_cast<int>(std::lround(along));
            const int j = static_cast<int>(std::lround(across));
            EXPECT_EQ(line.name, "Line [" + std::to_string(i) + "," + std::to_string(j) + "]") << size;
            // Tuples compare by i, then j, then direction. False sorts before true, so the
            // horizontal top edge precedes the vertical left edge of the same name.
            const std::tuple<int, int, bool> at{i, j, vertical};
            // The comparison is strict, so a repeated line fails as well as one out of order. The
            // starting value {-1,-1,true} is below any real index.
            EXPECT_LT(last, at) << line.name;
            last = at;
        }
        // Lets go of this size's application before the next pass starts another. The references
        // to the game and its cages must not be used after this.
        app.reset();
    }
}

TEST_F(ZemraGameTest, FrameLinesAndTheirLengths) {
    ZemraGame& game = Start(6, 7);
    ASSERT_NE(game.UpperLine(), nullptr);
    ASSERT_NE(game.LeftLine(), nullptr);
    ASSERT_NE(game.RightLine(), nullptr);
    const float t = game.LineThickness;
    // Half of a board of six cells, so the frame lines lie exactly on the board's edges.
    const float half = 3 * GameLayout::CellPitch;
    // The upper and right lines are 2 longer than the other two, 194 against 192. Swapping the
    // lengths between sides fails this test.
    EXPECT_EQ(game.UpperLine()->LocalScale(), (Engine::Vec3{6 * 32 + 2, t, 1}));
    EXPECT_EQ(game.UpperLine()->LocalPosition(), (Engine::Vec3{0, half, 0}));
    EXPECT_EQ(game.LeftLine()->LocalScale(), (Engine::Vec3{t, 6 * 32, 1}));
    EXPECT_EQ(game.LeftLine()->LocalPosition(), (Engine::Vec3{-half, 0, 0}));
    EXPECT_EQ(game.RightLine()->LocalScale(), (Engine::Vec3{t, 6 * 32 + 2, 1}));
    EXPECT_EQ(game.RightLine()->LocalPosition(), (Engine::Vec3{half, 0, 0}));
    // The lower line is looked up by its name under the board, so renaming that object breaks this
    // test.
    Engine::Object* lower = game.boardTransform->Find("LowerLine");
    ASSERT_NE(lower, nullptr);
    EXPECT_EQ(lower->LocalScale(), (Engine::Vec3{6 * 32, t, 1}));
    EXPECT_EQ(lower->LocalPosition(), (Engine::Vec3{0, -half, 0}));
}

TEST_F(ZemraGameTest, EachCageHasItsClueOnItsFirstCell) {
    ZemraGame& game = Start(9, 99);
    const auto& cages = game.Generator()->Problem()->GetCages();
    std::vector<Engine::Object*> clues = Clues(game);
    ASSERT_EQ(clues.size(), cages.size());
    for (std::size_t i = 0; i < cages.size(); ++i) {
        // A cage's cells are numbered row by row: 14 on a board of size 9 is column 14 % 9 = 5 and
        // row 14 / 9 = 1. The first cell in the cage's list carries the clue.
        const int f = cages[i]->GetCells().front();
        Engine::Vec3 cell = game.FieldAt(f % 9, f / 9).Transform()->WorldPosition();
        Engine::Vec3 at = clues[i]->WorldPosition();
        EXPECT_NEAR(at.x, cell.x, 1e-5f);
        // The clue is raised by 0.4 from the cell's centre and keeps its x. World positions are
        // compared because clue and cell have different parents.
        EXPECT_NEAR(at.y, cell.y + 0.4f, 1e-5f);
        EXPECT_EQ(clues[i]->GetInChildren<Engine::WorldText>()->GetText(), cages[i]->GetClueText());
    }
}

TEST_F(ZemraGameTest, AContinuedGameComesBackAndItsSaveIsGone) {
    // Loading is split from the first frame so that the record can be filled before start-up reads
    // it.
    Load(4, 5);
    GameData& game = PlayerData::CurrentGame;
    // The input is indexed by column and then row, so this is the cell (1,2) read back below.
    game.BoardInput[1][2] = 3;
    // Notes have one entry per cell at column * size + row, here 0 * 4 + 1 for cell (0,1). The
    // second index is the number less one, so 1 and 3 stand for the notes 2 and 4.
    game.BoardNotes[0 * 4 + 1][1] = true;
    game.BoardNotes[0 * 4 + 1][3] = true;
    game.BoardNotes[1 * 4 + 2][0] = true;  // under the number 3
    game.TimeSinceStart = Duration::FromSeconds(75);
    ASSERT_TRUE(game.Save());
    ASSERT_TRUE(GameData::DoesSaveGameExist());
    // Set after saving, so this value is in the record in memory but not in the save. That the
    // cell comes up empty shows the bounds check at work on the record.
    game.BoardInput[3][0] = 12;  // out of range: an empty cell
    GlobalData::RestoreGame = true;

    ZemraGame& scene = FirstFrame();
    EXPECT_EQ(scene.FieldAt(1, 2).Value(), 3);
    EXPECT_EQ(scene.FieldAt(1, 2).NumberText(), "3");
    // The note under the 3 stays hidden, because a cell with a number shows that instead of its
    // notes.
    EXPECT_FALSE(scene.FieldAt(1, 2).NoteText()->Shown());
    EXPECT_EQ(scene.FieldAt(3, 0).Value(), 0);
    // Three marks to a line, with a dot for each number not noted: 1 is missing, 2 is set, 3 is
    // missing, and 4 begins the second line.
    EXPECT_EQ(scene.FieldAt(0, 1).NoteTextString(), "\u2022" "2" "\u2022\n" "4");
    EXPECT_TRUE(scene.FieldAt(0, 1).NoteText()->Shown());
    EXPECT_EQ(scene.FieldAt(2, 2).NoteTextString(), "");  // no notes, no dots
    // Continuing uses up the save and clears the request, so a later start does not restore the
    // same game again.
    EXPECT_FALSE(GameData::DoesSaveGameExist());
    EXPECT_FALSE(GlobalData::RestoreGame);
    // 75 seconds are 1 minute and 15 seconds. The few milliseconds of the first frame do not reach
    // the next whole second.
    EXPECT_EQ(scene.hud.infoPanel->timeText->GetText(), "00:01:15");
}

TEST_F(ZemraGameTest, RestoringADamagedRecordFillsWhatIsThere) {
    Load(5, 5);
    // Leaves two of five columns, the second with two of its five rows, and no notes at all.
    // Reading by board size without checking lengths would run past these vectors.
    PlayerData::CurrentGame.BoardInput.resize(2);
    PlayerData::CurrentGame.BoardInput[1] = {0, 4};
    PlayerData::CurrentGame.BoardNotes.clear();
    GlobalData::RestoreGame = true;
    ZemraGame& scene = FirstFrame();
    EXPECT_EQ(scene.FieldAt(1, 1).Value(), 4);
    EXPECT_EQ(scene.FieldAt(4, 4).Value(), 0);
    EXPECT_FALSE(GlobalData::RestoreGame);
    // The record now has the board's shape and can be saved again.
    const GameData& game = PlayerData::CurrentGame;
    // Asserted rather than expected, because the lines below index into the record and would read
    // out of bounds if it had not been filled up.
    ASSERT_EQ(game.BoardInput.size(), 5u);
    for (const auto& column : game.BoardInput) EXPECT_EQ(column.size(), 5u);
    EXPECT_EQ(game.BoardInput[1][1], 4);
    // One entry for each of the 25 cells, with five flags in each, all unset because the notes had
    // been emptied.
    EXPECT_EQ(game.BoardNotes, std::vector<std::vector<bool>>(25, std::vector<bool>(5, false)));
    EXPECT_TRUE(game.Save());
}

TEST_F(ZemraGameTest, RestoredRecordHoldsWhatTheBoardShows) {
    Load(4, 6);
    GameData& game = PlayerData::CurrentGame;
    game.BoardInput[2][3] = 2;
    game.BoardInput[0][0] = -3;  // out of range: an empty cell
    // Entry 3 * 4 + 1 = 13 belongs to cell (3,1). It has two flags where a board of size 4 needs
    // four.
    game.BoardNotes[3 * 4 + 1] = {true, false};  // a short entry
    GlobalData::RestoreGame = true;
    ZemraGame& scene = FirstFrame();
    EXPECT_EQ(game.BoardInput[2][3], 2);
    // The bad value is replaced in the record too, not merely hidden on the board, so a later save
    // carries 0.
    EXPECT_EQ(game.BoardInput[0][0], 0);
    // The flags present are kept and the absent ones filled in as unset, which gives the note text
    // "1" and three dots below.
    EXPECT_EQ(game.BoardNotes[3 * 4 + 1], (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(scene.FieldAt(3, 1).NoteTextString(), "1\u2022\u2022\n\u2022");
    EXPECT_TRUE(game.Save());
}

// The counterpart of continuing a game: without the restore request, start-up must not delete the
// save, or the player would lose a game still waiting.
TEST_F(ZemraGameTest, ANewGameLeavesAnExistingSaveAlone) {
    Load(4, 5);
    ASSERT_TRUE(PlayerData::CurrentGame.Save());
    GlobalData::RestoreGame = false;
    FirstFrame();
    EXPECT_TRUE(GameData::DoesSaveGameExist());
}

TEST_F(ZemraGameTest, CountersShowTheLimitsOrTheInfinitySymbol) {
    Load(6, 1);
    // One counter is unlimited and the other limited, so mixing up the two settings or their
    // widgets would be noticed.
    PlayerData::HintsLimited = false;
    PlayerData::ErrorViewsLimited = true;
    ZemraGame& game = FirstFrame();
    EXPECT_EQ(game.hud.hintButtonNumberText->GetText(), "");
    EXPECT_TRUE(game.hud.hintButtonInfinitySymbol->Shown());
    EXPECT_EQ(game.hud.errorButtonNumberText->GetText(), "5");
    EXPECT_FALSE(game.hud.errorButtonInfinitySymbol->Shown());

    PlayerData::HintsLimited = true;
    PlayerData::CurrentGame.HintsLeft = 0;
    // The texts are refreshed by hand after the change. A limited counter at zero shows "0", which
    // sets it apart from the empty text of an unlimited one.
    game.InitTexts();
    EXPECT_EQ(game.hud.hintButtonNumberText->GetText(), "0");
    EXPECT_FALSE(game.hud.hintButtonInfinitySymbol->Shown());
}

TEST_F(ZemraGameTest, PuzzleNumberAndLocalizedTexts) {
    ZemraGame& game = Start(6, 123456);
    // The number shown is not the one passed to Start: 123456 appears as 20736. The language
    // changes its prefix but not its value.
    EXPECT_EQ(game.hud.infoPanel->numberText->GetText(), "No. 20736");
    EXPECT_EQ(game.hud.hintButtonText->GetText(), "Hint");
    Engine::Object* check = game.screenCanvas->Find("HudButtons/ErrorButton/Caption");
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->Get<Engine::Text>()->GetText(), "Check");
    Services::Texts().SetCurrentLanguage("German");
    // Setting the language on the text service is followed by an explicit call here, so this test
    // covers the relabelling itself. The next test covers the route through the settings.
    game.Localize();
    EXPECT_EQ(game.hud.infoPanel->numberText->GetText(), "Nr. 20736");
    EXPECT_EQ(game.hud.hintButtonText->GetText(), "Tipp");
    EXPECT_EQ(check->Get<Engine::Text>()->GetText(), "Pr\u00FCfen");
}

TEST_F(ZemraGameTest, ALanguageChangeRelabelsTheGameWithNoPanelOpen) {
    ZemraGame& game = Start(6, 123456);
    // Nothing here calls Localize, so the change of the setting has to reach the running game by
    // itself.
    AppSettings::SetLanguage("German");
    EXPECT_EQ(game.hud.infoPanel->numberText->GetText(), "Nr. 20736");
    EXPECT_EQ(game.hud.hintButtonText->GetText(), "Tipp");
    Engine::Object* check = game.screenCanvas->Find("HudButtons/ErrorButton/Caption");
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->Get<Engine::Text>()->GetText(), "Pr\u00FCfen");
}

TEST_F(ZemraGameTest, ClockRunsFromTheFirstFrameInWholeMilliseconds) {
    ZemraGame& game = Start(4, 3);
    EXPECT_TRUE(GlobalData::GameIsRunning());
    // The first frame's 1/60 s showed 17 ms, a third ahead; with 1/30 s more
    // the clock is on the exact 50 ms.
    app->App().Frame(1.0 / 30);
    // 1/60 s and 1/30 s make exactly 50 ms. Cutting off fractions at each frame would give 16 + 33
    // = 49.
    EXPECT_EQ(PlayerData::CurrentGame.TimeSinceStart.Ticks(), Duration::FromMilliseconds(50).Ticks());
    const Duration before = PlayerData::CurrentGame.TimeSinceStart;
    app->App().Frame(0.0166);
    // 16.6 ms rounds up to 17. With the next frame's 16.4 ms the sum is exactly 33, so the error
    // does not build up.
    EXPECT_EQ((PlayerData::CurrentGame.TimeSinceStart - before).Ticks(), Duration::FromMilliseconds(17).Ticks());
    app->App().Frame(0.0164);
    EXPECT_EQ((PlayerData::CurrentGame.TimeSinceStart - before).Ticks(), Duration::FromMilliseconds(33).Ticks());
    PlayerData::CurrentGame.TimeSinceStart = Duration::FromSeconds(3598);
    app->App().Frame(1.0);
    // 3598 s and one more make 3599 s, the last second before the hour.
    EXPECT_EQ(game.hud.infoPanel->timeText->GetText(), "00:59:59");
}

TEST_F(ZemraGameTest, SoundSettingIsAppliedAtStartAndSaved) {
    Load(4, 1);
    PlayerData::SoundEnabled = false;
    ZemraGame& game = FirstFrame();
    // The toggle stands for muting: on means silent, the reverse of SoundEnabled.
    EXPECT_TRUE(game.hud.soundToggle->IsOn());
    // The music started at start-up plays, silently.
    EXPECT_TRUE(AudioManager::Instance()->MusicAudioSources().at(AudioManager::BackgroundMusic)->IsPlaying());
    EXPECT_FALSE(PlayerData::SoundEnabled);
    EXPECT_EQ(Audio::MusicVolume(), 0);
    EXPECT_EQ(Audio::SoundVolume(), 0);
    // Start-up alone has already written the player data, before the toggle is touched.
    ASSERT_TRUE(Services::Store().HasKey("PlayerData"));

    game.hud.soundToggle->SetIsOn(false);  // the player switches sound on
    EXPECT_TRUE(PlayerData::SoundEnabled);
    EXPECT_EQ(Audio::MusicVolume(), 1);
    // Spoils the value in memory, so that the true read back below can come only from the store.
    PlayerData::SoundEnabled = false;
    ASSERT_TRUE(PlayerData::LoadPlayerData());
    EXPECT_TRUE(PlayerData::SoundEnabled);
}

TEST_F(ZemraGameTest, WithoutASoundToggleTheSoundSettingStays) {
    Load(4, 1);
    PlayerData::SoundEnabled = false;
    ZemraGame* game = app->Game();
    ASSERT_NE(game, nullptr);
    // Emptied between loading and the first frame, since start-up would otherwise have used the
    // toggle already. Without it, neither the setting nor the volume may change.
    game->hud.soundToggle = Engine::Ref<Engine::Toggle>();
    FirstFrame();
    EXPECT_FALSE(PlayerData::SoundEnabled);
    EXPECT_EQ(Audio::MusicVolume(), 0);
}

TEST_F(ZemraGameTest, ClickingTheSpeakerButtonSwitchesTheSoundOffAndOn) {
    ZemraGame& game = Start(5, 8);
    ASSERT_TRUE(PlayerData::SoundEnabled);
    const Engine::Vec2 speaker = game.hud.speakerButtonRect->ScreenRect().Center();
    // The injected click takes effect in the next frame, so each click is followed by one.
    Engine::Input::InjectClick(speaker);
    app->App().Frame();
    EXPECT_TRUE(game.hud.soundToggle->IsOn());
    EXPECT_FALSE(PlayerData::SoundEnabled);
    EXPECT_EQ(Audio::MusicVolume(), 0);
    EXPECT_TRUE(game.hud.speakerButtonRect->Owner().Find("Icon/Muted")->ShownInTree());
    // The same point again: the second click must undo the first, in the setting, the volume and
    // the icon.
    Engine::Input::InjectClick(speaker);
    app->App().Frame();
    EXPECT_TRUE(PlayerData::SoundEnabled);
    EXPECT_EQ(Audio::SoundVolume(), 1);
    EXPECT_FALSE(game.hud.speakerButtonRect->Owner().Find("Icon/Muted")->ShownInTree());
}

TEST_F(ZemraGameTest, LayoutIsInstalledAndFollowsTheScreen) {
    ZemraGame& game = Start(6, 2);
    ASSERT_TRUE(static_cast<bool>(GlobalData::Resize));
    // Kept as a number, so that it can be compared after the resize. The test asks only for a
    // different camera size, not for a certain one.
    const float portrait = game.gameCamera->OrthographicSize();
    app->App().Resize(1280, 720);
    app->App().Frame();
    EXPECT_NE(game.gameCamera->OrthographicSize(), portrait);
    // Once the scene is gone the installed action does nothing.
    game.Owner().Destroy();
    app->App().Frame();
    // Called by hand with the scene destroyed and a frame passed. The action outlives the scene,
    // so it has to cope with its absence, and this test must not touch the game any more either.
    GlobalData::Resize();
}

}  // namespace
