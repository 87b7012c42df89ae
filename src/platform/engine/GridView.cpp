#include "platform/engine/GridView.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Input.h"
#include "platform/engine/RectMask.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/World.h"

namespace Engine {

namespace {
constexpr float DragThreshold = 8;  // screen pixels
constexpr float WheelStep = 60;     // canvas units per wheel notch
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
    if (!content) {
        Object& c = Object::Create("Content", &Owner());
        c.Add<RectTransform>().Stretch();
        content = &c;
    }
    initialized = true;
    Place(true);
}

float GridView::ContentHeight() const {
    int rows = (cellCount + params.columns - 1) / params.columns;
    if (rows == 0) {
        return 0;
    }
    return 2 * params.padding + rows * params.cellSize.y + (rows - 1) * params.spacing.y;
}

float GridView::MaxScrollOffset() const {
    auto* rt = Owner().Get<RectTransform>();
    float viewport = rt ? rt->LocalRect().height : 0;
    return std::max(0.0f, ContentHeight() - viewport);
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
    offset = std::clamp(offset, 0.0f, MaxScrollOffset());
    Place(true);
}

void GridView::Refresh() { Place(true); }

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
        int index = first + ((slot - first) % n + n) % n;
        Object* cell = pool[s].cell.Get();
        if (!cell) {
            continue;
        }
        bool visible = index < cellCount;
        cell->SetShown(visible);
        if (!visible) {
            pool[s].index = -1;
            continue;
        }
        int row = index / params.columns;
        int column = index % params.columns;
        auto* rt = cell->Get<RectTransform>();
        rt->SetAnchors({0.5f, 1}, {0.5f, 1});
        rt->SetPivot({0.5f, 0.5f});
        rt->SetSizeDelta(params.cellSize);
        rt->SetAnchoredPosition({-gridWidth / 2 + params.cellSize.x / 2 + column * pitchX,
                                 -(params.padding + params.cellSize.y / 2 + row * pitchY) + offset});
        if (refillAll || pool[s].index != index) {
            pool[s].index = index;
            if (filler) {
                filler(*cell, index);
            }
        }
    }
}

void GridView::OnFrame() {
    if (!initialized) {
        return;
    }
    auto* rt = Owner().Get<RectTransform>();
    Rect view = rt->ScreenRect();
    Vec2 p = Input::PointerPosition();
    if (Input::Scroll() != 0 && view.Contains(p)) {
        SetScrollOffset(offset - Input::Scroll() * WheelStep);
    }
    if (Input::PointerPressed()) {
        pressInside = view.Contains(p);
        dragging = false;
        pressAt = p;
        pressOffset = offset;
    }
    if (pressInside && Input::PointerHeld()) {
        float dy = p.y - pressAt.y;
        if (!dragging && std::fabs(dy) > DragThreshold) {
            dragging = true;
            if (World* world = World::Current()) {
                world->CancelPress();
            }
        }
        if (dragging) {
            float unitsPerPixel = view.height > 0 ? rt->LocalRect().height / view.height : 1;
            SetScrollOffset(pressOffset + dy * unitsPerPixel);
        }
    }
    if (!Input::PointerHeld()) {
        pressInside = false;
        dragging = false;
    }
}

} // namespace Engine
