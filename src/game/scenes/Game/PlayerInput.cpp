/*
 * Turns the current frame's input into cells, directions and numbers, keeping no state and leaving
 * the board untouched. The lists are empty when nothing was pressed; ZemraGame::HandleInput walks
 * them in order and makes the moves.
 */
#include "game/scenes/Game/PlayerInput.h"

#include <cmath>
#include <utility>

#include "platform/engine/Input.h"

namespace {

using Engine::Input;

// Relies on the digit keys having consecutive values from Alpha0 upwards.
Engine::Key DigitKey(int digit) { return static_cast<Engine::Key>(static_cast<int>(Engine::Key::Alpha0) + digit); }

}  // namespace

bool PlayerInput::BackPressed() { return Input::KeyPressed(Engine::Key::Escape); }

std::vector<BoardCell> PlayerInput::CellsPressed(const Engine::Camera& camera, const std::vector<Field>& fields,
                                                 BoardSize size) {
    std::vector<BoardCell> cells;
    if (!Input::PointerPressed()) return cells;
    const Engine::Vec2 screen = Input::TouchCount() > 0 ? Input::FirstTouchPosition() : Input::PointerPosition();
    const Engine::Vec3 p = camera.ScreenToWorldPoint({screen.x, screen.y, 0});
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const Engine::Object* cell = fields[i].Transform();
        // A cell without an object is skipped but still counts in the index, so the cells after it
        // keep their coordinates.
        if (!cell) continue;
        const Engine::Vec3 centre = cell->WorldPosition();
        const Engine::Vec3 scale = cell->LocalScale();
        // The cell reaches half its scale either way from its centre, edges excluded: centre 2 and
        // scale 1 accept 1.5 to 2.5, and a press exactly on an edge misses.
        if (std::fabs(p.x - centre.x) < scale.x / 2 && std::fabs(p.y - centre.y) < scale.y / 2) {
            const auto side = static_cast<std::size_t>(size.Value());
            // Undoes the index x * size + y: on a board of size 4, index 11 gives x = 2 and y = 3.
            cells.emplace_back(static_cast<int>(i / side), static_cast<int>(i % side));
        }
    }
    return cells;
}

std::vector<Direction> PlayerInput::ArrowsPressed() {
    static constexpr std::pair<Engine::Key, Direction> arrows[] = {{Engine::Key::Up, Direction::Up},
                                                                   {Engine::Key::Down, Direction::Down},
                                                                   {Engine::Key::Left, Direction::Left},
                                                                   {Engine::Key::Right, Direction::Right}};
    std::vector<Direction> directions;
    for (const auto& [key, direction] : arrows)
        if (Input::KeyPressed(key)) directions.push_back(direction);
    return directions;
}

std::vector<PlayerInput::Key> PlayerInput::KeysTyped(BoardSize size) {
    std::vector<Key> keys;
    const bool shift = Input::ShiftHeld();
    for (int digit = 1; digit <= 4; ++digit) {
        if (Input::KeyPressed(DigitKey(digit))) {
            keys.push_back({digit, shift});
            // With 2 and 3 pressed together only 2 is reported.
            break;
        }
    }
    if (Input::KeyPressed(Engine::Key::Delete) || Input::KeyPressed(Engine::Key::Backspace)) keys.push_back({0, false});
    // Stops at the board's size, so size 4 takes nothing here and size 6 takes 5 and 6.
    for (int digit = 5; digit <= size.Value(); ++digit) {
        if (Input::KeyPressed(DigitKey(digit))) keys.push_back({digit, shift});
    }
    return keys;
}
