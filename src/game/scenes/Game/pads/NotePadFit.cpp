#include "game/scenes/Game/pads/NotePadFit.h"

#include "platform/engine/Object.h"

void NotePadFit::Fit() {
    if (!pad || columns < 1) return;
    int shown = 0;
    for (const auto& toggle : toggles) {
        if (toggle && toggle->Owner().Shown()) ++shown;
    }
    const int rows = static_cast<int>(toggles.size() + static_cast<std::size_t>(columns) - 1) / columns;
    const int needed = shown == 0 ? rows : (shown + columns - 1) / columns;
    const int remove = rows - needed;
    if (remove == removed) return;
    // Undo the last fit, then take out the rows now empty. The pad keeps its
    // anchored position and its top edge: the pivot moves up the shorter
    // rectangle by as much as its height shrinks under the top.
    const float change = static_cast<float>(remove - removed) * rowPitch;
    Engine::Vec2 size = pad->SizeDelta();
    const Engine::Vec2 pivot = pad->Pivot();
    const float top = (1 - pivot.y) * size.y;
    size.y -= change;
    pad->SetSizeDelta(size);
    if (size.y > 0) pad->SetPivot({pivot.x, 1 - top / size.y});
    for (const auto& rect : below) {
        if (!rect) continue;
        Engine::Vec2 position = rect->AnchoredPosition();
        position.y += change;
        rect->SetAnchoredPosition(position);
    }
    removed = remove;
}
