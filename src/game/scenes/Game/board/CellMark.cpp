/*
 * Compares the picture's colour exactly on every frame, so recolouring a cell needs no call here;
 * without a picture both marks hide.
 */
#include "game/scenes/Game/board/CellMark.h"

#include "platform/engine/Object.h"

void CellMark::Refresh() {
    const Engine::Picture* picture = Owner().Get<Engine::Picture>();
    const Engine::Color color = picture ? picture->GetColor() : Engine::Color{};
    Engine::Object::SetShown(errorMark.Get(), picture && color == errorColor);
    Engine::Object::SetShown(validMark.Get(), picture && color == validColor);
}
