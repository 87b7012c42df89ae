#include <algorithm>
#include <string>

#include "game/GameLayout.h"
#include "game/panels/parts/PanelParts.h"
#include "game/scenes/Game/pads/KeyPad.h"
#include "game/scenes/Game/pads/PadTemplates.h"
#include "game/scenes/Game/pads/UIElementSelected.h"
#include "platform/engine/RectTransform.h"

namespace {

// Up to size 6 the keys fill two rows, from 7 on three columns; the erase
// key takes the slot after the last number and the rest of its row.
int ColumnsFor(int size) { return size <= 6 ? (size + 2) / 2 : 3; }

}  // namespace

Engine::Template PadTemplates::KeyPadTemplate(int size) {
    const int count = std::clamp(size, 1, 9);
    return Engine::Template("KeyPad" + std::to_string(count), [count](Engine::Object& root) {
        using namespace GameLayout;
        const int columns = ColumnsFor(count);
        const int rows = count / columns + 1;  // the erase key's row included
        const float pitch = KeySize + KeyGap;
        const float width = 2 * KeyPadPadding + static_cast<float>(columns) * pitch - KeyGap;
        const float height = 2 * KeyPadPadding + static_cast<float>(rows) * pitch - KeyGap;
        root.Add<Engine::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {width, height});
        PanelParts::AddCard(root, KeyPadRadius, true);
        root.Add<UIElementSelected>();
        auto& pad = root.Add<KeyPad>();

        auto slot = [&](Engine::Object& key, int index, int span) {
            const float x = KeyPadPadding + static_cast<float>(index % columns) * pitch;
            const float y = KeyPadPadding + static_cast<float>(index / columns) * pitch;
            PlaceFromTopLeft(key, x, y, static_cast<float>(span) * pitch - KeyGap, KeySize);
            key.Add<UIElementSelected>();
        };
        for (int k = 0; k < count; ++k) {
            Engine::Button& key = BuildKey(root, "Key " + std::to_string(k + 1), std::to_string(k + 1), KeyTextSize);
            slot(key.Owner(), k, 1);
            pad.numberButtons.emplace_back(key);
        }
        Engine::Button& erase = BuildKey(root, "EraseButton", "\u232B", EraseGlyphSize);
        slot(erase.Owner(), count, columns - count % columns);
        pad.eraseButton = erase;

        // On the top-right corner, half outside; the game moves it to the
        // top-left corner when the pad is pushed against the right edge.
        Engine::Button& close = BuildCloseButton(root, CloseButtonSize);
        close.Owner().Get<Engine::RectTransform>()->SetAnchoredPosition({width * 1.05f / 2, height / 2});
        close.Owner().Add<UIElementSelected>();
        pad.closeButton = close;
    });
}
