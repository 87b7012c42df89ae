#pragma once

// The record of one move on the board: column x, row y, the number entered
// and whether it went into the notes. The game keeps no move history, so
// nothing creates one yet; PlayerData::TurnStack holds them.
struct Turn {
    int x = 0;
    int y = 0;
    int value = 0;
    bool isNote = false;

    constexpr Turn() = default;
    constexpr Turn(int x, int y, int value, bool isNote) : x(x), y(y), value(value), isNote(isNote) {}
    constexpr bool operator==(const Turn&) const = default;
};
