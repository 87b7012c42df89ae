#pragma once

#include <string>
#include <string_view>

// The values the game gives the stored fields of "PlayerData" and
// "SaveGame", beyond the text form of their kind (StoredValue): levels from
// 0 to the 120 of a size's list, counts and times from 0, a known language,
// a name without control characters.
//
// A load refuses what the game would show or use wrongly (a level pointer
// outside the list, a negative count, time or number left, an unknown
// language, a name holding a control character) as a damaged entry. A
// restore also holds a saved game's hints and checks left to the size - 1
// it starts with, the country code to the country list, and the per-size
// times and averages to 0 and more: values the game never writes itself,
// but reads without harm (a best time of 0 or less is "none yet").
class StoredLimits {
public:
    // The levels of a size's list: 92 of the main list, 28 bonus levels.
    static constexpr int LevelsPerSize = 120;

    enum class Use { Load, Restore };

    // Why text, an entry of the field called name that reads as its kind,
    // is not a value the game gives that field ("-3 is below 0"); empty when
    // it is, or when it does not read as its kind at all. size is the board
    // size of a saved game, for its hints and checks left.
    static std::string Refusal(std::string_view name, std::string_view text, Use use, int size = 0);
};
