#pragma once

#include <functional>
#include <span>
#include <string>

#include "core/puzzle/BoardSize.h"
#include "platform/engine/Button.h"
#include "platform/engine/CanvasGroup.h"
#include "platform/engine/Object.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/engine/Text.h"

// The pieces every panel is built from: the dimmed full-screen backdrop
// that also catches presses meant for what lies behind, the paper card, text
// labels, the two kinds of buttons and the yes/cancel dialog; and what the
// panels do alike while they run (the click, filling a text field, opening one
// sub-panel at a time, the progress and statistics of a size). Sizes in canvas
// units.
namespace PanelParts {

// Makes root a full-screen panel: stretched over its parent, a dim veil
// that takes every press (reaching over the advertising banner, BannerShade),
// and the opacity control it returns.
Engine::CanvasGroup& BuildBackdrop(Engine::Object& root);

// The rounded card look shared by the panels, the pads and the game's
// buttons: a rim image on root and a face inset by the rim width.
void AddCard(Engine::Object& root, float radius, bool catchesPointer);

// A rounded paper card centred in its parent.
Engine::Object& BuildCard(Engine::Object& parent, const std::string& name, Engine::Vec2 size);

// BuildBackdrop on root and a card "Card" of size on it; returns the card.
Engine::Object& BuildPanel(Engine::Object& root, Engine::Vec2 size);

// A text field; its RectTransform is placed by the caller.
Engine::Text& BuildLabel(Engine::Object& parent, const std::string& name, const char* font, float size,
                         Engine::Color color, Engine::Align align = Engine::Align::Center);

// Places a rect from the top edge of its parent, centred across.
void PlaceFromTop(Engine::RectTransform& rect, float top, Engine::Vec2 size);

// A panel's headline "Headline": bold, shrinking to fit down to size 30,
// placed from the top of its parent.
Engine::Text& BuildHeadline(Engine::Object& parent, float top, Engine::Vec2 box);

struct ButtonParts {
    Engine::Button* button = nullptr;
    Engine::Text* caption = nullptr;
    Engine::RectTransform* rect = nullptr;
};
// A button with a one-line caption: primary ones are filled ink blue, the
// others paper with a rim. Placed by the caller.
ButtonParts BuildButton(Engine::Object& parent, const std::string& name, Engine::Vec2 size, bool primary);

struct DialogParts {
    Engine::Text* headline = nullptr;
    Engine::Text* question = nullptr;
    ButtonParts cancel;
    ButtonParts confirm;
};
// Fills the card of a yes/cancel dialog (of the dialog card width): the
// headline, the wrapped question below it, and along the bottom the button
// "CancelButton" on the left and the primary confirmName on the right; the
// card's height follows the question (DialogFit).
DialogParts BuildDialogCard(Engine::Object& card, const std::string& confirmName);

// A button of dialog button size centred along the bottom edge of card, its
// caption the localized text of captionKey.
ButtonParts BuildBottomButton(Engine::Object& card, const std::string& name, const std::string& captionKey,
                              bool primary);
// The primary bottom button "CloseButton" of a card, its caption the
// localized "Close"; a click runs action.
ButtonParts BuildCloseButton(Engine::Object& card, std::function<void()> action);

// The base of a menu scene: a camera clearing to the background colour and
// the screen canvas (reference size of GameLayout), which it returns.
Engine::Object& BuildMenuScreen();

// The click of a panel's button (when an AudioManager exists).
void PlayClick();
// Opens one sub-panel at a time: when activePanel is empty and prefab is
// set, plays the click and makes activePanel an instance of prefab under
// parent.
void OpenSubPanel(Engine::Ref<Engine::Object>& activePanel, const Engine::Template& prefab,
                  Engine::Object* parent);
// Sets the text of field if it exists.
void SetText(const Engine::Ref<Engine::Text>& field, const std::string& text);
// "<solved>/<levels>" of the size.
std::string Progress(BoardSize size);
// The four label/value pairs of the statistics of the size:
// best time, average time, average hints and average error views, each
// label "<text(key)> <puzzle name>:", the averages 0 shown as "-".
void FillSizeStatistics(std::span<const Engine::Ref<Engine::Text>, 8> fields, BoardSize size);

}  // namespace PanelParts
