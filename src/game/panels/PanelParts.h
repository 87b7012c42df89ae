#pragma once

#include <string>

#include "platform/engine/Button.h"
#include "platform/engine/CanvasGroup.h"
#include "platform/engine/Object.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Text.h"

// The pieces every panel is built from: the dimmed full-screen backdrop
// that also catches presses meant for what lies behind, the paper card, text
// labels and the two kinds of buttons. Sizes in canvas units.
namespace PanelParts {

// Makes root a full-screen panel: stretched over its parent, a dim veil
// that takes every press, and the opacity control it returns.
Engine::CanvasGroup& BuildBackdrop(Engine::Object& root);

// A rounded paper card centred in its parent.
Engine::Object& BuildCard(Engine::Object& parent, const std::string& name, Engine::Vec2 size);

// A text field; its RectTransform is placed by the caller.
Engine::Text& BuildLabel(Engine::Object& parent, const std::string& name, const char* font, float size,
                         Engine::Color color, Engine::Align align = Engine::Align::Center);

// Places a rect from the top edge of its parent, centred across.
void PlaceFromTop(Engine::RectTransform& rect, float top, Engine::Vec2 size);

struct ButtonParts {
    Engine::Button* button = nullptr;
    Engine::Text* caption = nullptr;
    Engine::RectTransform* rect = nullptr;
};
// A button with a one-line caption: primary ones are filled ink blue, the
// others paper with a rim. Placed by the caller.
ButtonParts BuildButton(Engine::Object& parent, const std::string& name, Engine::Vec2 size, bool primary);

// The base of a menu scene: a camera clearing to the background colour and
// the screen canvas (reference size of GameLayout), which it returns.
Engine::Object& BuildMenuScreen();

}  // namespace PanelParts
