#include "game/GameLayout.h"
#include "game/scenes/Game/board/BoardTemplates.h"
#include "platform/engine/WorldText.h"

Engine::Template BoardTemplates::NumberTextTemplate(int boardSize) {
    return Engine::Template("NumberText", [boardSize](Engine::Object& root) {
        // The root sits on the cell centre; the label fills the area below
        // the clue, across the whole cell.
        const float pitch = GameLayout::CellPitch;
        const float top = 0.5f - GameLayout::ClueAreaBottomFor(boardSize);
        const float bottom = 0.5f - GameLayout::TextAreaBottom;
        Engine::Object& label = Engine::Object::Create("Label", &root);
        label.SetLocalPosition({0, (top + bottom) / 2 * pitch, 0});
        auto& text = label.Add<Engine::WorldText>();
        text.SetFont(GameLayout::NumberFont);
        text.SetFontSize(GameLayout::NumberFontSizeFor(boardSize) * pitch);
        text.SetColor(GameLayout::Palette::NumberText);
        text.SetAlignment(Engine::Align::Center);
        text.SetBoxSize({pitch, (top - bottom) * pitch});
    });
}
