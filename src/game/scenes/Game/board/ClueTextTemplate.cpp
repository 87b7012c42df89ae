#include "game/GameLayout.h"
#include "game/scenes/Game/board/BoardTemplates.h"
#include "platform/engine/WorldText.h"

Engine::Template BoardTemplates::ClueTextTemplate(int boardSize) {
    return Engine::Template("ClueText", [boardSize](Engine::Object& root) {
        // The root sits ClueAnchorAbove world units above the cell centre,
        // so the cell's top edge is half a pitch less that above it and its
        // left edge half a pitch to the left.
        const float pitch = GameLayout::CellPitch;
        // A wide clue may use the cell up to a thin margin on its right.
        const float width = (1 - GameLayout::ClueLeftInset - GameLayout::ClueRightInset) * pitch;
        const float height = GameLayout::ClueBoxHeightFor(boardSize) * pitch;
        const float top = pitch / 2 - GameLayout::ClueAnchorAbove - GameLayout::ClueTopInset * pitch;
        Engine::Object& label = Engine::Object::Create("Label", &root);
        label.SetLocalPosition({(GameLayout::ClueLeftInset - GameLayout::ClueRightInset) / 2 * pitch, top - height / 2, 0});
        auto& text = label.Add<Engine::WorldText>();
        text.SetFont(GameLayout::ClueFont);
        text.SetFontSize(GameLayout::ClueFontSizeFor(boardSize) * pitch);
        text.SetBestFit(true, GameLayout::ClueMinFontSize * pitch);
        text.SetNarrowest(GameLayout::ClueNarrowest);
        text.SetColor(GameLayout::Palette::ClueText);
        text.SetAlignment(Engine::Align::TopLeft);
        text.SetBoxSize({width, height});
    });
}
