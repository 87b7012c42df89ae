// The board layout and the entry pads of the game scene, on the headless
// game: sections
//   - fixture: start a game at a screen size, select cells, measure rects;
//   - fitting: portrait margins, landscape camera sizes and top alignment,
//     the pause button's clearing, screens too small for the layout;
//   - key pad: its wiring, its place at the selected cell, the close button;
//   - note pad: its template per orientation, side, toggles, rotation;
//   - the HUD clear of the board and the pads on the supported screens.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "core/data/GlobalData.h"
#include "core/data/PlayerData.h"
#include "game/GameApp.h"
#include "game/scenes/Game/ZemraGame.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/Input.h"
#include "platform/engine/Picture.h"
#include "platform/engine/Screen.h"

namespace {

using Engine::Rect;
using Engine::Vec2;
using Engine::Vec3;

class LayoutTest : public GameHarness<> {
protected:
    ZemraGame& Start(int size, int width, int height, std::int32_t seed = 4242) {
        // One game at a time: closing one puts the class-wide records back.
        app.reset();
        Engine::Screen::Reset();
        Launch(size, seed, width, height);
        app->App().Frame();
        game = app->Game();
        EXPECT_NE(game, nullptr);
        return *game;
    }
    // The display changes size; the watcher re-runs the layout at its next
    // fixed step.
    void Rotate(int width, int height) {
        app->App().Resize(width, height);
        for (int i = 0; i < 3; ++i) app->App().Frame();
    }
    void Press(Vec2 point) {
        Engine::Input::InjectPointerDown(point);
        app->App().Frame();
        Engine::Input::InjectPointerUp(point);
        app->App().Frame();
    }
    Vec3 CellCentre(int x, int y) const { return game->FieldAt(x, y).Transform()->WorldPosition(); }
    Vec2 Screen(Vec3 world) const {
        const Vec3 s = game->gameCamera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    void Select(int x, int y) {
        const Vec2 at = Screen(CellCentre(x, y));
        Press(at);
        ASSERT_EQ(game->SelectedField(), ZemraGame::Coordinate(x, y)) << "selecting " << x << "," << y;
    }
    Vec2 Half() const { return game->CellSize() * 0.5f; }
    // The board's cells in screen pixels.
    Rect BoardRect() const {
        const int n = game->size;
        const Vec2 low = Screen(CellCentre(0, n - 1) - Vec3{Half().x, Half().y, 0});
        const Vec2 high = Screen(CellCentre(n - 1, 0) + Vec3{Half().x, Half().y, 0});
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }
    float ViewTop() const { return game->gameCamera->ViewportToWorldPoint({1, 1, 0}).y; }
    float ViewRight() const { return game->gameCamera->ViewportToWorldPoint({1, 1, 0}).x; }
    float Camera() const { return game->gameCamera->OrthographicSize(); }
    float Unit() const { return game->screenCanvas->Get<Engine::Canvas>()->ScaleFactor(); }
    Vec2 CanvasSize() const { return game->screenCanvas->Get<Engine::Canvas>()->Size(); }
    // A screen pixel point in canvas units from the canvas centre.
    Vec2 Canvas(Vec2 screen) const { return game->screenCanvas->Get<Engine::Canvas>()->ScreenToLocal(screen); }
    Engine::RectTransform& KeyPadRect() const { return *game->KeyPadObject()->Get<Engine::RectTransform>(); }
    Engine::RectTransform& NotePadRect() const { return *game->CurrentNotePad()->rectTransform.Get(); }

    ZemraGame* game = nullptr;
};

// ---- Fitting ----------------------------------------------------------------

struct Display {
    int width;
    int height;
};

TEST_F(LayoutTest, PortraitBoardEndsJustInsideTheScreenSides) {
    for (Display screen : {Display{720, 1280}, Display{400, 710}, Display{1080, 2400}}) {
        for (int size : {4, 6, 9}) {
            ZemraGame& g = Start(size, screen.width, screen.height);
            const float aspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
            const float left = CellCentre(0, 0).x - Half().x;
            const float right = CellCentre(size - 1, 0).x + Half().x;
            // 0.1 of margin, at most one step less, plus the 0.05 of slack.
            for (float margin : {left + ViewRight(), ViewRight() - right}) {
                EXPECT_GT(margin, 0.1f - 0.01f * aspect - 1e-3f) << size << " at " << screen.width;
                EXPECT_LT(margin, 0.1f + 0.05f * aspect + 1e-3f) << size << " at " << screen.width;
            }
            // The board stays centred across and clear of the 1.5 above it.
            EXPECT_NEAR(g.boardTransform->WorldPosition().x, 0, 1e-5f);
            EXPECT_LE(CellCentre(0, 0).y + Half().y + 0.1f, ViewTop() - 1.5f + 1e-3f);
        }
    }
}

TEST_F(LayoutTest, PortraitBoardWiderThanTheFirstViewStillFits) {
    // 9 x 9 on a 20:9 screen: at camera size 13 the view is narrower than
    // the board, and the width fit alone only zooms in.
    Start(9, 1080, 2400);
    const float left = CellCentre(0, 0).x - Half().x;
    EXPECT_GT(left + ViewRight(), 0.1f - 0.01f);
    EXPECT_LT(left + ViewRight(), 0.1f + 0.05f + 0.01f);
}

TEST_F(LayoutTest, PortraitWidthFitStopsAtCameraSizeFour) {
    // A 4x4 board on a nearly square portrait screen: at camera size 4 the
    // board is still narrower than the view, so the sides keep more margin.
    Start(4, 1000, 1100);
    const float left = CellCentre(0, 0).x - Half().x;
    EXPECT_GE(Camera(), 4.04f);
    EXPECT_GT(left + ViewRight(), 0.1f + 0.05f);
}

TEST_F(LayoutTest, PortraitBoardClearsThePauseButton) {
    for (Display screen : {Display{720, 1280}, Display{360, 640}, Display{768, 1024}}) {
        ZemraGame& g = Start(9, screen.width, screen.height);
        const float pauseTop = g.hud.pauseButtonRect->Corners()[1].y;
        const Vec3 low = CellCentre(0, 8) - Vec3{0, Half().y + 0.1f, 0};
        EXPECT_GE(Screen(low).y, pauseTop) << screen.width << "x" << screen.height;
    }
}

TEST_F(LayoutTest, LandscapeCameraSizeFollowsTheTableWhileThePauseButtonIsClear) {
    const float table[] = {3.66f, 4.29f, 4.94f, 5.64f, 6.22f, 7.2f};
    for (int size = 4; size <= 9; ++size) {
        for (Display screen : {Display{1280, 720}, Display{2560, 1440}}) {
            ZemraGame& g = Start(size, screen.width, screen.height);
            EXPECT_FLOAT_EQ(Camera(), table[size - 4]) << size << " at " << screen.width;
            // Top alignment: the margin above the board ends within a step
            // of 0.575 (the loop stops one step after its condition), or a
            // single step lower when the board started within 0.575.
            const float gap = ViewTop() - (CellCentre(0, 0).y + Half().y + 0.1f);
            const float moved = g.boardTransform->WorldPosition().y;
            EXPECT_GT(moved, 0.01f - 1e-4f) << size;
            EXPECT_LE(gap, 0.575f - 0.01f + 1e-3f) << size;
            if (moved > 0.015f) {
                EXPECT_GT(gap, 0.575f - 0.02f - 1e-3f) << size;
            }
            EXPECT_NEAR(g.boardTransform->WorldPosition().x, 0, 1e-5f);
        }
    }
}

TEST_F(LayoutTest, LandscapeZoomsOutInStepsUntilTheBoardClearsThePauseButton) {
    // On a square screen the board at its table size would cover the pause
    // button's column.
    ZemraGame& g = Start(6, 800, 800);
    const float size = Camera();
    EXPECT_GT(size, 4.94f);
    // Whole steps of 0.01 above the table value.
    EXPECT_NEAR(std::round((size - 4.94f) / 0.01f) * 0.01f, size - 4.94f, 1e-3f);
    const float pauseRight = g.hud.pauseButtonRect->Corners()[2].x;
    auto corner = [&] { return Screen(CellCentre(0, 5) - Vec3{Half().x + 0.1f, Half().y + 0.1f, 0}).x; };
    EXPECT_GE(corner(), pauseRight);
    // Two steps less and the corner was still left of the button's edge.
    g.gameCamera->SetOrthographicSize(size - 0.02f);
    EXPECT_LT(corner(), pauseRight);
}

TEST_F(LayoutTest, ResizeFinishesOnScreensTheLayoutCannotServe) {
    ZemraGame& g = Start(6, 1280, 720);
    // A pause button right of the screen centre can never be cleared by
    // zooming out; the loop gives up after its step limit.
    Engine::Object& pause = g.hud.pauseButtonRect->Owner();
    pause.SetParent(g.screenCanvas.Get(), false);
    g.hud.pauseButtonRect->SetAnchors({1, 0}, {1, 0});
    g.Resize();
    EXPECT_TRUE(std::isfinite(Camera()));
    EXPECT_GT(Camera(), 500.0f);
    // Tiny and empty screens.
    for (Display screen : {Display{2, 3}, Display{3, 2}, Display{0, 0}}) {
        app->App().Resize(screen.width, screen.height);
        g.Resize();
        EXPECT_TRUE(std::isfinite(Camera()));
    }
}

// ---- Key pad ------------------------------------------------------------------

TEST_F(LayoutTest, KeyPadHasOneKeyPerNumberWiredToItsNumber) {
    for (int size : {4, 5, 9}) {
        ZemraGame& g = Start(size, 720, 1280);
        KeyPad* pad = g.CurrentKeyPad();
        ASSERT_NE(pad, nullptr);
        ASSERT_EQ(pad->NumberButtons().size(), static_cast<std::size_t>(size));
        EXPECT_FALSE(g.KeyPadObject()->Shown());
        for (int k = 1; k <= size; ++k) {
            Select(1, 2);
            pad->NumberButtons()[static_cast<std::size_t>(k - 1)]->Click();
            EXPECT_EQ(g.FieldAt(1, 2).Value(), k) << size;
            EXPECT_EQ(g.SelectedField(), ZemraGame::Coordinate(-1, -1));
        }
        Select(1, 2);
        pad->EraseButton()->Click();
        EXPECT_EQ(g.FieldAt(1, 2).Value(), 0);
        Select(1, 2);
        EXPECT_TRUE(g.KeyPadObject()->Shown());
        pad->CloseButton()->Click();
        EXPECT_FALSE(g.KeyPadObject()->Shown());
        EXPECT_EQ(g.SelectedField(), ZemraGame::Coordinate(-1, -1));
    }
}

TEST_F(LayoutTest, KeyPadReportsAPointerHeldOnAnyOfItsControls) {
    ZemraGame& g = Start(6, 720, 1280);
    Select(2, 2);
    KeyPad& pad = *g.CurrentKeyPad();
    const Engine::Button* controls[] = {pad.NumberButtons()[0].Get(), pad.NumberButtons()[5].Get(), pad.EraseButton(),
                                        pad.CloseButton()};
    for (const Engine::Button* control : controls) {
        const Rect rect = control->Owner().Get<Engine::RectTransform>()->ScreenRect();
        const Vec2 at{rect.x + rect.width / 2, rect.y + rect.height / 2};
        Engine::Input::InjectPointerDown(at);
        app->App().Frame();
        EXPECT_TRUE(pad.IsSelected()) << control->Owner().Name();
        Engine::Input::InjectPointerUp({1, 1});
        app->App().Frame();
        EXPECT_FALSE(pad.IsSelected()) << control->Owner().Name();
    }
}

TEST_F(LayoutTest, KeyPadHangsBelowACellUnlessThatNearsTheBottom) {
    ZemraGame& g = Start(9, 720, 1280);
    const float kh = KeyPadRect().LocalRect().height;
    // Row 0: below, its top edge on the cell's bottom edge.
    Select(4, 0);
    const float bottom = Canvas(Screen(CellCentre(4, 0) - Vec3{0, Half().y, 0})).y;
    EXPECT_NEAR(KeyPadRect().AnchoredPosition().y + kh / 2, bottom, 0.01f);
    // Row 8: above, its bottom edge on the cell's top edge.
    Select(4, 8);
    const float top = Canvas(Screen(CellCentre(4, 8) + Vec3{0, Half().y, 0})).y;
    EXPECT_NEAR(KeyPadRect().AnchoredPosition().y - kh / 2, top, 0.01f);
    // Without a selection the pad stays where it was.
    g.Hide();
    const Vec2 before = KeyPadRect().AnchoredPosition();
    g.SetKeyPadPosition();
    EXPECT_EQ(KeyPadRect().AnchoredPosition(), before);
}

TEST_F(LayoutTest, KeyPadMeetsTheRightEdgeWithItsCloseButtonOnTheLeft) {
    for (Display screen : {Display{720, 1280}, Display{1280, 720}}) {
        ZemraGame& g = Start(9, screen.width, screen.height);
        const float kw = KeyPadRect().LocalRect().width;
        const float c = kw * 1.05f / 2;
        const float half = CanvasSize().x / 2;
        Select(8, 3);
        Engine::RectTransform& close = *g.KeyPadCloseButtonRect();
        const float closeY = close.AnchoredPosition().y;
        if (screen.width < screen.height) {
            EXPECT_FLOAT_EQ(KeyPadRect().AnchoredPosition().x, half - c);
            EXPECT_FLOAT_EQ(close.AnchoredPosition().x, -c);
        } else {
            // In landscape the right column is wide enough: no push.
            EXPECT_FLOAT_EQ(close.AnchoredPosition().x, c);
        }
        // A cell farther left puts the close button back on the right.
        Select(4, 3);
        EXPECT_FLOAT_EQ(close.AnchoredPosition().x, c);
        EXPECT_FLOAT_EQ(close.AnchoredPosition().y, closeY);
        // The leftmost column is held off the left edge by the same amount.
        Select(0, 3);
        if (screen.width < screen.height) {
            EXPECT_FLOAT_EQ(KeyPadRect().AnchoredPosition().x, -(half - c));
        }
        EXPECT_FLOAT_EQ(close.AnchoredPosition().x, c);
    }
}

// ---- Note pad ------------------------------------------------------------------

TEST_F(LayoutTest, NotePadStandsOnTheBoardInPortrait) {
    ZemraGame& g = Start(7, 720, 1280);
    ASSERT_NE(g.NotePadObject(), nullptr);
    EXPECT_EQ(g.NotePadObject()->Name(), "NotePadTop");
    EXPECT_FALSE(g.NotePadObject()->Shown());
    Select(3, 3);
    EXPECT_TRUE(g.NotePadObject()->Shown());
    const Engine::Picture& line = *g.UpperLine()->Get<Engine::Picture>();
    const float top = Canvas(Screen(g.UpperLine()->WorldPosition() + Vec3{0, line.GetBounds().extents.y, 0})).y;
    const Rect pad = NotePadRect().LocalRect();
    EXPECT_NEAR(NotePadRect().AnchoredPosition().y - pad.height / 2, top, 0.01f);
    EXPECT_FLOAT_EQ(NotePadRect().AnchoredPosition().x, 0);
}

TEST_F(LayoutTest, LandscapeNotePadGoesToTheSideAwayFromTheCell) {
    ZemraGame& g = Start(5, 1280, 720);
    EXPECT_EQ(g.NotePadObject()->Name(), "NotePadSide");
    const float width = NotePadRect().LocalRect().width;
    const float right = Canvas(Screen(g.RightLine()->WorldPosition())).x;
    const float left = Canvas(Screen(g.LeftLine()->WorldPosition())).x;
    // Without a selection: left.
    g.SetNotePadPosition();
    EXPECT_LT(NotePadRect().AnchoredPosition().x + width / 2, left);
    const float y = NotePadRect().AnchoredPosition().y;
    for (int x = 0; x < 5; ++x) {
        Select(x, 1);
        const float at = NotePadRect().AnchoredPosition().x;
        if (x < 2) {
            EXPECT_GT(at - width / 2, right) << "column " << x;
            EXPECT_LT(at - width / 2, right + 5) << "column " << x;
        } else {
            EXPECT_LT(at + width / 2, left) << "column " << x;
            EXPECT_GT(at + width / 2, left - 5) << "column " << x;
        }
        EXPECT_FLOAT_EQ(NotePadRect().AnchoredPosition().y, y);
        g.Hide();
    }
}

TEST_F(LayoutTest, NotePadShowsTheTogglesOfTheBoardsNumbersWiredToTheCell) {
    for (int size : {4, 5, 9}) {
        for (Display screen : {Display{720, 1280}, Display{1280, 720}}) {
            ZemraGame& g = Start(size, screen.width, screen.height);
            NotePad& pad = *g.CurrentNotePad();
            for (int k = 0; k < NotePad::NumOfToggleButtons; ++k) {
                EXPECT_EQ(pad.toggleButtons[static_cast<std::size_t>(k)]->Owner().Shown(), k < size)
                    << size << " toggle " << k;
            }
            // The toggles, set all and erase all reach the selected cell.
            Select(1, 1);
            pad.toggleButtons[1]->SetIsOn(true);
            EXPECT_TRUE(g.FieldAt(1, 1).Notes()[1]);
            pad.setAllButton->Click();
            for (int k = 0; k < size; ++k) EXPECT_TRUE(g.FieldAt(1, 1).Notes()[static_cast<std::size_t>(k)]);
            pad.eraseButton->Click();
            for (int k = 0; k < size; ++k) EXPECT_FALSE(g.FieldAt(1, 1).Notes()[static_cast<std::size_t>(k)]);
            pad.closeButton->Click();
            EXPECT_FALSE(g.NotePadObject()->Shown());
            EXPECT_EQ(g.SelectedField(), ZemraGame::Coordinate(-1, -1));
        }
    }
}

TEST_F(LayoutTest, RotatingWithASelectionKeepsThePadsAtTheCell) {
    ZemraGame& g = Start(6, 720, 1280);
    Select(1, 2);
    ASSERT_EQ(g.NotePadObject()->Name(), "NotePadTop");
    Rotate(1280, 720);
    ASSERT_NE(g.NotePadObject(), nullptr);
    EXPECT_EQ(g.NotePadObject()->Name(), "NotePadSide");
    EXPECT_TRUE(g.NotePadObject()->Shown());
    EXPECT_EQ(g.SelectedField(), ZemraGame::Coordinate(1, 2));
    // The key pad hangs below the cell at its new place; the note pad is
    // right of the board (column 1 < 6 / 2).
    const float kh = KeyPadRect().LocalRect().height;
    const float bottom = Canvas(Screen(CellCentre(1, 2) - Vec3{0, Half().y, 0})).y;
    EXPECT_NEAR(KeyPadRect().AnchoredPosition().y + kh / 2, bottom, 0.01f);
    EXPECT_GT(NotePadRect().AnchoredPosition().x, 0);
    // The new pad still reaches the cell.
    g.CurrentNotePad()->toggleButtons[3]->SetIsOn(true);
    EXPECT_TRUE(g.FieldAt(1, 2).Notes()[3]);
    Rotate(720, 1280);
    EXPECT_EQ(g.NotePadObject()->Name(), "NotePadTop");
    EXPECT_TRUE(g.NotePadObject()->Shown());
    // Without a selection the new pad starts hidden.
    g.Hide();
    Rotate(1280, 720);
    EXPECT_FALSE(g.NotePadObject()->Shown());
}

// ---- The HUD beside the board and the pads ------------------------------------------

TEST_F(LayoutTest, HudStaysOnScreenAndClearOfTheBoardAndTheNotePad) {
    const Display screens[] = {{720, 1280}, {1280, 720}, {360, 640}, {400, 710}, {2560, 1440}, {1000, 900}, {1080, 2400}};
    for (Display screen : screens) {
        for (int size : {4, 9}) {
            for (int column : {0, size - 1}) {
                ZemraGame& g = Start(size, screen.width, screen.height);
                Select(column, size / 2);
                const std::string name = std::to_string(size) + " at " + std::to_string(screen.width) + "x" +
                                         std::to_string(screen.height) + " column " + std::to_string(column);
                const Rect board = BoardRect();
                const Rect notes = NotePadRect().ScreenRect();
                const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
                EXPECT_GT(board.width, 0.5f * std::min(w, h)) << name;
                EXPECT_GE(notes.x, 0) << name;
                EXPECT_LE(notes.XMax(), w) << name;
                EXPECT_GE(notes.y, 0) << name;
                EXPECT_LE(notes.YMax(), h) << name;
                const Engine::RectTransform* parts[] = {g.hud.infoPanel->rectTransform.Get(), g.hud.pauseButtonRect.Get(),
                                                        g.hud.errorButtonRect.Get(), g.hud.hintButtonRect.Get(),
                                                        g.hud.speakerButtonRect.Get()};
                for (const Engine::RectTransform* part : parts) {
                    const Rect rect = part->ScreenRect();
                    const std::string what = part->Owner().Name() + ", " + name;
                    EXPECT_FALSE(Overlap(rect, board)) << what;
                    EXPECT_FALSE(Overlap(rect, notes)) << what;
                    EXPECT_GE(rect.x, 0) << what;
                    EXPECT_LE(rect.XMax(), w) << what;
                    EXPECT_GE(rect.y, 0) << what;
                    EXPECT_LE(rect.YMax(), h) << what;
                    // Touch targets of at least 48 px at 720 x 1280 scale.
                    EXPECT_GE(std::min(rect.width, rect.height) / Unit(), 72) << what;
                }
                if (column == 0) SaveShot("pads-" + std::to_string(size) + "-" + std::to_string(screen.width) + "x" +
                                          std::to_string(screen.height));
            }
        }
    }
}

// Near-square portrait windows leave little room above the board: the note
// pad standing on it once reached over the clock (9x9 at 600 x 700). The
// board now shrinks instead, still clear of the pause button.
TEST_F(LayoutTest, NotePadLeavesTheClockTheNumberAndTheButtonsUncovered) {
    const Display screens[] = {{600, 700}, {768, 1024}, {1000, 1100}, {720, 1280}, {360, 640}, {800, 800}, {1536, 864}};
    for (Display screen : screens) {
        for (int size : {4, 9}) {
            ZemraGame& g = Start(size, screen.width, screen.height);
            Select(0, size / 2);
            const std::string name = std::to_string(size) + " at " + std::to_string(screen.width) + "x" +
                                     std::to_string(screen.height);
            ASSERT_TRUE(g.NotePadObject()->Shown()) << name;
            const Rect notes = NotePadRect().ScreenRect();
            const Rect board = BoardRect();
            EXPECT_FALSE(Overlap(notes, board)) << name;
            // A portrait board still spans most of the width.
            if (screen.height > screen.width) {
                EXPECT_GT(board.width, 0.6f * static_cast<float>(screen.width)) << name;
            }
            const Engine::RectTransform* parts[] = {g.hud.infoPanel->rectTransform.Get(), g.hud.pauseButtonRect.Get(),
                                                    g.hud.errorButtonRect.Get(), g.hud.hintButtonRect.Get(),
                                                    g.hud.speakerButtonRect.Get()};
            for (const Engine::RectTransform* part : parts) {
                EXPECT_FALSE(Overlap(part->ScreenRect(), notes)) << part->Owner().Name() << ", " << name;
                EXPECT_FALSE(Overlap(part->ScreenRect(), board)) << part->Owner().Name() << ", " << name;
            }
        }
    }
}

TEST_F(LayoutTest, ResumingAtExactlyTwoMinutesShowsTheTimeAtOnce) {
    GameApp::Options options;
    options.size = 4;
    options.seed = 7;
    app = GameApp::StartHeadless(options);
    PlayerData::CurrentGame.TimeSinceStart = Duration::FromSeconds(120);
    app->App().Frame();
    game = app->Game();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->hud.infoPanel->timeText->GetText(), "00:02:00");
}

}  // namespace
