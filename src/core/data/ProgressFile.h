#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/data/SaveSnapshot.h"

// The player's progress as a file: one JSON object
// {"PlayerData": {...}, "SaveGame": {...} or null} holding the fields of a
// SaveSnapshot, field names as stored, values the deciphered texts, per-size
// and board fields as lists of texts. `zemra-puzzle save` dumps and restores
// it; the browser edition exports and imports it.
class ProgressFile {
public:
    // A real file is a few KiB; anything past this is not one.
    static constexpr std::size_t MaxBytes = 1 << 20;

    // The file of snapshot, ending in a line break. Without withGame the
    // SaveGame member is left out: such a file holds a profile alone (a dump
    // whose saved game was damaged) and is refused by Read.
    static std::string Write(const SaveSnapshot& snapshot, bool withGame = true);

    // The snapshot text holds, read as a restore reads it: at most MaxBytes,
    // UTF-8 without a byte-order mark, the two members and nothing else,
    // every field a text or a list of texts no longer than its stored field.
    // The fields' values are not checked here (SaveSnapshot::Check). False,
    // with the fault in error starting with source, when the file is refused.
    // Nothing throws: the browser edition catches exceptions only where it
    // reads stored values (CMakeLists.txt).
    static bool Read(std::string_view text, const std::string& source, SaveSnapshot& out, std::string& error);
};
