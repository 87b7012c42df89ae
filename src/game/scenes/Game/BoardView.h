#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/board/Board.h"
#include "core/board/BoardCell.h"
#include "core/board/BoardChange.h"
#include "game/scenes/Game/EntryPads.h"
#include "game/scenes/Game/board/Field.h"
#include "game/scenes/Game/hud/HudTemplates.h"
#include "platform/engine/Math.h"
#include "platform/engine/Text.h"

// Shows what a move changed on the board: the cells' numbers, notes and
// colours, the hint and error-view counters, the pads, and the sounds of an
// entry and of a selection, taking the parts of a BoardChange in the order
// it lists them. Two solving aids are drawn here while they are on: repeated
// numbers in their own colour, and the selected cell's row, column and cage
// tinted (cells the error view colours keep its colour).
class BoardView {
public:
    // The colours of a cell's picture.
    struct Colors {
        Engine::Color unselected;
        Engine::Color selected;
        Engine::Color error;
        Engine::Color valid;
        Engine::Color units;
        Engine::Color number;
        Engine::Color repeatedNumber;
    };
    // The solving aids the view draws.
    struct Aids {
        bool repeatedNumbers = false;
        bool units = false;
    };
    // What the game does when the view asks: end the finished game, and
    // place the pads at the newly selected cell.
    struct Requests {
        std::function<void()> finish;
        std::function<void()> placePads;
    };

    // fields: the board's cells indexed [x * size + y].
    BoardView(const Board& board, std::vector<Field>& fields, EntryPads& pads, const HudTemplates::Hud& hud,
              Colors colors, Requests requests);

    void Show(const BoardChange& change);
    // Every cell's number, then every cell's notes (a cell without any note
    // keeps an empty note text).
    void ShowAll();
    // Takes the aids to draw from now on and redraws what they touch; an
    // aid turned off takes its colours off.
    void ShowAids(Aids aids);

private:
    Field& FieldAt(BoardCell cell);
    static void SetColor(const Field& field, Engine::Color color);
    void ShowUnselected(std::optional<BoardCell> cell);
    void ShowEntry(BoardCell cell);
    void ShowMarks();
    void ShowNotes(BoardCell cell, std::optional<bool> all);
    void ShowSelected(BoardCell cell);
    // Every number in the repeated colour when the aid is on and the board
    // repeats it, else in the number colour.
    void ShowRepeated();
    // Every cell neither selected nor coloured by the error view: tinted
    // when the aid is on and it lies in the selected cell's units, else
    // plain.
    void ShowUnits();

    const Board& board;
    std::vector<Field>& fields;
    EntryPads& pads;
    const HudTemplates::Hud& hud;
    Colors colors;
    Requests requests;
    Aids aids;
};
