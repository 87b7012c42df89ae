/*
 * Holds four on/off switches in static fields and carries them to and from one stored value. Save
 * turns the fields into texts, enciphers them in place and writes them as a string array; Load
 * takes the reverse path of decoding, deciphering and parsing. StoredEntries and
 * ApplyStoredEntries each spell out the order of the texts, so a change to one needs the same
 * change in the other.
 */
#include "core/data/SolvingAids.h"

#include <array>

#include "core/data/Helper.h"
#include "core/data/PlayerData.h"
#include "core/data/StoredValue.h"
#include "core/data/StringArray.h"
#include "core/services/Services.h"

bool SolvingAids::duplicateMarks = false;
bool SolvingAids::removeNotesOnEntry = false;
bool SolvingAids::highlightUnits = false;
bool SolvingAids::padBesideBoard = false;

bool SolvingAids::DuplicateMarks() { return duplicateMarks; }
void SolvingAids::SetDuplicateMarks(bool on) { duplicateMarks = on; }
bool SolvingAids::RemoveNotesOnEntry() { return removeNotesOnEntry; }
void SolvingAids::SetRemoveNotesOnEntry(bool on) { removeNotesOnEntry = on; }
bool SolvingAids::HighlightUnits() { return highlightUnits; }
void SolvingAids::SetHighlightUnits(bool on) { highlightUnits = on; }
bool SolvingAids::PadBesideBoard() { return padBesideBoard; }
void SolvingAids::SetPadBesideBoard(bool on) { padBesideBoard = on; }

void SolvingAids::Reset() { duplicateMarks = removeNotesOnEntry = highlightUnits = padBesideBoard = false; }

std::vector<std::string> SolvingAids::StoredEntries() {
    return {FormatVersion, StoredValue::FormatBool(duplicateMarks), StoredValue::FormatBool(removeNotesOnEntry),
            StoredValue::FormatBool(highlightUnits), StoredValue::FormatBool(padBesideBoard)};
}

bool SolvingAids::ApplyStoredEntries(const std::vector<std::string>& entries) {
    // The texts are parsed into this local array first, so a bad last text leaves all four fields
    // as they were.
    std::array<bool, 4> aids{};
    // Four aids and the version make five texts. The size is tested first, so entries[0] exists
    // when it is compared.
    if (entries.size() != aids.size() + 1 || entries[0] != FormatVersion) return false;
    for (std::size_t k = 0; k < aids.size(); ++k)
        if (!StoredValue::ParseBool(entries[k + 1], aids[k])) return false;
    duplicateMarks = aids[0];
    removeNotesOnEntry = aids[1];
    highlightUnits = aids[2];
    padBesideBoard = aids[3];
    return true;
}

bool SolvingAids::Load() {
    // Clearing first means that every failed exit below leaves the aids off; ApplyStoredEntries
    // alone would keep the old values on a refusal.
    Reset();
    const std::optional<std::string> raw = Services::Store().GetString(StoreKey);
    if (!raw) return false;
    std::string error;
    std::optional<std::vector<std::string>> entries = StringArray::Decode(*raw, StoreKey, error);
    bool read = false;
    if (entries) {
        try {
            // Works in place on the decoded list; false deciphers, where Save passes true. A throw
            // counts as an unreadable value.
            Helper::CryptStrings(*entries, false);
            read = ApplyStoredEntries(*entries);
        } catch (...) {
            read = false;
        }
    }
    if (!read) Services::Logger().Error("Error loading SolvingAids");
    return read;
}

bool SolvingAids::Save() {
    // A run that cannot read the profile keeps the aids' value as it is too.
    if (PlayerData::WritesRefused()) return false;
    std::vector<std::string> entries = StoredEntries();
    // The write stays outside the try: the browser build catches only in
    // the functions that read or encipher, never around a write it waits on.
    bool stored = true;
    try {
        Helper::CryptStrings(entries, true);
    } catch (...) {
        stored = false;
    }
    // Skipped after a throw, so a list that is only partly enciphered is not written.
    if (stored) stored = StringArray::WriteStringArray(StoreKey, entries);
    if (!stored) Services::Logger().Error("Error saving SolvingAids");
    return stored;
}
