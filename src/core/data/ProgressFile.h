#pragma once

#include <cstddef>
#include <stdexcept>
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

    // What is wrong with a file, in words that name its source and the fault.
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // The file of snapshot, ending in a line break. Without withGame the
    // SaveGame member is left out: such a file holds a profile alone (a dump
    // whose saved game was damaged) and is refused by Read.
    static std::string Write(const SaveSnapshot& snapshot, bool withGame = true);

    // The snapshot text holds, read as a restore reads it: at most MaxBytes,
    // UTF-8 without a byte-order mark, the two members and nothing else,
    // every field a text or a list of texts no longer than its stored field.
    // The fields' values are not checked here (SaveSnapshot::Check). Throws
    // Error, its message starting with source.
    static SaveSnapshot Read(std::string_view text, const std::string& source);
};
