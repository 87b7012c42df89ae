#pragma once

#include <vector>

#include "core/board/BoardCell.h"
#include "core/board/Move.h"
#include "core/puzzle/BoardSize.h"
#include "game/scenes/Game/board/Field.h"
#include "platform/engine/Camera.h"

// What the player's keys and pointer ask of the board in the current
// frame: the back key, the cells pressed, the arrow keys and the digit keys
// typed.
class PlayerInput {
public:
    // A key typed for the selected cell: number 1 to 9 entered, 0 erased
    // (Delete, Backspace); a number typed with shift held flips its note
    // instead.
    struct Key {
        int number;
        bool note;
    };

    static bool BackPressed();
    // The cells under the press (the first touch, else the pointer) as
    // camera sees it; fields are the board's cells indexed [x * size + y].
    static std::vector<BoardCell> CellsPressed(const Engine::Camera& camera, const std::vector<Field>& fields,
                                               BoardSize size);
    // The arrow keys pressed, as the directions a selection steps in, in
    // the order up, down, left, right.
    static std::vector<Direction> ArrowsPressed();
    // The keys of the board's numbers in the order they act: of 1 to 4
    // only the first pressed, then the erase keys, then 5 to 9 each on its
    // own.
    static std::vector<Key> KeysTyped(BoardSize size);
};
