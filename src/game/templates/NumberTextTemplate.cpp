/*
 * Builds the template for a cell's number: one child object, Label, with centred text whose font
 * size follows the board size.
 */
#include "game/GameLayout.h"
#include "game/templates/BoardTemplates.h"
#include "platform/engine/WorldText.h"

Engine::Template BoardTemplates::NumberTextTemplate(int boardSize) {
    // Captured by value, so the builder can run after this call has returned.
    return Engine::Template("NumberText", [boardSize](Engine::Object& root) {
        Engine::Object& label = Engine::Object::Create("Label", &root);
        label.SetLocalPosition({0, GameLayout::NumberOffsetY, 0});
        auto& text = label.Add<Engine::WorldText>();
        text.SetFont(GameLayout::NumberFont);
        text.SetFontSize(GameLayout::NumberFontSizeFor(boardSize));
        text.SetColor(GameLayout::Palette::NumberText);
        text.SetAlignment(Engine::Align::Center);
        text.SetBoxSize({GameLayout::CellPitch, GameLayout::CellPitch * 0.7f});
    });
}
