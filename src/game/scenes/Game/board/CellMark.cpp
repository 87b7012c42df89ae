#include "game/scenes/Game/board/CellMark.h"

#include "platform/engine/Object.h"

namespace {
void Show(Engine::Object* mark, bool shown) {
    if (mark && mark->Shown() != shown) mark->SetShown(shown);
}
}  // namespace

void CellMark::Refresh() {
    const Engine::Picture* picture = Owner().Get<Engine::Picture>();
    const Engine::Color color = picture ? picture->GetColor() : Engine::Color{};
    Show(errorMark.Get(), picture && color == errorColor);
    Show(validMark.Get(), picture && color == validColor);
}
