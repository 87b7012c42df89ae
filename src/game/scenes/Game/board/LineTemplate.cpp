#include "game/GameLayout.h"
#include "game/scenes/Game/board/BoardTemplates.h"
#include "game/scenes/Game/board/LinePiece.h"
#include "platform/engine/Picture.h"

Engine::Template BoardTemplates::LineTemplate() {
    return Engine::Template("Line", [](Engine::Object& root) {
        auto& picture = root.Add<Engine::Picture>();
        picture.SetSize({GameLayout::LinePieceSize, GameLayout::LinePieceSize});
        picture.SetColor(GameLayout::Palette::CageLine);
        // Square ends, trimmed to meet the crossing lines flush, and snapped
        // to pixels so that they still do on the screen.
        picture.SetBar(true);
        root.Add<LinePiece>();
    });
}
