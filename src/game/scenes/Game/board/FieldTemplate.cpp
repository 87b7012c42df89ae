#include "game/GameLayout.h"
#include "game/scenes/Game/board/BoardTemplates.h"
#include "game/scenes/Game/board/CellMark.h"
#include "platform/engine/Picture.h"
#include "platform/engine/WorldText.h"

namespace {

// A mark in the cell's bottom-right corner, in cell units.
Engine::Object& AddMark(Engine::Object& cell, const char* name, const char* glyph, Engine::Color color) {
    const float box = GameLayout::CellMarkBox;
    Engine::Object& mark = Engine::Object::Create(name, &cell);
    mark.SetLocalPosition({0.5f - GameLayout::CellMarkInset - box / 2, -0.5f + GameLayout::CellMarkInset + box / 2, 0});
    auto& text = mark.Add<Engine::WorldText>();
    text.SetText(glyph);
    text.SetFont(GameLayout::PanelBoldFont);
    text.SetFontSize(GameLayout::CellMarkSize);
    text.SetColor(color);
    text.SetAlignment(Engine::Align::BottomRight);
    text.SetBoxSize({box, box});
    mark.SetShown(false);
    return mark;
}

}  // namespace

Engine::Template BoardTemplates::FieldTemplate() {
    return Engine::Template("Field", [](Engine::Object& root) {
        // A unit square scaled by the pitch: the local scale is the cell's
        // extent, which the pointer hit test reads, and the picture's bounds
        // give the pitch.
        root.SetLocalScale({GameLayout::CellPitch, GameLayout::CellPitch, 1});
        auto& picture = root.Add<Engine::Picture>();
        picture.SetSize({1, 1});
        picture.SetColor(GameLayout::Palette::CellUnselected);
        // The error view's shapes: a cross for a wrong entry, a tick for a
        // right one, in the corner away from the clue.
        auto& mark = root.Add<CellMark>();
        mark.errorColor = GameLayout::Palette::CellError;
        mark.validColor = GameLayout::Palette::CellValid;
        mark.errorMark = AddMark(root, "ErrorMark", "\u2718", GameLayout::Palette::ErrorMark);
        mark.validMark = AddMark(root, "ValidMark", "\u2714", GameLayout::Palette::ValidMark);
    });
}
