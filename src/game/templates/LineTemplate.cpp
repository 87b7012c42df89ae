#include "game/GameLayout.h"
#include "game/templates/BoardTemplates.h"
#include "platform/engine/Picture.h"

Engine::Template BoardTemplates::LineTemplate() {
    return Engine::Template("Line", [](Engine::Object& root) {
        auto& picture = root.Add<Engine::Picture>();
        picture.SetSize({GameLayout::LinePieceSize, GameLayout::LinePieceSize});
        picture.SetColor(GameLayout::Palette::CageLine);
        // Larger than any thickness: the drawn radius is half the thickness.
        picture.SetCornerRadius(GameLayout::CellPitch);
    });
}
