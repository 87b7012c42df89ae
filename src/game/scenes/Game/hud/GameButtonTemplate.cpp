/*
 * Builds the buttons of the game's screen overlay from nested objects: a card with an icon area at
 * the top and a caption at the bottom, and for counter buttons a badge on the corner.
 * BuildCounterButton combines BuildButton, AddGlyph and BuildBadge and hands back pointers to the
 * pieces that change later. ShowCounter then sets those pieces from a count.
 */
#include <string>

#include "game/GameLayout.h"
#include "game/LocalizedText.h"
#include "game/panels/parts/PanelParts.h"
#include "game/scenes/Game/hud/HudTemplates.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"

namespace Palette = GameLayout::Palette;

HudTemplates::ButtonParts HudTemplates::BuildButton(Engine::Object& parent, const std::string& name,
                                                    const std::string& captionKey) {
    ButtonParts parts;
    Engine::Object& root = Engine::Object::Create(name, &parent);
    // Each button starts at the bottom centre with x 0; the caller moves it to its own column
    // afterwards.
    root.Add<Engine::RectTransform>().Place({0.5f, 0}, {0, GameLayout::ButtonRowY}, GameLayout::ButtonSize);
    PanelParts::AddCard(root, GameLayout::ButtonRadius, true);

    Engine::Object& icon = Engine::Object::Create("Icon", &root);
    // The insets run left, bottom, right, top, so this bottom inset leaves a strip
    // ButtonIconHeight high at the top of the card.
    icon.Add<Engine::RectTransform>().Stretch(0, GameLayout::ButtonSize.y - GameLayout::ButtonIconHeight, 0, 0);

    Engine::Object& captionObject = Engine::Object::Create("Caption", &root);
    // The top inset takes off the caption height and the bottom inset of 8, which leaves a box
    // exactly ButtonCaptionHeight high.
    captionObject.Add<Engine::RectTransform>().Stretch(10, 8, 10, GameLayout::ButtonSize.y - GameLayout::ButtonCaptionHeight - 8);
    auto& text = captionObject.Add<Engine::Text>();
    captionObject.Add<LocalizedText>().SetKey(captionKey);
    text.SetFont(GameLayout::PanelFont);
    text.SetFontSize(GameLayout::ButtonLabelSize);
    text.SetColor(Palette::PanelText);
    text.SetBestFit(true, 18);

    parts.root = &root;
    parts.icon = &icon;
    parts.caption = &text;
    return parts;
}

HudTemplates::CounterButtonParts HudTemplates::BuildCounterButton(Engine::Object& parent, const std::string& name,
                                                                  const std::string& captionKey,
                                                                  const std::string& glyph) {
    CounterButtonParts parts;
    parts.button = BuildButton(parent, name, captionKey);
    // BuildButton adds no control of its own, so that a caller can choose between a Button and a
    // Toggle.
    parts.button.root->Add<Engine::Button>();
    AddGlyph(*parts.button.icon, "Glyph", glyph, GameLayout::ButtonIconSize);
    parts.badge = BuildBadge(*parts.button.root, name + "Badge");
    // Sits on the root so that its alpha reaches the card, icon, caption and badge together.
    parts.group = &parts.button.root->Add<Engine::CanvasGroup>();
    return parts;
}

void HudTemplates::ShowCounter(Engine::Text* number, Engine::Object* infinity, Engine::CanvasGroup* group,
                               bool limited, int left) {
    // An unlimited count empties the number rather than hiding its object, as the infinity symbol
    // occupies the same plate. With limited set and left 0 the badge reads "0" and the button is
    // dimmed; without limited, left is ignored.
    if (number) number->SetText(limited ? std::to_string(left) : std::string());
    Engine::Object::SetShown(infinity, !limited);
    if (group) group->SetAlpha(limited && left <= 0 ? GameLayout::UnusableButtonAlpha : 1.0f);
}

Engine::Text& HudTemplates::AddGlyph(Engine::Object& icon, const std::string& name, const std::string& glyph,
                                     float size) {
    Engine::Object& object = Engine::Object::Create(name, &icon);
    object.Add<Engine::RectTransform>().Stretch();
    auto& text = object.Add<Engine::Text>();
    text.SetText(glyph);
    text.SetFont(GameLayout::PanelBoldFont);
    text.SetFontSize(size);
    text.SetColor(Palette::ButtonIcon);
    return text;
}

HudTemplates::BadgeParts HudTemplates::BuildBadge(Engine::Object& button, const std::string& name) {
    BadgeParts parts;
    Engine::Object& badge = Engine::Object::Create(name, &button);
    const Engine::Vec2 size = GameLayout::BadgeSize;
    // Hung from the button's top-right corner with its centre 0.3 of its size inward, so a fifth
    // of the badge stands out past each edge.
    badge.Add<Engine::RectTransform>().Place({1, 1}, {-size.x * 0.3f, -size.y * 0.3f}, size);
    auto& plate = badge.Add<Engine::Image>();
    plate.SetColor(Palette::Badge);
    plate.SetCornerRadius(size.y / 2);
    // Keeps the plate from taking pointer presses meant for the button under it.
    plate.SetRaycastTarget(false);

    Engine::Object& numberObject = Engine::Object::Create("Number", &badge);
    numberObject.Add<Engine::RectTransform>().Stretch(4, 4, 4, 4);
    auto& number = numberObject.Add<Engine::Text>();
    number.SetFont(GameLayout::PanelBoldFont);
    number.SetFontSize(GameLayout::BadgeTextSize);
    number.SetColor(Palette::BadgeText);
    number.SetBestFit(true, 16);

    Engine::Object& infinity = Engine::Object::Create("Infinity", &badge);
    infinity.Add<Engine::RectTransform>().Stretch(2, 2, 2, 4);
    auto& symbol = infinity.Add<Engine::Text>();
    symbol.SetText("\u221E");
    symbol.SetFont(GameLayout::PanelBoldFont);
    symbol.SetFontSize(GameLayout::BadgeInfinitySize);
    symbol.SetColor(Palette::BadgeText);

    parts.number = &number;
    parts.infinity = &infinity;
    return parts;
}
