#pragma once

#include <functional>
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
// few pixels is no click on the cell it began on.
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
    // A new number of cells: lays the grid out again and refills every
    // visible cell.
    void SetCellCount(int count);
    int CellCount() const { return cellCount; }
    // Refills every visible cell for its index.
    void Refresh();

    float ScrollOffset() const { return offset; }
    void SetScrollOffset(float value);
    float MaxScrollOffset() const;
    float ContentHeight() const;
    // Index -> the cell object showing it now, or nullptr.
    Object* CellFor(int index) const;
    std::size_t PoolSize() const { return pool.size(); }

protected:
    void OnFrame() override;

private:
    void EnsurePool();
    void Place(bool refillAll);

    Params params;
    Filler filler;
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
};

} // namespace Engine
