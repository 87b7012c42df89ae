#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/data/PlayerData.h"

// The stored lists "PlayerData" and "SaveGame" as named fields of their
// deciphered texts, for export and import of the player's progress.
//
// A field has the name of the stored field (Name, LevelPointer, ...,
// BoardInput, BoardNotes, HintsUsed, ErrorViewsUsed; a saved game stored
// before the last two were kept has neither). A per-size field holds its
// six texts, a board field one text per column (BoardInput) or cell
// (BoardNotes); the others hold one text and are not lists.
struct SaveField {
    std::string name;
    std::vector<std::string> texts;
    bool list = false;
};

class SaveSnapshot {
public:
    std::vector<SaveField> profile;
    // Nothing when there is no saved game.
    std::optional<std::vector<SaveField>> game;

    // Reads both lists from Services::Store() without writing anything. False,
    // with the reason, when the profile is missing, or when either value is
    // damaged or would be refused by PlayerData::LoadPlayerData or
    // GameData::Load. PlayerData in memory keeps what it held; when only the
    // saved game fails, out.profile holds the profile read.
    static bool Read(SaveSnapshot& out, std::string& error);

    // Checks every field: its presence, its form and its value; the first
    // bad one is named in error. Touches nothing.
    bool Check(std::string& error) const;
    // Check, and when all is good, stores the fields through SavePlayerData
    // and GameData::Save, or deletes the saved game when there is none here,
    // all in one group of the store: both lists change or neither does, and
    // PlayerData in memory holds the profile of the store either way.
    // Nothing is written on bad input.
    bool Restore(std::string& error) const;

private:
    bool Prepare(std::vector<std::string>& profileEntries, std::optional<PlayerData::GameData>& savedGame,
                 std::string& error) const;
};
