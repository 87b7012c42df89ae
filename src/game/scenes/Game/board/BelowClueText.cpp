/*
 * Depths measured down from the cell's top edge, in shares of the pitch, become heights above its
 * centre: a depth of 0.3 gives 0.5 - 0.3 = 0.2 pitches.
 */
#include "game/GameLayout.h"
#include "game/scenes/Game/board/BoardTemplates.h"
#include "platform/engine/WorldText.h"

BoardTemplates::BelowClueText BoardTemplates::BuildBelowClueText(Engine::Object& root, int boardSize) {
    const float pitch = GameLayout::CellPitch;
    const float top = 0.5f - GameLayout::ClueAreaBottomFor(boardSize);
    const float bottom = 0.5f - GameLayout::TextAreaBottom;
    Engine::Object& label = Engine::Object::Create("Label", &root);
    label.SetLocalPosition({0, (top + bottom) / 2 * pitch, 0});
    return {label.Add<Engine::WorldText>(), (top - bottom) * pitch};
}
