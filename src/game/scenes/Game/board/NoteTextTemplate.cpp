#include "game/GameLayout.h"
#include "game/scenes/Game/board/BoardTemplates.h"
#include "platform/engine/WorldText.h"

Engine::Template BoardTemplates::NoteTextTemplate(int boardSize) {
    return Engine::Template("NoteText", [boardSize](Engine::Object& root) {
        const float pitch = GameLayout::CellPitch;
        const BelowClueText label = BuildBelowClueText(root, boardSize);
        Engine::WorldText& text = label.text;
        const float size = GameLayout::NoteFontSizeFor(boardSize) * pitch;
        text.SetFont(GameLayout::NoteFont);
        text.SetFontSize(size);
        text.SetColor(GameLayout::Palette::NoteText);
        // A block three characters wide, centred in the cell, its lines
        // flush left so the candidates stand in columns.
        text.SetAlignment(Engine::Align::Left);
        text.SetBoxSize({3 * GameLayout::NoteAdvance * size + 0.01f * pitch, label.areaHeight});
    });
}
