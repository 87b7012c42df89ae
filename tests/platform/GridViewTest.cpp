#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/engine/Button.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/GridView.h"
#include "platform/engine/Image.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Text.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

using namespace Engine;

namespace {

// 720 x 1280 screen; a 600 x 500 viewport at the centre (y 390..890);
// cells 100 x 100, spacing 20, padding 20, 5 columns: rows every 120 units.
class GridViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Input::Reset();
        Screen::SetSize(720, 1280);
        Object& canvas = Object::Create("Canvas");
        canvas.Add<Canvas>();
        Object& viewport = Object::Create("Grid", &canvas);
        viewport.Add<RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {600, 500});
        grid = &viewport.Add<GridView>();
        GridView::Params params;
        params.cell = Template("Cell", [this](Object& root) {
            root.Add<Image>();
            root.Add<Button>().ClickActions().Add([this, &root] { clicked = root.Get<Text>()->GetText(); });
            root.Add<Text>();
        });
        params.cellSize = {100, 100};
        params.spacing = {20, 20};
        params.columns = 5;
        params.padding = 20;
        grid->SetFiller([this](Object& cell, int index) {
            cell.Get<Text>()->SetText(std::to_string(index + 1));
            ++fills;
        });
        grid->Initialize(params);
    }
    void TearDown() override {
        Screen::Reset();
        Input::Reset();
    }
    void Frame() { world.Step(1.0 / 60); }

    World world;
    GridView* grid = nullptr;
    std::string clicked;
    int fills = 0;
};

TEST_F(GridViewTest, BuildsOnlyVisibleCellsAndRefillsThemWhileScrolling) {
    grid->SetCellCount(100);
    EXPECT_EQ(grid->PoolSize(), 30u) << "five rows fit, plus one row in reserve";
    EXPECT_FLOAT_EQ(grid->ContentHeight(), 40 + 20 * 100 + 19 * 20);
    ASSERT_NE(grid->CellFor(0), nullptr);
    EXPECT_EQ(grid->CellFor(0)->Get<Text>()->GetText(), "1");
    EXPECT_EQ(grid->CellFor(40), nullptr);
    // First cell: top-left of the grid, 20 units in from the viewport's top.
    auto corners = grid->CellFor(0)->Get<RectTransform>()->Corners();
    EXPECT_EQ(corners[1], (Vec2{60 + 10, 890 - 20}));

    fills = 0;
    grid->SetScrollOffset(240);  // two rows down
    EXPECT_EQ(fills, 5) << "only row 6 is new; rows 1 to 5 keep their cells";
    ASSERT_NE(grid->CellFor(30), nullptr);
    EXPECT_EQ(grid->CellFor(30)->Get<Text>()->GetText(), "31");
    EXPECT_EQ(grid->CellFor(0), nullptr);
    EXPECT_EQ(grid->CellFor(10)->Get<RectTransform>()->Corners()[1].y, 870);

    grid->SetScrollOffset(1e9);
    EXPECT_FLOAT_EQ(grid->ScrollOffset(), grid->MaxScrollOffset());
    EXPECT_NE(grid->CellFor(99), nullptr);
    grid->SetCellCount(3);
    EXPECT_FLOAT_EQ(grid->ScrollOffset(), 0);
    EXPECT_NE(grid->CellFor(2), nullptr);
    EXPECT_EQ(grid->CellFor(3), nullptr);
}

TEST_F(GridViewTest, TapClicksACellButADragScrollsInstead) {
    grid->SetCellCount(100);
    Frame();
    // Centre of cell 0: x 60 + 10 + 50, y 890 - 20 - 50.
    Input::InjectClick({120, 820});
    Frame();
    EXPECT_EQ(clicked, "1");

    clicked.clear();
    Input::InjectPointerDown({120, 820});
    Frame();
    Input::InjectPointerMove({120, 880});
    Frame();
    Input::InjectPointerUp({120, 880});
    Frame();
    EXPECT_EQ(clicked, "") << "a drag is no click";
    EXPECT_FLOAT_EQ(grid->ScrollOffset(), 60);

    // Cells scrolled out above the viewport are clipped: no click there.
    Input::InjectClick({120, 895});
    Frame();
    EXPECT_EQ(clicked, "");
}

} // namespace

namespace {

// Keys, the glide after a flick and scrolling to an index, on the fixture's
// 100-cell grid (rows every 120 units, 500-unit viewport).
TEST_F(GridViewTest, ArrowAndPageKeysScrollByARowAndByAPage) {
    grid->SetCellCount(100);
    Frame();
    struct Case {
        Key key;
        float offset;  // after the key, from the one before
    } cases[] = {
        {Key::Down, 120}, {Key::Down, 240}, {Key::PageDown, 620}, {Key::Up, 500}, {Key::PageUp, 120},
        {Key::PageUp, 0}, {Key::Up, 0},
    };
    for (const Case& c : cases) {
        Input::InjectKey(c.key, true);
        Frame();
        Input::InjectKey(c.key, false);
        Frame();
        EXPECT_FLOAT_EQ(grid->ScrollOffset(), c.offset) << static_cast<int>(c.key);
    }
    // Only the row coming into view is refilled by one row's step.
    for (int step = 0; step < 2; ++step) {
        fills = 0;
        Input::InjectKey(Key::Down, true);
        Frame();
        Input::InjectKey(Key::Down, false);
        Frame();
    }
    EXPECT_EQ(fills, 5);
}

TEST_F(GridViewTest, AFlickGlidesOnAndSlowsDownButAHeldStopDoesNot) {
    grid->SetCellCount(100);
    Frame();
    Input::InjectPointerDown({300, 500});
    Frame();
    for (int i = 1; i <= 5; ++i) {
        Input::InjectPointerMove({300, 500.0f + 30 * static_cast<float>(i)});
        Frame();
    }
    Input::InjectPointerUp({300, 650});
    Frame();
    const float released = grid->ScrollOffset();
    EXPECT_GT(grid->Velocity(), 0);
    Frame();
    const float step1 = grid->ScrollOffset() - released;
    EXPECT_GT(step1, 0) << "the view glides on after the flick";
    for (int i = 0; i < 10; ++i) Frame();
    const float before = grid->ScrollOffset();
    Frame();
    EXPECT_LT(grid->ScrollOffset() - before, step1) << "and slows down";
    for (int i = 0; i < 600; ++i) Frame();
    EXPECT_FLOAT_EQ(grid->Velocity(), 0) << "and stops";
    const float rest = grid->ScrollOffset();

    // A drag held still before letting go does not glide.
    Input::InjectPointerDown({300, 500});
    Frame();
    Input::InjectPointerMove({300, 600});
    Frame();
    for (int i = 0; i < 20; ++i) Frame();
    Input::InjectPointerUp({300, 600});
    Frame();
    const float let = grid->ScrollOffset();
    Frame();
    Frame();
    EXPECT_NEAR(grid->ScrollOffset(), let, 1.0f);
    EXPECT_GT(let, rest);

    // A press stops a glide where it is.
    Input::InjectPointerDown({300, 540});
    Frame();
    for (int i = 1; i <= 3; ++i) {
        Input::InjectPointerMove({300, 540.0f - 40 * static_cast<float>(i)});
        Frame();
    }
    Input::InjectPointerUp({300, 420});
    Frame();
    EXPECT_LT(grid->Velocity(), 0);
    Input::InjectPointerDown({300, 420});
    Frame();
    EXPECT_FLOAT_EQ(grid->Velocity(), 0);
    Input::InjectPointerUp({300, 420});
    Frame();
}

TEST_F(GridViewTest, ScrollToIndexBringsItsRowIntoView) {
    grid->SetCellCount(100);
    struct Case {
        int index;
        float offset;
    } cases[] = {
        {0, 0},        // in view: no change
        {42, 860},     // row 8: its row above (row 7 at 20 + 7 * 120) on top
        {44, 860},     // same row, in view now
        {99, 1920},    // the last row, clamped to the end
        {3, 0},        // row 0 scrolls back to the top
        {-1, 0},       // out of range: no change
        {100, 0},
    };
    for (const Case& c : cases) {
        grid->ScrollToIndex(c.index);
        EXPECT_FLOAT_EQ(grid->ScrollOffset(), c.offset) << c.index;
        if (c.index >= 0 && c.index < 100) {
            EXPECT_NE(grid->CellFor(c.index), nullptr) << c.index;
        }
    }
}

TEST_F(GridViewTest, IndicesInViewAreTheRowsHalfShownOrMore) {
    EXPECT_EQ(grid->IndicesInView(), (std::pair{-1, -1})) << "no cells";
    // Told after each placement, with the range of the new offset.
    std::pair<int, int> told{-2, -2};
    grid->SetOnPlaced([&] { told = grid->IndicesInView(); });
    struct Case {
        int count;
        float offset;
        float viewport;
        std::pair<int, int> range;
    } cases[] = {
        // Row r has its middle at 70 + 120 r.
        {100, 0, 500, {0, 19}},      // rows 0-3; row 4's middle (550) below the view
        {100, 60, 500, {0, 24}},     // row 4's middle now in
        {100, 71, 500, {5, 24}},     // row 0's middle gone above
        {100, 1920, 500, {80, 99}},  // the end
        {98, 1920, 500, {80, 97}},   // a short last row ends the range
        {3, 0, 500, {0, 2}},         // fewer cells than a row
        {100, 0, 40, {0, 4}},        // no middle in a slit of a view: its top row
        {0, 0, 500, {-1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " cells at " + std::to_string(c.offset));
        grid->Owner().Get<RectTransform>()->SetSizeDelta({600, c.viewport});
        grid->SetCellCount(c.count);
        grid->SetScrollOffset(c.offset);
        EXPECT_EQ(grid->IndicesInView(), c.range);
        EXPECT_EQ(told, c.range);
    }
}

} // namespace
