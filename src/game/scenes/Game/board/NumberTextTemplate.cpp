/*
 * Makes the template of the text that shows a cell's entered number. BuildBelowClueText supplies
 * the label and the height left under the clue; the code here adds the font, colour and a box of
 * that height.
 */
#include "game/GameLayout.h"
#include "game/scenes/Game/board/BoardTemplates.h"
#include "platform/engine/WorldText.h"

Engine::Template BoardTemplates::NumberTextTemplate(int boardSize) {
    return Engine::Template("NumberText", [boardSize](Engine::Object& root) {
        // The label fills the area below the clue, across the whole cell.
        const float pitch = GameLayout::CellPitch;
        const BelowClueText label = BuildBelowClueText(root, boardSize);
        Engine::WorldText& text = label.text;
        text.SetFont(GameLayout::NumberFont);
        text.SetFontSize(GameLayout::NumberFontSizeFor(boardSize) * pitch);
        text.SetColor(GameLayout::Palette::NumberText);
        text.SetAlignment(Engine::Align::Center);
        text.SetBoxSize({pitch, label.areaHeight});
    });
}
