/*
 * Makes the template of a number pad: the card, one key per number, the erase key and the close
 * button, each with the marker that KeyPad polls for a held pointer. The card starts with zero
 * size. SetShape must come last, because it counts the number buttons to size the card and places
 * only the buttons already assigned.
 */
#include <algorithm>
#include <string>

#include "game/GameLayout.h"
#include "game/panels/parts/PanelParts.h"
#include "game/scenes/Game/pads/KeyPad.h"
#include "game/scenes/Game/pads/PadTemplates.h"
#include "game/scenes/Game/pads/UIElementSelected.h"
#include "platform/engine/RectTransform.h"

Engine::Template PadTemplates::KeyPadTemplate(int size) {
    // The template's name uses the clamped count too: size 12 gives "KeyPad9", size 0 "KeyPad1".
    const int count = std::clamp(size, 1, 9);
    return Engine::Template("KeyPad" + std::to_string(count), [count](Engine::Object& root) {
        using namespace GameLayout;
        root.Add<Engine::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {0, 0});
        PanelParts::AddCard(root, KeyPadRadius, true);
        root.Add<UIElementSelected>();
        auto& pad = root.Add<KeyPad>();

        for (int k = 0; k < count; ++k) {
            Engine::Button& key = BuildKey(root, "Key " + std::to_string(k + 1), std::to_string(k + 1), KeyTextSize);
            key.Owner().Add<UIElementSelected>();
            pad.numberButtons.emplace_back(key);
        }
        Engine::Button& erase = BuildKey(root, "EraseButton", "\u232B", EraseGlyphSize);
        erase.Owner().Add<UIElementSelected>();
        pad.eraseButton = erase;

        // The game moves it to the top-left corner when the pad is pushed
        // against the right edge.
        Engine::Button& close = BuildCloseButton(root, CloseButtonSize);
        close.Owner().Add<UIElementSelected>();
        pad.closeButton = close;
        pad.SetShape(KeyPad::Shape::Grid);
    });
}
