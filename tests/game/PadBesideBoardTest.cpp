// The number pad beside the board (the solving aid PadBesideBoard) on the
// headless game: sections
//   - fixture: a game at a window size with the aid on, the pads' rects;
//   - windows with room beside or below the board: for every selected cell
//     of every board size the pad covers no cell, neither the note pad nor
//     the HUD, stays on the screen and keeps its keys large enough to tap;
//   - windows without such room: the pad covers the board's other half and
//     never the selected cell;
//   - the switch over a paused game, a turned window, and the pad back at
//     the cell without the aid;
//   - a 9x9 game with notes and both pads open, for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "core/data/SolvingAids.h"
#include "game/scenes/Game/ZemraGame.h"
#include "game/scenes/Game/panels/PausePanel.h"
#include "game/scenes/Game/pads/KeyPad.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"

namespace {

using Engine::Rect;
using Engine::Vec2;
using Engine::Vec3;

struct Window {
    int width;
    int height;
};

std::string Name(Window window, int size) {
    return std::to_string(size) + "x" + std::to_string(size) + " at " + std::to_string(window.width) + "x" +
           std::to_string(window.height);
}

std::string WindowName(const ::testing::TestParamInfo<Window>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

Rect Union(Rect a, Rect b) {
    const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.XMax(), b.XMax()) - x, std::max(a.YMax(), b.YMax()) - y};
}

class PadBesideBoardTest : public GameHarness<::testing::TestWithParam<Window>> {
protected:
    void TearDown() override {
        GameHarness::TearDown();
        SolvingAids::Reset();
    }
    ZemraGame& Start(int size, Window window, std::int32_t seed = 4242) {
        app.reset();
        Engine::Screen::Reset();
        Launch(size, seed, window.width, window.height);
        Frame();
        game = app->Game();
        EXPECT_NE(game, nullptr);
        SolvingAids::SetPadBesideBoard(true);
        return *game;
    }
    Vec2 Screen(Vec3 world) const {
        const Vec3 s = game->gameCamera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // A cell's picture in screen pixels.
    Rect CellRect(int x, int y) const {
        const Vec3 centre = game->FieldAt(x, y).Transform()->WorldPosition();
        const Vec2 half = game->CellSize() * 0.5f;
        const Vec2 low = Screen(centre - Vec3{half.x, half.y, 0}), high = Screen(centre + Vec3{half.x, half.y, 0});
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }
    Rect BoardRect() const { return Union(CellRect(0, game->size - 1), CellRect(game->size - 1, 0)); }
    // The pad's card with its close button.
    Rect KeyPadRect() const {
        return Union(game->KeyPadObject()->Get<Engine::RectTransform>()->ScreenRect(),
                     game->KeyPadCloseButtonRect()->ScreenRect());
    }
    // The pads closed, then a press on the cell's centre.
    void Select(int x, int y) {
        game->Hide();
        const Rect cell = CellRect(x, y);
        Engine::Input::InjectPointerDown(cell.Center());
        Frame();
        Engine::Input::InjectPointerUp(cell.Center());
        Frame();
        ASSERT_EQ(game->SelectedField(), ZemraGame::Coordinate(x, y)) << "selecting " << x << "," << y;
        ASSERT_TRUE(game->KeyPadObject()->Shown());
    }
    // What the key pad must leave uncovered besides the board: the note pad
    // and the HUD.
    std::vector<const Engine::RectTransform*> Others() const {
        return {game->CurrentNotePad()->rectTransform.Get(), game->hud.infoPanel->rectTransform.Get(),
                game->hud.pauseButtonRect.Get(), game->hud.errorButtonRect.Get(), game->hud.hintButtonRect.Get(),
                game->hud.speakerButtonRect.Get()};
    }
    // The pad on the screen and clear of the note pad and the HUD.
    void ExpectOnScreenAndClear(Window window, const std::string& what) const {
        const Rect pad = KeyPadRect();
        EXPECT_GE(pad.x, 0) << what;
        EXPECT_GE(pad.y, 0) << what;
        EXPECT_LE(pad.XMax(), static_cast<float>(window.width)) << what;
        EXPECT_LE(pad.YMax(), static_cast<float>(window.height)) << what;
        for (const Engine::RectTransform* other : Others())
            EXPECT_FALSE(Overlap(pad, other->ScreenRect())) << other->Owner().Name() << ", " << what;
    }
    // The smallest side of a number key in pixels.
    float KeySide() const {
        const Rect key = game->CurrentKeyPad()->NumberButtons()[0]->Owner().Get<Engine::RectTransform>()->ScreenRect();
        return std::min(key.width, key.height);
    }

    ZemraGame* game = nullptr;
};

// ---- Windows with room beside or below the board -----------------------------------

class PadInItsRoom : public PadBesideBoardTest {};

TEST_P(PadInItsRoom, CoversNoCellAndLeavesTheNotePadAndTheHudUncovered) {
    const Window window = GetParam();
    for (int size : {4, 6, 9}) {
        ZemraGame& g = Start(size, window);
        // Keys of at least 40 px in a 720 x 1280 window: 60 canvas units.
        const float minKey = 60.0f * g.screenCanvas->Get<Engine::Canvas>()->ScaleFactor();
        for (int x = 0; x < size; ++x) {
            for (int y = 0; y < size; ++y) {
                Select(x, y);
                const std::string what = Name(window, size) + ", cell " + std::to_string(x) + "," + std::to_string(y);
                EXPECT_FALSE(Overlap(KeyPadRect(), BoardRect())) << what;
                ExpectOnScreenAndClear(window, what);
                EXPECT_GE(KeySide(), minKey) << what;
                // Every key is shown and takes its number.
                EXPECT_EQ(g.CurrentKeyPad()->NumberButtons().size(), static_cast<std::size_t>(size)) << what;
            }
        }
    }
}

TEST_P(PadInItsRoom, KeysTypeIntoTheSelectedCell) {
    ZemraGame& g = Start(9, GetParam());
    Select(7, 8);
    const Rect key = g.CurrentKeyPad()->NumberButtons()[4]->Owner().Get<Engine::RectTransform>()->ScreenRect();
    Engine::Input::InjectPointerDown(key.Center());
    Frame();
    Engine::Input::InjectPointerUp(key.Center());
    Frame();
    EXPECT_EQ(g.FieldAt(7, 8).Value(), 5);
}

INSTANTIATE_TEST_SUITE_P(Windows, PadInItsRoom,
                         ::testing::Values(Window{1536, 864}, Window{800, 800}, Window{720, 1280},
                                           Window{1280, 720}, Window{360, 640}, Window{1080, 2400}),
                         WindowName);

// ---- Windows without room -----------------------------------------------------------

class PadOverTheBoard : public PadBesideBoardTest {};

TEST_P(PadOverTheBoard, CoversTheOtherHalfAndNeverTheSelectedCell) {
    const Window window = GetParam();
    for (int size : {4, 6, 9}) {
        ZemraGame& g = Start(size, window);
        for (int x = 0; x < size; ++x) {
            for (int y = 0; y < size; ++y) {
                Select(x, y);
                const std::string what = Name(window, size) + ", cell " + std::to_string(x) + "," + std::to_string(y);
                EXPECT_FALSE(Overlap(KeyPadRect(), CellRect(x, y))) << what;
                ExpectOnScreenAndClear(window, what);
                // On the half of the board without the cell.
                const float middle = BoardRect().Center().y;
                const bool upper = y < size / 2;
                const Rect pad = KeyPadRect();
                if (upper) {
                    EXPECT_LE(pad.YMax(), middle + 1) << what;
                } else {
                    EXPECT_GE(pad.y, middle - 1) << what;
                }
                EXPECT_EQ(g.SelectedField(), ZemraGame::Coordinate(x, y)) << what;
                if (size == 9 && x == 6 && y == 6)
                    SaveShot("padover-9-" + std::to_string(window.width) + "x" + std::to_string(window.height));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, PadOverTheBoard,
                         ::testing::Values(Window{768, 1024}, Window{600, 700}), WindowName);

// ---- The switch ------------------------------------------------------------------------

class PadSwitch : public PadBesideBoardTest {};

TEST_P(PadSwitch, TakesEffectWhenTheGameResumesAndOffPutsThePadBackAtTheCell) {
    const Window window = GetParam();
    ZemraGame& g = Start(9, window);
    SolvingAids::SetPadBesideBoard(false);
    Select(2, 3);
    const Vec2 atCell = g.KeyPadObject()->Get<Engine::RectTransform>()->AnchoredPosition();
    const Rect gridRect = KeyPadRect();
    EXPECT_TRUE(Overlap(gridRect, BoardRect()));
    // Switched on over the paused game: the pad moves when it resumes.
    auto switchWhilePaused = [&](bool on) {
        g.ShowPausePanel();
        Frame();
        PausePanel* pause = Find<PausePanel>();
        ASSERT_NE(pause, nullptr);
        const Rect before = KeyPadRect();
        SolvingAids::SetPadBesideBoard(on);
        Frame();
        EXPECT_EQ(KeyPadRect(), before) << "paused";
        pause->CloseAction();
        Frame();
    };
    switchWhilePaused(true);
    EXPECT_FALSE(Overlap(KeyPadRect(), BoardRect()));
    // Turned round, the docked pad finds the new window's room.
    app->App().Resize(window.height, window.width);
    Frame(3);
    EXPECT_FALSE(Overlap(KeyPadRect(), BoardRect())) << "turned";
    app->App().Resize(window.width, window.height);
    Frame(3);
    EXPECT_FALSE(Overlap(KeyPadRect(), BoardRect())) << "turned back";
    // And off again: the grid at full size under the cell, as before.
    switchWhilePaused(false);
    EXPECT_EQ(g.CurrentKeyPad()->CurrentShape(), KeyPad::Shape::Grid);
    EXPECT_EQ(g.KeyPadObject()->LocalScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(g.KeyPadObject()->Get<Engine::RectTransform>()->AnchoredPosition(), atCell);
    EXPECT_EQ(KeyPadRect(), gridRect);
}

INSTANTIATE_TEST_SUITE_P(Windows, PadSwitch,
                         ::testing::Values(Window{720, 1280}, Window{1280, 720}), WindowName);

// ---- For a look -----------------------------------------------------------------------

class PadLook : public PadBesideBoardTest {};

TEST_P(PadLook, ANineByNineGameWithNotesAndThePadsOpen) {
    const Window window = GetParam();
    ZemraGame& g = Start(9, window, 20199);
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; y += 2) {
            Field& field = g.FieldAt(x, (y + x) % 9);
            field.Notes().assign(9, false);
            for (int k = 0; k < 9; k += 1 + (x + y) % 3) field.Notes()[static_cast<std::size_t>(k)] = true;
            field.UpdateNoteText(false);
        }
    }
    Select(2, 5);
    Frame();
    SaveShot("padbeside-9-" + std::to_string(window.width) + "x" + std::to_string(window.height));
    EXPECT_FALSE(Overlap(KeyPadRect(), CellRect(2, 5)));
}

INSTANTIATE_TEST_SUITE_P(Windows, PadLook,
                         ::testing::Values(Window{1536, 864}, Window{800, 800}, Window{720, 1280}, Window{360, 640}),
                         WindowName);

}  // namespace
