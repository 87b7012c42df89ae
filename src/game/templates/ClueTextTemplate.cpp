#include "game/GameLayout.h"
#include "game/templates/BoardTemplates.h"
#include "platform/engine/WorldText.h"

Engine::Template BoardTemplates::ClueTextTemplate(int boardSize) {
    return Engine::Template("ClueText", [boardSize](Engine::Object& root) {
        // The root sits 0.4 above the cell centre, so the cell's top edge is
        // 0.1 above it and its left edge half a pitch to the left.
        const float width = GameLayout::CellPitch - 2 * GameLayout::ClueLeftInset;
        const float top = GameLayout::CellPitch / 2 - 0.4f * GameLayout::CellPitch - GameLayout::ClueTopInset;
        Engine::Object& label = Engine::Object::Create("Label", &root);
        label.SetLocalPosition({0, top - GameLayout::ClueBoxHeight / 2, 0});
        auto& text = label.Add<Engine::WorldText>();
        text.SetFont(GameLayout::ClueFont);
        text.SetFontSize(GameLayout::ClueFontSizeFor(boardSize));
        text.SetBestFit(true, GameLayout::ClueMinFontSize);
        text.SetColor(GameLayout::Palette::ClueText);
        text.SetAlignment(Engine::Align::TopLeft);
        text.SetBoxSize({width, GameLayout::ClueBoxHeight});
    });
}
