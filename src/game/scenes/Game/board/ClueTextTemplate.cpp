/*
 * Makes the template of a cell's clue text: a root whose child "Label" carries the text, with
 * CellTextFit choosing its place and size for the board size.
 */
#include "game/GameLayout.h"
#include "game/scenes/Game/board/BoardTemplates.h"
#include "game/scenes/Game/board/CellTextFit.h"
#include "platform/engine/WorldText.h"

Engine::Template BoardTemplates::ClueTextTemplate(int boardSize) {
    return Engine::Template("ClueText", [boardSize](Engine::Object& root) {
        const float pitch = GameLayout::CellPitch;
        Engine::Object& label = Engine::Object::Create("Label", &root);
        auto& text = label.Add<Engine::WorldText>();
        text.SetFont(GameLayout::ClueFont);
        text.SetBestFit(true, GameLayout::ClueMinFontSize * pitch);
        text.SetNarrowest(GameLayout::ClueNarrowest);
        text.SetColor(GameLayout::Palette::ClueText);
        text.SetAlignment(Engine::Align::TopLeft);
        // Takes the size in cell pitches, so it is passed without the pitch factor that the
        // minimum size above needs.
        CellTextFit::LayOutClue(root, GameLayout::ClueFontSizeFor(boardSize));
    });
}
