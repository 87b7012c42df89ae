#include "game/GameLayout.h"
#include "game/templates/BoardTemplates.h"
#include "platform/engine/WorldText.h"

Engine::Template BoardTemplates::NoteTextTemplate(int boardSize) {
    return Engine::Template("NoteText", [boardSize](Engine::Object& root) {
        const float height = GameLayout::NoteTop + GameLayout::CellPitch / 2 - GameLayout::NoteBottomInset;
        Engine::Object& label = Engine::Object::Create("Label", &root);
        label.SetLocalPosition({0, GameLayout::NoteTop - height / 2, 0});
        auto& text = label.Add<Engine::WorldText>();
        text.SetFont(GameLayout::NoteFont);
        text.SetFontSize(GameLayout::NoteFontSizeFor(boardSize));
        text.SetColor(GameLayout::Palette::NoteText);
        text.SetAlignment(Engine::Align::Center);
        text.SetBoxSize({GameLayout::CellPitch, height});
    });
}
