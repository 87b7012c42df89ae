/*
 * Builds the info panel's object tree: a card hung from the top centre of the parent, with the
 * number, level and time texts as its children. The InfoPanel component is added last and receives
 * references to those texts, so callers work through it and not through the objects.
 */
#include "game/GameLayout.h"
#include "game/panels/parts/PanelParts.h"
#include "game/scenes/Game/hud/HudTemplates.h"

namespace Palette = GameLayout::Palette;

InfoPanel& HudTemplates::BuildInfoPanel(Engine::Object& parent) {
    Engine::Object& root = Engine::Object::Create("InfoPanel", &parent);
    auto& rect = root.Add<Engine::RectTransform>();
    // Anchor and pivot are both the top centre, and y grows upward, so the negative offset puts
    // the card's top edge InfoPanelTop below the parent's top.
    rect.Place({0.5f, 1}, {0, -GameLayout::InfoPanelTop}, GameLayout::InfoPanelSize, {0.5f, 1});
    PanelParts::AddCard(root, GameLayout::InfoPanelRadius, false);

    const float height = GameLayout::InfoPanelSize.y;
    // InfoPanel::SetLevel places and sizes the number and the level.
    Engine::Object& numberObject = Engine::Object::Create("NumberText", &root);
    numberObject.Add<Engine::RectTransform>();
    auto& number = numberObject.Add<Engine::Text>();
    number.SetFont(GameLayout::PanelBoldFont);
    number.SetColor(Palette::PanelTextMuted);
    number.SetBestFit(true, 20);

    Engine::Object& levelObject = Engine::Object::Create("LevelText", &root);
    levelObject.Add<Engine::RectTransform>();
    auto& level = levelObject.Add<Engine::Text>();
    level.SetFont(GameLayout::PanelBoldFont);
    level.SetFontSize(GameLayout::InfoLevelSize);
    level.SetAlignment(Engine::Align::Left);
    level.SetColor(Palette::PrimaryButton);
    level.SetBestFit(true, 20);

    Engine::Object& timeObject = Engine::Object::Create("TimeText", &root);
    // The last inset follows the card's height: a card 100 units high gives 42.
    timeObject.Add<Engine::RectTransform>().Stretch(20, 18, 20, height * 0.42f);
    auto& time = timeObject.Add<Engine::Text>();
    time.SetFont(GameLayout::ClockFont);
    time.SetFontSize(GameLayout::InfoTimeSize);
    time.SetColor(Palette::PanelText);
    time.SetBestFit(true, 24);

    auto& panel = root.Add<InfoPanel>();
    panel.numberText = number;
    panel.levelText = level;
    // Must come after numberText and levelText are set, since it lays out both.
    panel.SetLevel("");
    panel.timeText = time;
    panel.rectTransform = rect;
    return panel;
}
