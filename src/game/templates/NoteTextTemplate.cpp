#include "game/GameLayout.h"
#include "game/templates/BoardTemplates.h"
#include "platform/engine/WorldText.h"

Engine::Template BoardTemplates::NoteTextTemplate(int boardSize) {
    return Engine::Template("NoteText", [boardSize](Engine::Object& root) {
        const float height = GameLayout::NoteTop + GameLayout::CellPitch / 2 - GameLayout::NoteBottomInset;
        Engine::Object& label = Engine::Object::Create("Label", &root);
        label.SetLocalPosition({0, GameLayout::NoteTop - height / 2, 0});
        auto& text = label.Add<Engine::WorldText>();
        const float size = GameLayout::NoteFontSizeFor(boardSize);
        text.SetFont(GameLayout::NoteFont);
        text.SetFontSize(size);
        text.SetColor(GameLayout::Palette::NoteText);
        // A block three characters wide, centred in the cell, its lines
        // flush left so the candidates stand in columns.
        text.SetAlignment(Engine::Align::Left);
        text.SetBoxSize({3 * GameLayout::NoteAdvance * size + 0.01f, height});
    });
}
