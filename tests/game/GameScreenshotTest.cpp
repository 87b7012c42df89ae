#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "game/GameLayout.h"
#include "game/scenes/Game/ZemraGame.h"
#include "platform/engine/RectTransform.h"

namespace {

struct Shot {
    int size;
    int width;
    int height;
};

std::string Name(const Shot& shot) {
    return "board-" + std::to_string(shot.size) + "-" + std::to_string(shot.width) + "x" + std::to_string(shot.height);
}

// Renders the board headless with the software renderer and checks the
// drawn pixels: the frame around the board, clue ink exactly in the first
// cell of every cage, and the board clear of the panel and the buttons.
// The PNGs land in <build>/screenshots/ for viewing.
class GameScreenshotTest : public DrawnBoardHarness<Shot> {
protected:
    void SetUp() override {
        DrawnBoardHarness::SetUp();
        const Shot& shot = GetParam();
        Draw(shot.size, 20190 + shot.size, shot.width, shot.height);
    }

    // A board point given in cell pitches from the board's centre.
    Engine::Vec3 ToScreen(float x, float y) const {
        const Engine::Vec3 board = game->boardTransform->WorldPosition();
        const float p = GameLayout::CellPitch;
        return game->gameCamera->WorldToScreenPoint({board.x + x * p, board.y + y * p, 0});
    }
    // Pixels clearly darker than the cells' paper inside a board rectangle
    // given in cell pitches.
    int Ink(float left, float bottom, float right, float top) const {
        const Engine::Vec3 a = ToScreen(left, bottom), b = ToScreen(right, top);
        int count = 0;
        for (int y = static_cast<int>(std::ceil(a.y)); y < static_cast<int>(b.y); ++y) {
            for (int x = static_cast<int>(std::ceil(a.x)); x < static_cast<int>(b.x); ++x) {
                const SDL_Color c = At(x, y);
                count += c.r + c.g + c.b < 3 * 140;
            }
        }
        return count;
    }
    // Clue ink in the top-left corner of the first cell of each cage, and
    // nowhere else (so neither numbers nor notes reach into that corner).
    void ExpectCluesOnlyInFirstCells() const {
        const int n = GetParam().size;
        const float half = static_cast<float>(n) / 2;
        const std::vector<bool> first = FirstCells();
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                const float left = static_cast<float>(x) - half, top = half - static_cast<float>(y);
                const int ink = Ink(left + 0.1f, top - 0.3f, left + 0.5f, top - 0.08f);
                if (first[static_cast<std::size_t>(y * n + x)]) {
                    EXPECT_GT(ink, 8) << "no clue drawn in cell " << x << "," << y;
                } else {
                    EXPECT_EQ(ink, 0) << "ink in the clue corner of cell " << x << "," << y;
                }
            }
        }
    }
    static bool Near(SDL_Color c, Engine::Color want) {
        auto close = [](Uint8 v, float w) { return std::abs(v - static_cast<int>(std::lround(w * 255))) <= 6; };
        return close(c.r, want.r) && close(c.g, want.g) && close(c.b, want.b);
    }
};

TEST_P(GameScreenshotTest, BoardIsDrawnLegiblyAndClearOfThePanel) {
    const Shot& shot = GetParam();
    SaveShot(Name(shot));

    const int n = shot.size;
    const float half = static_cast<float>(n) / 2;
    const float outset = GameLayout::FrameOutsetFor(n) / GameLayout::CellPitch;

    // The bold frame on all four sides, just outside the cells.
    const float rim = half + outset * 0.4f;
    const Engine::Vec3 sides[4] = {ToScreen(-rim, 0), ToScreen(rim, 0), ToScreen(0, rim), ToScreen(0, -rim)};
    for (const Engine::Vec3& p : sides) {
        EXPECT_TRUE(Near(At(static_cast<int>(p.x), static_cast<int>(p.y)), GameLayout::Palette::Frame))
            << "no frame at " << p.x << "," << p.y;
    }
    // Cells are paper where nothing is written.
    const Engine::Vec3 centre = ToScreen(0.5f - half, 0.3f - half);
    EXPECT_TRUE(Near(At(static_cast<int>(centre.x), static_cast<int>(centre.y)), GameLayout::Palette::CellUnselected));

    ExpectCluesOnlyInFirstCells();

    // The board with its frame lies on the screen, clear of the panel and
    // the buttons.
    const Engine::Vec3 low = ToScreen(-half - outset, -half - outset), high = ToScreen(half + outset, half + outset);
    const Engine::Rect board{low.x, low.y, high.x - low.x, high.y - low.y};
    EXPECT_GE(board.x, 0);
    EXPECT_GE(board.y, 0);
    EXPECT_LE(board.XMax(), static_cast<float>(shot.width));
    EXPECT_LE(board.YMax(), static_cast<float>(shot.height));
    EXPECT_GT(board.width, 0.45f * static_cast<float>(std::min(shot.width, shot.height)));
    const Engine::RectTransform* parts[] = {game->hud.infoPanel->rectTransform.Get(), game->hud.pauseButtonRect.Get(),
                                            game->hud.errorButtonRect.Get(), game->hud.hintButtonRect.Get(),
                                            game->hud.speakerButtonRect.Get()};
    for (const Engine::RectTransform* part : parts) {
        ASSERT_NE(part, nullptr);
        const Engine::Rect rect = part->ScreenRect();
        EXPECT_FALSE(Overlap(board, rect)) << part->Owner().Name() << " covers the board";
        // On the screen with a margin.
        const float margin = 0.01f * static_cast<float>(std::min(shot.width, shot.height));
        EXPECT_GE(rect.x, margin) << part->Owner().Name();
        EXPECT_LE(rect.XMax(), static_cast<float>(shot.width) - margin) << part->Owner().Name();
        EXPECT_GE(rect.y, margin) << part->Owner().Name();
        EXPECT_LE(rect.YMax(), static_cast<float>(shot.height) - margin) << part->Owner().Name();
    }
}

TEST_P(GameScreenshotTest, NumbersAndNotesStayInsideTheirCells) {
    const int n = GetParam().size;
    const float half = static_cast<float>(n) / 2;
    FillChequer();
    app->App().Frame();
    SaveShot(Name(GetParam()) + "-filled");
    ExpectCluesOnlyInFirstCells();
    for (int x = 0; x < n; ++x) {
        for (int y = 0; y < n; ++y) {
            const float cx = static_cast<float>(x) - half + 0.5f, cy = half - static_cast<float>(y) - 0.5f;
            // Numbers and notes both cover the cell's middle, below the clue.
            EXPECT_GT(Ink(cx - 0.2f, cy - 0.25f, cx + 0.2f, cy + 0.1f), 8) << "cell " << x << "," << y;
            // And leave a margin along the cell's sides and bottom.
            EXPECT_EQ(Ink(cx - 0.44f, cy - 0.44f, cx + 0.44f, cy - 0.42f), 0) << "cell " << x << "," << y;
        }
    }
}

TEST_P(GameScreenshotTest, CheckedCellsCarryAShapeBesideTheirColour) {
    const int n = GetParam().size;
    const float half = static_cast<float>(n) / 2;
    const auto& solution = game->Generator()->Problem()->TheSolution();
    // Row 0 wrong, row 1 right, the rest unchecked.
    for (int x = 0; x < n; ++x) {
        for (int y = 0; y < 3; ++y) {
            Field& field = game->FieldAt(x, y);
            field.SetValue(solution[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]);
            if (y < 2) field.Sprite()->SetColor(y == 0 ? game->errorColor : game->validColor);
        }
    }
    app->App().Frame();
    app->App().Frame();
    SaveShot(Name(GetParam()) + "-checked");
    ExpectCluesOnlyInFirstCells();
    for (int x = 0; x < n; ++x) {
        for (int y = 0; y < 3; ++y) {
            const float right = static_cast<float>(x) - half + 1, bottom = half - static_cast<float>(y) - 1;
            const int ink = Ink(right - 0.32f, bottom + 0.04f, right - 0.04f, bottom + 0.32f);
            if (y < 2) {
                EXPECT_GT(ink, 4) << "no mark in checked cell " << x << "," << y;
            } else {
                EXPECT_EQ(ink, 0) << "a mark in unchecked cell " << x << "," << y;
            }
        }
    }
    // The marks differ in shape, not only in colour.
    EXPECT_TRUE(game->FieldAt(0, 0).Transform()->Find("ErrorMark")->Shown());
    EXPECT_FALSE(game->FieldAt(0, 0).Transform()->Find("ValidMark")->Shown());
    EXPECT_TRUE(game->FieldAt(0, 1).Transform()->Find("ValidMark")->Shown());
    game->FieldAt(0, 0).Sprite()->SetColor(game->fieldUnselectedColor);
    app->App().Frame();
    EXPECT_FALSE(game->FieldAt(0, 0).Transform()->Find("ErrorMark")->Shown());
}

INSTANTIATE_TEST_SUITE_P(SizesAndOrientations, GameScreenshotTest,
                         ::testing::Values(Shot{4, 720, 1280}, Shot{9, 720, 1280}, Shot{4, 1280, 720},
                                           Shot{9, 1280, 720}, Shot{6, 800, 800}, Shot{9, 1080, 1920},
                                           Shot{5, 1080, 2400}),
                         [](const ::testing::TestParamInfo<Shot>& info) { std::string name = Name(info.param).substr(6);
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
