#include "game/GameLayout.h"
#include "game/scenes/Game/board/BoardTemplates.h"
#include "platform/engine/WorldText.h"

Engine::Template BoardTemplates::NoteTextTemplate(int boardSize) {
    return Engine::Template("NoteText", [boardSize](Engine::Object& root) {
        // The root sits on the cell centre; the label is centred in the
        // area below the clue.
        const float pitch = GameLayout::CellPitch;
        const float top = 0.5f - GameLayout::ClueAreaBottomFor(boardSize);
        const float bottom = 0.5f - GameLayout::TextAreaBottom;
        Engine::Object& label = Engine::Object::Create("Label", &root);
        label.SetLocalPosition({0, (top + bottom) / 2 * pitch, 0});
        auto& text = label.Add<Engine::WorldText>();
        const float size = GameLayout::NoteFontSizeFor(boardSize) * pitch;
        text.SetFont(GameLayout::NoteFont);
        text.SetFontSize(size);
        text.SetColor(GameLayout::Palette::NoteText);
        // A block three characters wide, centred in the cell, its lines
        // flush left so the candidates stand in columns.
        text.SetAlignment(Engine::Align::Left);
        text.SetBoxSize({3 * GameLayout::NoteAdvance * size + 0.01f * pitch, (top - bottom) * pitch});
    });
}
