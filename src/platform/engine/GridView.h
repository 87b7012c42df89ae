#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

namespace Engine {

// A vertically scrolling grid of cells built from one template. Only the
// cells that can be visible at once exist; while scrolling they are reused
// and filled again for the index they now show. Put it on an object with a
// RectTransform (the viewport, clipped by a RectMask added at Initialize).
// Dragging inside the viewport or the wheel scrolls; a drag longer than a
// few pixels is no click on the cell it began on, and a drag let go while
// moving glides on, slowing down. The Up/Down arrow keys scroll by one row
// of cells, Page Up/Page Down by a viewport's height.
class GridView : public Component {
public:
    struct Params {
        Template cell;
        Vec2 cellSize{160, 160};
        Vec2 spacing{24, 24};
        int columns = 4;
        float padding = 24;  // around the grid, canvas units
    };
    using Filler = std::function<void(Object& cell, int index)>;

    void Initialize(const Params& params);
    bool Initialized() const { return initialized; }
    void SetFiller(Filler value) { filler = std::move(value); }
    // Called after every placement of the cells (a scroll, a new count, a
    // refill), once the cells are where they now show.
    void SetOnPlaced(std::function<void()> value) { onPlaced = std::move(value); }
    // A new number of cells: lays the grid out again and refills every
    // visible cell.
    void SetCellCount(int count);
    int CellCount() const { return cellCount; }
    // Refills every visible cell for its index.
    void Refresh();

    float ScrollOffset() const { return offset; }
    void SetScrollOffset(float value);
    float MaxScrollOffset() const;
    // Scrolls so that the row of index is in view, with the row just above
    // it showing too when there is room (no change when it is in view).
    void ScrollToIndex(int index);
    // Canvas units per second the view glides on with after a flick.
    float Velocity() const { return velocity; }
    float ContentHeight() const;
    // The first and last index of the rows that show at least half their
    // height in the viewport (the row at the viewport's top when none
    // does); {-1, -1} without cells or before Initialize.
    std::pair<int, int> IndicesInView() const;
    // Index -> the cell object showing it now, or nullptr.
    Object* CellFor(int index) const;
    std::size_t PoolSize() const { return pool.size(); }

protected:
    void OnFrame() override;

private:
    void EnsurePool();
    void Place(bool refillAll);
    void Drag(Vec2 pointer, float unitsPerPixel);
    float ViewportHeight() const;

    Params params;
    Filler filler;
    std::function<void()> onPlaced;
    bool initialized = false;
    int cellCount = 0;
    float offset = 0;
    Ref<Object> content;
    struct Slot {
        Ref<Object> cell;
        int index = -1;
    };
    std::vector<Slot> pool;
    bool dragging = false;
    bool pressInside = false;
    Vec2 pressAt;
    float pressOffset = 0;
    float velocity = 0;
    float lastDragOffset = 0;
};

} // namespace Engine
