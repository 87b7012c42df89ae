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
