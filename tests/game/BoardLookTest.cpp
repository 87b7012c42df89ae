#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "game/GameLayout.h"
#include "game/scenes/Game/ZemraGame.h"
#include "game/scenes/Game/board/Field.h"
#include "game/scenes/Game/board/LinePiece.h"
#include "platform/engine/Object.h"
#include "platform/engine/Picture.h"
#include "platform/engine/WorldText.h"

namespace {

TEST(LinePieceTest, TrimsTheOverhangToHalfTheThickness) {
    struct Case {
        float length, thickness, drawn;
    };
    const Case cases[] = {
        {34, 1.2f, 33.2f},           // a cage border: a pitch and half the thickness at each end
        {6 * 32 + 2, 0.9f, 192.9f},  // the upper and right frame lines
        {6 * 32, 0.9f, 192.9f},      // the lower and left ones reach the same corners
        {9 * 32, 1.35f, 289.35f},
        {20, 1, 20},                 // shorter than a pitch: as it is
        {34, 0, 34},                 // no thickness: nothing to meet
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(LinePiece::DrawnLength(c.length, c.thickness), c.drawn, 1e-4f) << c.length << " " << c.thickness;
    }
}

struct Look {
    int size;
    int seed;
    int width;
    int height;
    // The least ink height in pixels of a clue of one or two digits, and
    // of a line of note digits.
    float clue;
    float note;
};

std::string Name(const Look& look) {
    return std::to_string(look.size) + "_" + std::to_string(look.width) + "x" + std::to_string(look.height);
}

// The board rendered headless, read back pixel by pixel. Coordinates are
// screen pixels (origin bottom left) or cell pitches from the board's top-
// left corner, y down, so that cell (x, y) spans [x, x + 1] x [y, y + 1].
template <class Param>
class BoardPixels : public DrawnBoardHarness<Param> {
protected:
    void Draw(int size, int seed, int width, int height) {
        DrawnBoardHarness<Param>::Draw(size, seed, width, height);
        if (this->HasFatalFailure()) return;
        n = size;
        const Engine::Vec3 a = Screen(0, 0), b = Screen(1, 0);
        pitchPixels = b.x - a.x;
        ASSERT_GT(pitchPixels, 10);
        linePixels = this->game->LineThickness * GameLayout::LinePieceSize * pitchPixels / GameLayout::CellPitch;
    }
    Engine::Vec3 Screen(float x, float y) const {
        const Engine::Vec3 board = this->game->boardTransform->WorldPosition();
        const float p = GameLayout::CellPitch, half = static_cast<float>(n) * p / 2;
        return this->game->gameCamera->WorldToScreenPoint({board.x - half + x * p, board.y + half - y * p, 0});
    }
    int Lightness(int x, int y) const {
        if (x < 0 || y < 0 || x >= this->surface->w || y >= this->surface->h) return 3 * 255;
        const SDL_Color c = this->At(x, y);
        return c.r + c.g + c.b;
    }
    // Clearly darker than the cells' paper and the faint grid: the lines.
    bool Ink(int x, int y) const { return Lightness(x, y) < 3 * 140; }
    // Any mark on the paper, the smoothed edges of small text included
    // (the faint grid is lighter).
    bool Mark(int x, int y) const { return Lightness(x, y) < 3 * 200; }
    // The runs of screen rows, top to bottom, that hold marks inside cell
    // (x, y), leaving out a band along its edges where borders lie.
    struct Run {
        int top, bottom;  // screen rows, top > bottom
        int Height() const { return top - bottom + 1; }
    };
    std::vector<Run> InkRows(int x, int y, int* left = nullptr, int* right = nullptr) const {
        const int keep = static_cast<int>(std::ceil(linePixels / 2 + 2));
        const Engine::Vec3 a = Screen(static_cast<float>(x), static_cast<float>(y));
        const Engine::Vec3 b = Screen(static_cast<float>(x + 1), static_cast<float>(y + 1));
        const int x0 = static_cast<int>(std::ceil(a.x)) + keep, x1 = static_cast<int>(b.x) - keep;
        const int y0 = static_cast<int>(std::ceil(b.y)) + keep, y1 = static_cast<int>(a.y) - keep;
        std::vector<Run> runs;
        int minX = x1, maxX = x0;
        bool inRun = false;
        for (int row = y1; row >= y0; --row) {
            bool any = false;
            for (int col = x0; col <= x1; ++col) {
                if (!Mark(col, row)) continue;
                any = true;
                minX = std::min(minX, col);
                maxX = std::max(maxX, col);
            }
            if (any && !inRun) runs.push_back({row, row});
            if (any) runs.back().bottom = row;
            inRun = any;
        }
        if (left) *left = minX;
        if (right) *right = maxX;
        return runs;
    }

    int n = 0;
    float pitchPixels = 0;
    float linePixels = 0;
};

class BoardLookTest : public BoardPixels<Look> {
protected:
    void SetUp() override {
        BoardPixels::SetUp();
        const Look& look = GetParam();
        Draw(look.size, look.seed, look.width, look.height);
    }
};

// Where cage borders meet, each piece ends flush with the outer edge of the
// line it meets: no tick or dot beyond it, and no notch in a corner.
TEST_P(BoardLookTest, CageBordersMeetFlush) {
    SaveShot("look-" + Name(GetParam()));
    // The frame's pictures: trimmed along, as thick as their scale says
    // (the layout reads the frame lines' half-thickness).
    const float unit = GameLayout::LinePieceSize, t = game->LineThickness, side = static_cast<float>(n * 32);
    const struct {
        const char* name;
        bool across;
    } frame[] = {{"UpperLine", true}, {"LowerLine", true}, {"LeftLine", false}, {"RightLine", false}};
    for (const auto& [name, across] : frame) {
        const Engine::Object* line = game->boardTransform->Find(name);
        ASSERT_NE(line, nullptr) << name;
        const Engine::Bounds bounds = line->Get<Engine::Picture>()->GetBounds();
        EXPECT_NEAR(across ? bounds.extents.x : bounds.extents.y, (side + t) * unit / 2, 1e-4f) << name;
        EXPECT_NEAR(across ? bounds.extents.y : bounds.extents.x, t * unit / 2, 1e-5f) << name;
    }
    const std::vector<int>& cages = game->Generator()->CageIDs();
    auto cage = [&](int x, int y) { return cages[static_cast<std::size_t>(y * n + x)]; };
    const float unitPixels = pitchPixels / GameLayout::LineUnitsPerPitch;
    int tees = 0, corners = 0;
    for (int gy = 1; gy < n; ++gy) {
        for (int gx = 1; gx < n; ++gx) {
            // The four edges at the grid point: up, right, down, left.
            const bool arm[4] = {cage(gx - 1, gy - 1) != cage(gx, gy - 1), cage(gx, gy - 1) != cage(gx, gy),
                                 cage(gx - 1, gy) != cage(gx, gy), cage(gx - 1, gy - 1) != cage(gx - 1, gy)};
            const int count = arm[0] + arm[1] + arm[2] + arm[3];
            if (count == 0) continue;
            tees += count == 3;
            corners += count == 2 && arm[0] != arm[2];
            const Engine::Vec3 c = Screen(static_cast<float>(gx), static_cast<float>(gy));
            const int cx = static_cast<int>(std::floor(c.x)), cy = static_cast<int>(std::floor(c.y));
            EXPECT_TRUE(Ink(cx, cy)) << "a gap where borders meet at " << gx << "," << gy;
            // Along each missing edge: paper from past the outer edge of the
            // crossing line (its thickness and place rounded to whole pixels
            // may move that edge by up to 1.75 px) to where an overhang of one
            // line unit would reach.
            const int dx[4] = {0, 1, 0, -1}, dy[4] = {1, 0, -1, 0};
            const int from = static_cast<int>(std::ceil(linePixels / 2 + 1.75f));
            const int to = static_cast<int>(std::ceil(unitPixels + linePixels / 2 + 1));
            for (int k = 0; k < 4; ++k) {
                if (arm[k]) continue;
                for (int d = from; d <= to; ++d) {
                    EXPECT_FALSE(Ink(cx + dx[k] * d, cy + dy[k] * d))
                        << "border ink " << d << " px past " << gx << "," << gy << " towards " << k;
                }
            }
        }
    }
    EXPECT_GT(tees, 0);
    EXPECT_GT(corners, 0);
}

// Every clue stands in its cell's top band, readable; numbers are large,
// centred across the cell and below the clue; notes are three lines of
// three below the clue, each line of digits legible.
TEST_P(BoardLookTest, CluesNumbersAndNotesAreLegibleAndApart) {
    const std::vector<bool> first = FirstCells();
    // The clue alone: a wide one (three digits or more) shrinks to fit
    // across its cell, and still reads at the screen's clue height.
    const Look& look = GetParam();
    for (const auto& cage : game->Generator()->Problem()->GetCages()) {
        const int f = cage->GetCells().front(), x = f % n, y = f / n;
        const std::string clue = cage->GetClueText();
        const std::vector<Run> runs = InkRows(x, y);
        ASSERT_EQ(runs.size(), 1u) << "cell " << x << "," << y;
        EXPECT_GE(static_cast<float>(runs[0].Height()), look.clue) << clue;
    }
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            if (!first[static_cast<std::size_t>(y * n + x)]) {
                EXPECT_TRUE(InkRows(x, y).empty()) << "ink in the empty cell " << x << "," << y;
            }
        }
    }

    FillChequer();
    app->App().Frame();
    SaveShot("look-" + Name(GetParam()) + "-filled");
    const std::size_t noteLines = n > 6 ? 3 : 2;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            int left = 0, right = 0;
            const std::vector<Run> runs = InkRows(x, y, &left, &right);
            const bool clue = first[static_cast<std::size_t>(y * n + x)];
            const std::size_t below = clue ? 1 : 0;
            if ((x + y) % 2 == 0) {
                // A gap between the clue and the number.
                ASSERT_EQ(runs.size(), below + 1) << "cell " << x << "," << y;
                EXPECT_GE(static_cast<float>(runs[below].Height()), 0.35f * pitchPixels) << "cell " << x << "," << y;
                const float middle = (static_cast<float>(left + right) + 1) / 2;
                const float centre = (Screen(static_cast<float>(x), 0).x + Screen(static_cast<float>(x + 1), 0).x) / 2;
                if (!clue) {
                    EXPECT_NEAR(middle, centre, 0.05f * pitchPixels) << "cell " << x << "," << y;
                }
            } else {
                ASSERT_EQ(runs.size(), below + noteLines) << "cell " << x << "," << y;
                for (std::size_t k = below; k < runs.size(); ++k)
                    EXPECT_GE(static_cast<float>(runs[k].Height()), look.note)
                        << "cell " << x << "," << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SizesAndScreens, BoardLookTest,
                         ::testing::Values(Look{4, 5, 720, 1280, 20, 16}, Look{9, 5, 720, 1280, 16, 9},
                                           Look{9, 5, 400, 710, 10, 5}, Look{6, 11, 1280, 720, 16, 12},
                                           Look{7, 3, 360, 640, 9, 6}, Look{5, 2, 2560, 1440, 32, 24},
                                           Look{8, 4, 1280, 720, 12, 8}),
                         [](const ::testing::TestParamInfo<Look>& info) { return Name(info.param); });

// The smallest texts of a cell at the windows where they are smallest: the
// digits of three lines of notes, and the longest product clues.
struct Legible {
    enum Kind { Notes, LongestClue } kind;
    int size;
    int width;
    int height;
    // The least height in pixels of a line of note digits or of the clue.
    int minimum;
};

std::string Name(const Legible& legible) {
    return std::string(legible.kind == Legible::Notes ? "notes_" : "clue_") + std::to_string(legible.size) + "_" +
           std::to_string(legible.width) + "x" + std::to_string(legible.height);
}

class LegibleTextTest : public BoardPixels<Legible> {
protected:
    void SetUp() override {
        BoardPixels::SetUp();
        const Legible& legible = GetParam();
        Draw(legible.size, 5, legible.width, legible.height);
    }
    // The world texts of the clues, one per cage in the cages' order.
    std::vector<Engine::WorldText*> ClueTexts() const {
        std::vector<Engine::WorldText*> texts, clues;
        game->boardTransform->GetAllInChildren(texts);
        for (Engine::WorldText* text : texts) {
            const Engine::Object* parent = text->Owner().Parent();
            if (parent && parent->Name() == "ClueText") clues.push_back(text);
        }
        return clues;
    }
};

// Every cell with notes shows three lines of digits of the least height,
// apart from each other and from the clue; every cage's clue, were it the
// longest product of its size, would read at the least height in one line
// within its cell.
TEST_P(LegibleTextTest, NoteDigitsAndTheLongestCluesReadAtTheirLeastHeight) {
    const Legible& legible = GetParam();
    const std::vector<bool> first = FirstCells();
    if (legible.kind == Legible::Notes) {
        FillChequer();
        Frame();
        for (int y = 0; y < n; ++y) {
            for (int x = (y + 1) % 2; x < n; x += 2) {
                const std::size_t below = first[static_cast<std::size_t>(y * n + x)] ? 1 : 0;
                const std::vector<Run> runs = InkRows(x, y);
                ASSERT_EQ(runs.size(), below + (n > 6 ? 3 : 2)) << "cell " << x << "," << y;
                for (std::size_t k = below; k < runs.size(); ++k)
                    EXPECT_GE(runs[k].Height(), legible.minimum) << "cell " << x << "," << y << " line " << k - below;
            }
        }
        return;
    }
    const std::string longest = legible.size == 8 ? "1680 (\u00d7)" : "1440 (\u00d7)";
    const std::vector<Engine::WorldText*> clues = ClueTexts();
    const auto& cages = game->Generator()->Problem()->GetCages();
    ASSERT_EQ(clues.size(), cages.size());
    for (Engine::WorldText* clue : clues) clue->SetText(longest);
    Frame();
    for (const auto& cage : cages) {
        const int f = cage->GetCells().front(), x = f % n, y = f / n;
        const std::vector<Run> runs = InkRows(x, y);
        ASSERT_EQ(runs.size(), 1u) << "cell " << x << "," << y;
        EXPECT_GE(runs[0].Height(), legible.minimum) << "cell " << x << "," << y;
        // Nothing of it in the cell to the right, past the border between
        // them (unless that cell carries a clue of its own).
        if (x + 1 == n || first[static_cast<std::size_t>(f + 1)]) continue;
        const int edge = static_cast<int>(std::ceil(Screen(static_cast<float>(x + 1), 0).x + linePixels / 2 + 1));
        for (int row = runs[0].bottom; row <= runs[0].top; ++row) {
            for (int col = edge; col < edge + static_cast<int>(0.2f * pitchPixels); ++col)
                EXPECT_FALSE(Mark(col, row)) << "clue of cell " << x << "," << y << " reaches " << col << "," << row;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SmallestWindows, LegibleTextTest,
                         ::testing::Values(Legible{Legible::Notes, 9, 1536, 864, 14},
                                           Legible{Legible::Notes, 9, 720, 1280, 13},
                                           Legible{Legible::Notes, 9, 400, 710, 7},
                                           Legible{Legible::Notes, 9, 360, 640, 7},
                                           Legible{Legible::Notes, 7, 360, 640, 8},
                                           Legible{Legible::Notes, 6, 800, 800, 9},
                                           Legible{Legible::LongestClue, 9, 360, 640, 8},
                                           Legible{Legible::LongestClue, 9, 400, 710, 10},
                                           Legible{Legible::LongestClue, 8, 400, 710, 10}),
                         [](const ::testing::TestParamInfo<Legible>& info) { return Name(info.param); });

// In a cell too small for a legible clue over legible notes, the clue of a
// cell that takes notes gives way to them and comes back to its size when
// the cell gets a number; typed as a player would.
class ClueBesideNotesTest : public BoardPixels<int> {};

TEST_F(ClueBesideNotesTest, AClueGivesWayToItsCellsNotesAndComesBackWithANumber) {
    Draw(9, 5, 360, 640);
    std::vector<int> firstCells;
    for (const auto& cage : game->Generator()->Problem()->GetCages()) firstCells.push_back(cage->GetCells().front());
    auto clueHeights = [&] {
        std::vector<int> heights;
        for (int f : firstCells) heights.push_back(InkRows(f % n, f / n)[0].Height());
        return heights;
    };
    const std::vector<int> before = clueHeights();
    const int alone = InkRows(0, 0)[0].Height();
    // An arrow selects the top-left cell, which is its cage's first; a
    // note in each line, then a number in the next cell ends the selection
    // and closes the pads.
    Press(Engine::Key::Down);
    ASSERT_EQ(game->SelectedField(), ZemraGame::Coordinate(0, 0));
    Engine::Input::InjectKey(Engine::Key::LeftShift, true);
    for (Engine::Key key : {Engine::Key::Alpha1, Engine::Key::Alpha4, Engine::Key::Alpha7}) Press(key);
    Engine::Input::InjectKey(Engine::Key::LeftShift, false);
    Press(Engine::Key::Right);
    Press(Engine::Key::Alpha5);
    std::vector<Run> runs = InkRows(0, 0);
    ASSERT_EQ(runs.size(), 4u) << "the clue and three lines of notes";
    EXPECT_LT(runs[0].Height(), alone);
    for (std::size_t k = 1; k < runs.size(); ++k) EXPECT_GE(runs[k].Height(), 7) << "line " << k;
    // The clues of cells without notes keep their size.
    std::vector<int> after = clueHeights();
    after[0] = before[0];
    EXPECT_EQ(after, before);
    Press(Engine::Key::Left);
    ASSERT_EQ(game->SelectedField(), ZemraGame::Coordinate(0, 0));
    Press(Engine::Key::Alpha3);
    runs = InkRows(0, 0);
    ASSERT_EQ(runs.size(), 2u) << "the clue and the number";
    EXPECT_EQ(clueHeights(), before);
}

}  // namespace
