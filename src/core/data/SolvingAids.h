#pragma once

#include <optional>
#include <string>
#include <vector>

// The class-wide record of the player's solving aids, each off unless the
// player turns it on in the options:
//   DuplicateMarks      a number repeated in a row or column is marked on
//                       each of its cells
//   RemoveNotesOnEntry  an entered number takes its notes off the other
//                       cells of its row and column
//   HighlightUnits      the selected cell's row, column and cage are tinted
//   PadBesideBoard      the number pad is placed beside the board
//
// Stored under the preference key "SolvingAids", apart from the profile, as
// a string array of enciphered texts: the format version "1", then the four
// aids as "True" / "False" in the order above. Only the main thread touches
// it.
class SolvingAids {
public:
    static constexpr const char* StoreKey = "SolvingAids";
    static constexpr const char* FormatVersion = "1";

    static bool DuplicateMarks();
    static void SetDuplicateMarks(bool on);
    static bool RemoveNotesOnEntry();
    static void SetRemoveNotesOnEntry(bool on);
    static bool HighlightUnits();
    static void SetHighlightUnits(bool on);
    static bool PadBesideBoard();
    static void SetPadBesideBoard(bool on);
    // Every aid off.
    static void Reset();

    // Reads "SolvingAids". A missing value turns every aid off (false,
    // silently); so does one that cannot be decoded, deciphered or read
    // ("Error loading SolvingAids" logged). Nothing else in the store is read
    // or written.
    static bool Load();
    // Writes the four aids under "SolvingAids" in one write; false, with
    // "Error saving SolvingAids" logged, when they could not be enciphered
    // or stored; false, writing nothing, while PlayerData refuses writes.
    static bool Save();

    // The stored list as plain texts, and reading one into the aids (all or
    // nothing: a list of another version or length, or with a text that is
    // not a truth value, changes no aid).
    static std::vector<std::string> StoredEntries();
    static bool ApplyStoredEntries(const std::vector<std::string>& entries);

private:
    static bool duplicateMarks;
    static bool removeNotesOnEntry;
    static bool highlightUnits;
    static bool padBesideBoard;
};
