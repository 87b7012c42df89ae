#include "game/GameLayout.h"
#include "game/templates/BoardTemplates.h"
#include "platform/engine/Picture.h"

Engine::Template BoardTemplates::FieldTemplate() {
    return Engine::Template("Field", [](Engine::Object& root) {
        auto& picture = root.Add<Engine::Picture>();
        picture.SetSize({GameLayout::CellPitch, GameLayout::CellPitch});
        picture.SetColor(GameLayout::Palette::CellUnselected);
    });
}
