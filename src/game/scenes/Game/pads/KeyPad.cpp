/*
 * Lays out a number pad's card and keys, measures the space they take and tells whether the
 * pointer is held on them. SetShape derives the card's size from the number of keys and fills
 * slots from left to right, row by row. Footprint reads sizes and positions back from the
 * rectangles, so it follows the last SetShape and a later move of the close button.
 */
#include "game/scenes/Game/pads/KeyPad.h"

#include <algorithm>

#include "game/GameLayout.h"
#include "game/scenes/Game/pads/PadTemplates.h"
#include "platform/engine/Object.h"
#include "platform/engine/RectTransform.h"

namespace {

void Collect(Engine::Object* object, std::vector<Engine::Ref<UIElementSelected>>& into) {
    if (!object) return;
    if (UIElementSelected* selected = object->Get<UIElementSelected>()) into.emplace_back(selected);
}

// Up to size 6 the grid's keys fill two rows, from 7 on three columns.
int GridColumns(int count) { return count <= 6 ? (count + 2) / 2 : 3; }

Engine::RectTransform* RectOf(const Engine::Ref<Engine::Button>& button) {
    return button ? button->Owner().Get<Engine::RectTransform>() : nullptr;
}

}  // namespace

// The marker list is filled only here, so the buttons must be assigned before this runs. Unset
// buttons and objects without a marker are left out.
void KeyPad::OnCreate() {
    uiElementsSelected.clear();
    for (const auto& button : numberButtons) Collect(button ? &button->Owner() : nullptr, uiElementsSelected);
    Collect(&Owner(), uiElementsSelected);
    Collect(eraseButton ? &eraseButton->Owner() : nullptr, uiElementsSelected);
    Collect(closeButton ? &closeButton->Owner() : nullptr, uiElementsSelected);
}

void KeyPad::SetShape(Shape value) {
    using namespace GameLayout;
    shape = value;
    const int count = static_cast<int>(numberButtons.size());
    const bool row = value == Shape::Row;
    // A row holds every number, the erase key and the close button.
    const int columns = row ? count + 2 : GridColumns(count);
    // Nine numbers in 3 columns give 9 / 3 + 1 = 4 rows, the last one for the erase key alone.
    // Five numbers give 5 / 3 + 1 = 2 rows, the erase key sharing the second.
    const int rows = row ? 1 : count / columns + 1;  // the erase key's row included
    const float pitch = KeySize + KeyGap;
    // Each pitch includes a gap, but the last key has none after it, so one gap is taken off.
    const float width = 2 * KeyPadPadding + static_cast<float>(columns) * pitch - KeyGap;
    const float height = 2 * KeyPadPadding + static_cast<float>(rows) * pitch - KeyGap;
    if (Engine::RectTransform* card = Owner().Get<Engine::RectTransform>()) card->SetSizeDelta({width, height});

    auto slot = [&](Engine::RectTransform* key, int index, int span) {
        if (!key) return;
        const float x = KeyPadPadding + static_cast<float>(index % columns) * pitch;
        const float y = KeyPadPadding + static_cast<float>(index / columns) * pitch;
        PadTemplates::PlaceFromTopLeft(key->Owner(), x, y, static_cast<float>(span) * pitch - KeyGap, KeySize);
    };
    for (int k = 0; k < count; ++k) slot(RectOf(numberButtons[static_cast<std::size_t>(k)]), k, 1);
    // In a grid the erase key fills its row: with 4 numbers in 3 columns it starts at column 1 and
    // spans 3 - 4 % 3 = 2 slots.
    slot(RectOf(eraseButton), count, row ? 1 : columns - count % columns);
    // Positions here count from the card's centre. In a grid the button's centre lies slightly
    // past the right edge: on a card 200 wide it is at x = 105, the edge at 100.
    if (Engine::RectTransform* close = RectOf(closeButton)) {
        // The round button keeps its size, centred in its slot of a row.
        const Engine::Vec2 centre = row ? Engine::Vec2{width / 2 - KeyPadPadding - KeySize / 2, 0}
                                        : Engine::Vec2{width * 1.05f / 2, height / 2};
        close->SetAnchoredPosition(centre);
    }
}

Engine::Rect KeyPad::Footprint() const {
    const Engine::RectTransform* card = Owner().Get<Engine::RectTransform>();
    if (!card) return {};
    const Engine::Vec2 size = card->SizeDelta();
    // Starts from the card alone and grows to take in the close button. A 200 x 200 card with a
    // 40-unit button at (105, 100) gives right 125 and top 120, so the result is 225 wide and 220
    // high.
    float left = -size.x / 2, bottom = -size.y / 2, right = size.x / 2, top = size.y / 2;
    if (const Engine::RectTransform* close = closeButton ? closeButton->Owner().Get<Engine::RectTransform>() : nullptr) {
        const Engine::Vec2 at = close->AnchoredPosition();
        const Engine::Vec2 half = close->SizeDelta() * 0.5f;
        left = std::min(left, at.x - half.x);
        right = std::max(right, at.x + half.x);
        bottom = std::min(bottom, at.y - half.y);
        top = std::max(top, at.y + half.y);
    }
    return {left, bottom, right - left, top - bottom};
}

bool KeyPad::IsSelected() const {
    for (const auto& element : uiElementsSelected) {
        if (element && element->IsSelected()) return true;
    }
    return false;
}
