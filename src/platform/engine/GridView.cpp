/*
 * Scrolls a grid of many indices through a small pool of reused cell objects. Wheel, keys, drags
 * and the glide in OnFrame go through SetScrollOffset, which clamps the offset and calls Place
 * when it changed. Place grows the pool, gives each slot an index, moves the cells and calls the
 * filler where the index is new; before Initialize it does nothing. SetCellCount and Refresh
 * refill every shown cell. The offset runs from 0 at the top to MaxScrollOffset, in canvas units.
 */
#include "platform/engine/GridView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/Input.h"
#include "platform/engine/RectMask.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace Engine {

namespace {
constexpr float DragThreshold = 8;  // screen pixels
constexpr float WheelStep = 60;     // canvas units per wheel notch
constexpr float Friction = 4;       // the glide loses this share of its speed per second
constexpr float StopSpeed = 20;     // canvas units per second below which the glide ends
constexpr float MaxSpeed = 8000;    // canvas units per second
} // namespace

void GridView::Initialize(const Params& value) {
    params = value;
    params.columns = std::max(1, params.columns);
    if (!Owner().Get<RectTransform>()) {
        Owner().Add<RectTransform>();
    }
    if (!Owner().Get<RectMask>()) {
        Owner().Add<RectMask>();
    }
    // The content object itself stays put; Place shifts the cells by the offset instead.
    if (!content) {
        Object& c = Object::Create("Content", &Owner());
        c.Add<RectTransform>().Stretch();
        content = &c;
    }
    initialized = true;
    Place(true);
}

float GridView::ContentHeight() const {
    // Rounds up so a part-filled last row counts: 10 cells in 4 columns make 3 rows.
    int rows = (cellCount + params.columns - 1) / params.columns;
    if (rows == 0) {
        return 0;
    }
    return 2 * params.padding + rows * params.cellSize.y + (rows - 1) * params.spacing.y;
}

float GridView::ViewportHeight() const {
    auto* rt = Owner().Get<RectTransform>();
    return rt ? rt->LocalRect().height : 0;
}

float GridView::MaxScrollOffset() const { return std::max(0.0f, ContentHeight() - ViewportHeight()); }

void GridView::ScrollToIndex(int index) {
    if (index < 0 || index >= cellCount) {
        return;
    }
    float pitch = params.cellSize.y + params.spacing.y;
    int row = index / params.columns;
    float top = params.padding + row * pitch;
    float bottom = top + params.cellSize.y;
    float viewport = ViewportHeight();
    if (top >= offset && bottom <= offset + viewport) {
        return;
    }
    // The row above stays in sight as a hint of what lies before.
    float wanted = row > 0 && pitch + params.cellSize.y <= viewport ? top - pitch : top - params.padding;
    // With the default sizes and a viewport of 600, row 5 has its top at 944 and gives 760, the
    // top of row 4.
    SetScrollOffset(wanted);
}

void GridView::SetScrollOffset(float value) {
    float clamped = std::clamp(value, 0.0f, MaxScrollOffset());
    if (clamped != offset) {
        offset = clamped;
        Place(false);
    }
}

void GridView::SetCellCount(int count) {
    cellCount = std::max(0, count);
    // Fewer cells can leave the offset past the new end. It is set directly because the Place
    // below lays everything out anyway.
    offset = std::clamp(offset, 0.0f, MaxScrollOffset());
    Place(true);
}

void GridView::Refresh() { Place(true); }
std::pair<int, int> GridView::IndicesInView() const {
    if (!initialized || cellCount == 0) {
        return {-1, -1};
    }
    const float pitch = params.cellSize.y + params.spacing.y;
    const int lastRow = (cellCount - 1) / params.columns;
    // A row counts from the moment its middle enters the viewport.
    const float middle = params.padding + params.cellSize.y / 2;
    // Solves middle + row * pitch for the row, rounding inwards at both edges: at offset 0 with a
    // viewport of 600 and the default sizes, last is floor(496 / 184) = 2.
    int first = pitch > 0 ? static_cast<int>(std::ceil((offset - middle) / pitch)) : 0;
    int last = pitch > 0 ? static_cast<int>(std::floor((offset + ViewportHeight() - middle) / pitch)) : 0;
    first = std::clamp(first, 0, lastRow);
    last = std::clamp(last, first, lastRow);
    return {first * params.columns, std::min(cellCount, (last + 1) * params.columns) - 1};
}

Object* GridView::CellFor(int index) const {
    for (const Slot& s : pool) {
        if (s.index == index && s.cell) {
            return s.cell.Get();
        }
    }
    return nullptr;
}

void GridView::EnsurePool() {
    auto* rt = Owner().Get<RectTransform>();
    float viewport = rt ? rt->LocalRect().height : 0;
    float pitch = params.cellSize.y + params.spacing.y;
    // One row more than fits, for rows cut at both edges: 600 / 184 rounds up to 4, plus 1 makes 5
    // rows, or 20 cells in 4 columns. The pool only grows; Place hides the surplus.
    int rows = pitch > 0 ? static_cast<int>(std::ceil(viewport / pitch)) + 1 : 1;
    std::size_t wanted = static_cast<std::size_t>(std::min(rows * params.columns, cellCount));
    while (pool.size() < wanted && params.cell && content) {
        Object& cell = params.cell.Instantiate(content.Get(), true);
        if (!cell.Get<RectTransform>()) {
            cell.Add<RectTransform>();
        }
        pool.push_back({&cell, -1});
    }
}

void GridView::Place(bool refillAll) {
    if (!initialized) {
        return;
    }
    EnsurePool();
    float pitchY = params.cellSize.y + params.spacing.y;
    float pitchX = params.cellSize.x + params.spacing.x;
    float gridWidth = params.columns * params.cellSize.x + (params.columns - 1) * params.spacing.x;
    int firstRow = pitchY > 0 ? std::max(0, static_cast<int>(std::floor((offset - params.padding) / pitchY))) : 0;
    int first = firstRow * params.columns;
    // Each index keeps its slot (index mod pool size) so scrolling refills
    // only the cells that change.
    for (std::size_t s = 0; s < pool.size(); ++s) {
        int n = static_cast<int>(pool.size());
        int slot = static_cast<int>(s);
        // Adding n keeps the remainder of a negative slot - first from being negative. With 20
        // slots, scrolling from first 0 to 4 moves slots 0 to 3 on to indices 20 to 23 and leaves
        // the others alone.
        int index = first + ((slot - first) % n + n) % n;
        Object* cell = pool[s].cell.Get();
        if (!cell) {
            continue;
        }
        bool visible = index < cellCount;
        cell->SetShown(visible);
        if (!visible) {
            // Forgets the index so the cell is filled anew when it next shows.
            pool[s].index = -1;
            continue;
        }
        int row = index / params.columns;
        int column = index % params.columns;
        auto* rt = cell->Get<RectTransform>();
        rt->SetAnchors({0.5f, 1}, {0.5f, 1});
        rt->SetPivot({0.5f, 0.5f});
        rt->SetSizeDelta(params.cellSize);
        // Measured from the viewport's top centre with y up, so lower rows are more negative and a
        // growing offset lifts the cells.
        rt->SetAnchoredPosition({-gridWidth / 2 + params.cellSize.x / 2 + column * pitchX,
                                 -(params.padding + params.cellSize.y / 2 + row * pitchY) + offset});
        if (refillAll || pool[s].index != index) {
            // Recorded even without a filler, so a filler set later needs Refresh to reach cells
            // already placed.
            pool[s].index = index;
            if (filler) {
                filler(*cell, index);
            }
        }
    }
    if (onPlaced) {
        onPlaced();
    }
}

void GridView::Drag(Vec2 p, float unitsPerPixel) {
    float dy = p.y - pressAt.y;
    if (!dragging && std::fabs(dy) > DragThreshold) {
        dragging = true;
        lastDragOffset = offset;
        if (World* world = World::Current()) {
            world->CancelPress();
        }
    }
    if (dragging) {
        // Measured from the press rather than summed frame by frame, so clamping at an end adds no
        // drift. Dragging up raises the offset.
        SetScrollOffset(pressOffset + dy * unitsPerPixel);
        double dt = Time::DeltaSeconds();
        if (dt > 0) {
            // Smoothed over a few frames so one jittery frame does not decide the flick.
            float now = static_cast<float>((offset - lastDragOffset) / dt);
            // A pointer at rest halves the speed each frame, so a drag held still before release
            // hardly glides.
            velocity = std::clamp(0.5f * velocity + 0.5f * now, -MaxSpeed, MaxSpeed);
        }
        lastDragOffset = offset;
    }
}

void GridView::OnFrame() {
    if (!initialized) {
        return;
    }
    auto* rt = Owner().Get<RectTransform>();
    Rect view = rt->ScreenRect();
    float unitsPerPixel = view.height > 0 ? rt->LocalRect().height / view.height : 1;
    Vec2 p = Input::PointerPosition();
    if (Input::Scroll() != 0 && view.Contains(p)) {
        velocity = 0;
        SetScrollOffset(offset - Input::Scroll() * WheelStep);
    }
    float row = params.cellSize.y + params.spacing.y;
    // Keeps a row of overlap between pages, but moves at least one row: a viewport of 600 with
    // rows of 184 steps 416.
    float page = std::max(row, ViewportHeight() - row);
    const std::pair<Key, float> keys[] = {
        {Key::Up, -row}, {Key::Down, row}, {Key::PageUp, -page}, {Key::PageDown, page}};
    for (const auto& [key, step] : keys) {
        if (Input::KeyPressed(key)) {
            velocity = 0;
            SetScrollOffset(offset + step);
        }
    }
    if (Input::PointerPressed()) {
        pressInside = view.Contains(p);
        dragging = false;
        pressAt = p;
        pressOffset = offset;
        if (pressInside) {
            velocity = 0;
        }
    }
    if (pressInside && Input::PointerHeld()) {
        Drag(p, unitsPerPixel);
        return;
    }
    if (!Input::PointerHeld()) {
        bool released = dragging;
        pressInside = false;
        dragging = false;
        if (released) {
            // The glide starts on the next frame: the release frame ends where the pointer let go.
            RequestFrames();
            return;
        }
    }
    if (velocity != 0) {
        float dt = static_cast<float>(Time::DeltaSeconds());
        float before = offset;
        SetScrollOffset(offset + velocity * dt);
        // At 0.1 seconds a frame, 1000 falls to 600; the max keeps a frame longer than 0.25
        // seconds from reversing the glide.
        velocity *= std::max(0.0f, 1 - Friction * dt);
        // An offset that did not move means the glide has reached an end.
        if (std::fabs(velocity) < StopSpeed || offset == before) {
            velocity = 0;
        }
    }
    // A glide goes on without input.
    if (velocity != 0) {
        RequestFrames();
    }
}

} // namespace Engine
