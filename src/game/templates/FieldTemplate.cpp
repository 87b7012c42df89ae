/*
 * Describes a cell as a coloured square with two corner glyphs on top. The builder creates both
 * glyphs hidden and hands them, with the matching background colours, to the CellMark component on
 * the cell's root.
 */
#include "game/CellMark.h"
#include "game/GameLayout.h"
#include "game/templates/BoardTemplates.h"
#include "platform/engine/Picture.h"
#include "platform/engine/WorldText.h"

namespace {

Engine::Object& AddMark(Engine::Object& cell, const char* name, const char* glyph, Engine::Color color) {
    const float box = GameLayout::CellMarkSize * 1.4f;
    Engine::Object& mark = Engine::Object::Create(name, &cell);
    // Half the box is taken off so that its outer corner, not its centre, keeps the inset from the
    // cell's right and bottom edges. The text is aligned to that same corner.
    mark.SetLocalPosition({GameLayout::CellPitch / 2 - GameLayout::CellMarkInset - box / 2,
                           -GameLayout::CellPitch / 2 + GameLayout::CellMarkInset + box / 2, 0});
    auto& text = mark.Add<Engine::WorldText>();
    text.SetText(glyph);
    text.SetFont(GameLayout::PanelBoldFont);
    text.SetFontSize(GameLayout::CellMarkSize);
    text.SetColor(color);
    text.SetAlignment(Engine::Align::BottomRight);
    text.SetBoxSize({box, box});
    // A new cell therefore shows neither glyph until one is switched on.
    mark.SetShown(false);
    return mark;
}

}  // namespace

Engine::Template BoardTemplates::FieldTemplate() {
    return Engine::Template("Field", [](Engine::Object& root) {
        auto& picture = root.Add<Engine::Picture>();
        picture.SetSize({GameLayout::CellPitch, GameLayout::CellPitch});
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
