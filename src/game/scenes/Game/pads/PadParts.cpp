/*
 * Builds the controls the pads are made of: keys, note toggles and the round close button, each a
 * new child of the given parent. Keys and toggles are returned with a rectangle that has not been
 * placed; the caller does that with PlaceFromTopLeft. The close button comes with its size and
 * stands at the parent's centre until it is moved.
 */
#include "game/GameLayout.h"
#include "game/panels/parts/PanelParts.h"
#include "game/scenes/Game/pads/PadTemplates.h"
#include "game/scenes/Game/pads/PressedLook.h"
#include "platform/engine/Image.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Text.h"

namespace Palette = GameLayout::Palette;

namespace {

Engine::Text& AddLabel(Engine::Object& parent, const std::string& name, const std::string& label, float size,
                       Engine::Color color) {
    Engine::Object& object = Engine::Object::Create(name, &parent);
    object.Add<Engine::RectTransform>().Stretch();
    auto& text = object.Add<Engine::Text>();
    text.SetText(label);
    text.SetFont(GameLayout::PanelBoldFont);
    text.SetFontSize(size);
    text.SetColor(color);
    // The label covers the whole control, so it must let the pointer through to the face below it.
    text.SetRaycastTarget(false);
    return text;
}

}  // namespace

// Anchor and pivot are both the top-left corner, and y is negated because the canvas grows upward:
// (10, 20) puts the object's corner 10 right of and 20 below the parent's. An object without a
// rectangle gets one.
void PadTemplates::PlaceFromTopLeft(Engine::Object& object, float x, float y, float width, float height) {
    Engine::RectTransform* rect = object.Get<Engine::RectTransform>();
    if (!rect) rect = &object.Add<Engine::RectTransform>();
    rect->Place({0, 1}, {x, -y}, {width, height}, {0, 1});
}

Engine::Button& PadTemplates::BuildKey(Engine::Object& parent, const std::string& name, const std::string& label,
                                       float textSize) {
    Engine::Object& key = Engine::Object::Create(name, &parent);
    key.Add<Engine::RectTransform>();
    // One face on the key's own object, so the pressed tint darkens all of it.
    auto& face = key.Add<Engine::Image>();
    face.SetColor(Palette::SecondaryButton);
    face.SetCornerRadius(GameLayout::KeyRadius);
    AddLabel(key, "Label", label, textSize, Palette::NumberText);
    return key.Add<Engine::Button>();
}

Engine::Toggle& PadTemplates::BuildNoteToggle(Engine::Object& parent, const std::string& name, const std::string& label,
                                              float textSize) {
    Engine::Object& root = Engine::Object::Create(name, &parent);
    root.Add<Engine::RectTransform>();
    // Off: paper with a rim and a slate number.
    PanelParts::AddCard(root, GameLayout::NoteToggleRadius, true);
    AddLabel(root, "Label", label, textSize, Palette::PanelText);
    // On: the whole face filled ink blue, the number white.
    Engine::Object& on = Engine::Object::Create("On", &root);
    on.Add<Engine::RectTransform>().Stretch();
    auto& fill = on.Add<Engine::Image>();
    fill.SetColor(Palette::ToggleOn);
    fill.SetCornerRadius(GameLayout::NoteToggleRadius);
    // The fill spans the whole toggle, so it too must leave the pointer to the toggle's root.
    fill.SetRaycastTarget(false);
    AddLabel(on, "Label", label, textSize, Palette::PrimaryButtonText);
    auto& toggle = root.Add<Engine::Toggle>();
    // The fill and the white label share this one object, so they appear and vanish together.
    toggle.SetCheckmark(&on);
    // Sits on the root so that the tint reaches both the off face and the on face.
    root.Add<PressedLook>();
    return toggle;
}

Engine::Button& PadTemplates::BuildCloseButton(Engine::Object& parent, float size) {
    Engine::Object& close = Engine::Object::Create("CloseButton", &parent);
    // The centre anchor matters: KeyPad::SetShape and KeyPad::Footprint both count the button's
    // position from the middle of the card.
    close.Add<Engine::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {size, size});
    auto& face = close.Add<Engine::Image>();
    face.SetColor(Palette::PrimaryButton);
    // Half the side as radius turns the square into a circle: size 60 gives radius 30.
    face.SetCornerRadius(size / 2);
    AddLabel(close, "Cross", "\u2715", GameLayout::CloseGlyphSize, Palette::PrimaryButtonText);
    return close.Add<Engine::Button>();
}
