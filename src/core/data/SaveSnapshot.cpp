// The saved lists as named fields: reading and deciphering a stored list,
// the field layouts (the profile's, the saved game's with or without the
// aids used) and grouping entries by them, the checks of a field's texts
// and their collection in stored order; then Read, Check and Restore.
#include "core/data/SaveSnapshot.h"

#include <exception>

#include "core/data/Helper.h"
#include "core/data/PlayerData.h"
#include "core/data/StoredLimits.h"
#include "core/data/StoredValue.h"
#include "core/data/StringArray.h"
#include "core/data/Utf8.h"
#include "core/puzzle/BoardSize.h"
#include "core/services/Services.h"
#include "core/util/SeedText.h"

namespace {
using Kind = PlayerData::FieldKind;
using Field = PlayerData::StoredField;

// A plain entry longer than this no longer fits the 255 characters of a
// stored entry once enciphered.
constexpr std::size_t MaxPlainLength = 87;

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Decodes and deciphers the list stored as raw under key.
bool ReadList(const std::string& key, const std::string& raw, std::vector<std::string>& entries,
              std::string& error) {
    auto decoded = StringArray::Decode(raw, key, error);
    if (!decoded) return false;
    // An error here, although loading treats an empty list like a missing one: a snapshot needs
    // real entries.
    if (decoded->empty()) {
        error = key + " holds an empty list";
        return false;
    }
    // A copy is deciphered so that the enciphered originals remain for finding the entry that
    // failed.
    std::vector<std::string> plain = *decoded;
    try {
        Helper::CryptStrings(plain, false);
    } catch (const std::exception& e) {
        // Entries before the failing one are converted, the rest untouched.
        std::size_t i = 0;
        while (i < plain.size() && plain[i] != (*decoded)[i]) ++i;
        error = key + " entry " + std::to_string(i) + " cannot be deciphered: " + e.what();
        return false;
    }
    entries = std::move(plain);
    return true;
}

// The name of entry index of a list laid out as fields ("LevelPointer[2]"),
// and why the load refused it: the value the game does not give the field
// (StoredLimits), else its text.
std::string EntryName(const std::vector<Field>& fields, std::size_t index) {
    // Walks the fields by their spans. For index 14 the twelve single fields move start to 12, and
    // LevelPointer covers 12-17, giving "LevelPointer[2]".
    std::size_t start = 0;
    for (const auto& f : fields) {
        auto count = static_cast<std::size_t>(f.count);
        if (index < start + count)
            return f.count == 1 ? f.name : std::string(f.name) + "[" + std::to_string(index - start) + "]";
        start += count;
    }
    return "entry " + std::to_string(index);
}

std::string LoadRefusal(const std::vector<Field>& fields, const std::vector<std::string>& entries,
                        std::size_t index) {
    std::size_t start = 0;
    for (const auto& f : fields) {
        start += static_cast<std::size_t>(f.count);
        if (index >= start) continue;
        std::string reason = StoredLimits::Refusal(f.name, entries[index], StoredLimits::Use::Load);
        return reason.empty() ? "cannot read " + Quoted(entries[index]) : reason;
    }
    return "cannot read " + Quoted(entries[index]);
}

// The saved game's fields for a board of size n; with used, the aids used
// after the board, which a record stored before they were kept lacks.
std::vector<Field> GameFields(int n, bool used) {
    std::vector<Field> fields = PlayerData::GameData::StoredHeaderFields();
    fields.push_back({"BoardInput", Kind::Text, n});
    fields.push_back({"BoardNotes", Kind::Text, n * n});
    if (used) {
        const auto& usedFields = PlayerData::GameData::StoredUsedFields();
        fields.insert(fields.end(), usedFields.begin(), usedFields.end());
    }
    return fields;
}

// Whether fields name one of the aids used.
bool NamesUsedField(const std::vector<SaveField>& fields) {
    for (const auto& f : PlayerData::GameData::StoredUsedFields())
        for (const auto& g : fields)
            if (g.name == f.name) return true;
    return false;
}

// The entries must cover the whole layout, as there is no bounds check. Both callers ensure this
// by calling it only after ApplyStoredEntries succeeded. Entries beyond the layout are dropped.
std::vector<SaveField> Group(const std::vector<Field>& fields, const std::vector<std::string>& entries) {
    std::vector<SaveField> out;
    std::size_t i = 0;
    for (const auto& f : fields) {
        auto count = static_cast<std::size_t>(f.count);
        // Must stay the same rule as wantList in Collect, or a snapshot just read would be refused
        // on restoring.
        bool list = f.count != 1 || std::string(f.name).starts_with("Board");
        out.push_back({f.name, std::vector<std::string>(entries.begin() + static_cast<std::ptrdiff_t>(i),
                                                        entries.begin() + static_cast<std::ptrdiff_t>(i + count)),
                       list});
        i += count;
    }
    return out;
}

// The parsed values are thrown away; only whether the text can be read counts.
bool Parses(Kind kind, const std::string& text) {
    int i = 0;
    bool b = false;
    Duration d;
    float f = 0;
    switch (kind) {
        case Kind::Text: {
            // Stored texts keep the low 8 bits of each character: anything
            // above U+00FF would come back as another character.
            const std::u16string units = Utf8::ToUtf16(text);
            // Counted in UTF-16 units and not in bytes, so an "é" uses one of the 87 places.
            if (units.size() > MaxPlainLength) return false;
            for (char16_t unit : units)
                if (unit > 0xFF) return false;
            return true;
        }
        case Kind::Int: return StoredValue::ParseInt(text, i);
        case Kind::Bool: return StoredValue::ParseBool(text, b);
        case Kind::Duration: return StoredValue::ParseDuration(text, d);
        case Kind::Float: return StoredValue::ParseFloat(text, f);
    }
    return false;
}

// Each text completes the "is not ..." message in Collect. The 87 has to follow MaxPlainLength.
const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Text: return "a text of at most 87 characters, none above U+00FF";
        case Kind::Int: return "a whole number";
        case Kind::Bool: return "True or False";
        case Kind::Duration: return "a duration like 00:02:35";
        case Kind::Float: return "a number";
    }
    return "";
}

// Checks the given fields against their layout and collects the entries in
// stored order. A board field's texts are checked by boardCheck.
bool Collect(const std::string& key, const std::vector<Field>& layout, const std::vector<SaveField>& given,
             std::vector<std::string>& entries, std::string& error,
             bool (*boardCheck)(const std::string& name, const std::string& text, int n) = nullptr, int n = 0) {
    for (const auto& g : given) {
        bool known = false;
        for (const auto& f : layout) known = known || g.name == f.name;
        if (!known) {
            error = key + ": unknown field " + Quoted(g.name);
            return false;
        }
    }
    for (const auto& f : layout) {
        const SaveField* found = nullptr;
        for (const auto& g : given) {
            if (g.name != f.name) continue;
            if (found) {
                error = key + "." + f.name + ": given twice";
                return false;
            }
            found = &g;
        }
        const std::string where = key + "." + f.name;
        if (!found) {
            error = where + ": missing";
            return false;
        }
        bool wantList = f.count != 1 || std::string(f.name).starts_with("Board");
        if (found->list != wantList) {
            error = where + (wantList ? ": must be a list of texts" : ": must be a text, not a list");
            return false;
        }
        if (found->texts.size() != static_cast<std::size_t>(f.count)) {
            error = where + ": " + std::to_string(f.count) + " texts needed, " + std::to_string(found->texts.size()) +
                    " given";
            return false;
        }
        for (std::size_t i = 0; i < found->texts.size(); ++i) {
            const std::string at = wantList ? where + "[" + std::to_string(i) + "]" : where;
            // A seed is read as the game's --seed reads it (seeds from 2^31 on
            // wrap to the negative ones) and stored as the signed seed.
            std::string text = found->texts[i];
            if (int seed = 0; std::string_view(f.name) == "Seed" && !StoredValue::ParseInt(text, seed)) {
                const std::optional<std::int32_t> wrapped = SeedText::Parse(text);
                if (!wrapped) {
                    error = at + ": " + Quoted(text) + " is not a whole number from " + SeedText::RangeText;
                    return false;
                }
                text = StoredValue::FormatInt(*wrapped);
            }
            bool board = boardCheck && std::string(f.name).starts_with("Board");
            if (board ? !boardCheck(f.name, text, n) : !Parses(f.kind, text)) {
                error = at + ": " + Quoted(text) + " is not " +
                        (board ? (std::string(f.name) == "BoardInput"
                                      ? std::to_string(n) + " digits from 0 to " + std::to_string(n)
                                      : std::to_string(n) + " flags of 0 or 1")
                               : KindName(f.kind));
                return false;
            }
            const std::string reason = StoredLimits::Refusal(f.name, text, StoredLimits::Use::Restore, n);
            if (!reason.empty()) {
                error = at + ": " + reason;
                return false;
            }
            entries.push_back(text);
        }
    }
    return true;
}

// Stricter than ApplyStoredEntries, which takes longer texts and any digit. For size 4 a column
// must be four characters from '0' to '4', so "1235" is refused; notes allow only '0' and '1'.
bool BoardTextIsGood(const std::string& name, const std::string& text, int n) {
    if (text.size() != static_cast<std::size_t>(n)) return false;
    char highest = name == "BoardInput" ? static_cast<char>('0' + n) : '1';
    for (char ch : text)
        if (ch < '0' || ch > highest) return false;
    return true;
}

// Whether entries can be enciphered and stored under key.
bool Storable(const std::string& key, std::vector<std::string> entries, std::string& error) {
    // A trial run on the by-value copy: the caller's plain entries stay as they are and the
    // encoded result is discarded.
    try {
        Helper::CryptStrings(entries, true);
    } catch (const std::exception& e) {
        error = key + " cannot be enciphered: " + e.what();
        return false;
    }
    return StringArray::Encode(entries, key, error).has_value();
}
}  // namespace

bool SaveSnapshot::Read(SaveSnapshot& out, std::string& error) {
    out = SaveSnapshot();
    // The profile is checked by reading it into PlayerData, which gets back
    // what it held: a running game's profile is not the store's to replace.
    struct KeptProfile {
        std::vector<std::string> entries = PlayerData::StoredEntries();
        ~KeptProfile() { PlayerData::ApplyStoredEntries(entries); }
    } kept;
    auto& store = Services::Store();
    const std::string profileKey = PlayerData::StoreKey;
    auto raw = store.GetString(profileKey);
    if (!raw) {
        error = "there is no " + profileKey + " in the store";
        return false;
    }
    std::vector<std::string> entries;
    if (!ReadList(profileKey, *raw, entries, error)) return false;
    const auto& fields = PlayerData::StoredFields();
    int failed = 0;
    if (!PlayerData::ApplyStoredEntries(entries, &failed)) {
        auto index = static_cast<std::size_t>(failed);
        if (index >= entries.size())
            error = profileKey + " has " + std::to_string(entries.size()) + " entries, " +
                    std::to_string(PlayerData::StoredEntryCount) + " needed";
        else
            error = profileKey + "." + EntryName(fields, index) + ": " + LoadRefusal(fields, entries, index);
        return false;
    }
    out.profile = Group(fields, entries);

    const std::string gameKey = PlayerData::GameData::StoreKey;
    raw = store.GetString(gameKey);
    if (!raw) return true;
    if (!ReadList(gameKey, *raw, entries, error)) return false;
    PlayerData::GameData game;
    if (!game.ApplyStoredEntries(entries, &failed)) {
        auto index = static_cast<std::size_t>(failed);
        int size = 0;
        if (index == 3 && index < entries.size() && StoredValue::ParseInt(entries[3], size))
            error = gameKey + ".Size: " + Quoted(entries[3]) + " lies outside 4-9";
        else if (index >= entries.size())
            error = gameKey + " has " + std::to_string(entries.size()) + " entries, too few for size " +
                    std::to_string(game.Size);
        else
            error = gameKey + "." + EntryName(GameFields(game.Size, true), index) + ": " +
                    LoadRefusal(GameFields(game.Size, true), entries, index);
        return false;
    }
    const auto n = static_cast<std::size_t>(game.Size);
    const bool used = entries.size() > PlayerData::GameData::HeaderEntryCount + n + n * n;
    out.game = Group(GameFields(game.Size, used), entries);
    return true;
}

// A dry run of Restore: the prepared entries and game are discarded, and neither the store nor the
// live fields change.
bool SaveSnapshot::Check(std::string& error) const {
    std::vector<std::string> profileEntries;
    std::optional<PlayerData::GameData> savedGame;
    return Prepare(profileEntries, savedGame, error);
}

bool SaveSnapshot::Prepare(std::vector<std::string>& profileEntries, std::optional<PlayerData::GameData>& savedGame,
                           std::string& error) const {
    const std::string profileKey = PlayerData::StoreKey;
    const std::string gameKey = PlayerData::GameData::StoreKey;
    if (!Collect(profileKey, PlayerData::StoredFields(), profile, profileEntries, error)) return false;

    if (game) {
        // The size decides the shape of the board fields; read it first.
        int n = 0;
        for (const auto& f : *game)
            if (f.name == "Size" && !f.list && f.texts.size() == 1) StoredValue::ParseInt(f.texts[0], n);
        if (!BoardSize::FromInt(n)) {
            error = gameKey + ".Size: missing or not a size from 4 to 9";
            return false;
        }
        std::vector<std::string> gameEntries;
        // A saved game exported before the aids used were kept has neither
        // field and is stored with none used.
        if (!Collect(gameKey, GameFields(n, NamesUsedField(*game)), *game, gameEntries, error, BoardTextIsGood, n))
            return false;
        savedGame.emplace();
        if (!savedGame->ApplyStoredEntries(gameEntries)) {
            error = gameKey + " cannot be read back";
            return false;
        }
        if (!Storable(gameKey, *savedGame->StoredEntries(), error)) return false;
    }

    return Storable(profileKey, profileEntries, error);
}

bool SaveSnapshot::Restore(std::string& error) const {
    const std::string profileKey = PlayerData::StoreKey;
    const std::string gameKey = PlayerData::GameData::StoreKey;
    std::vector<std::string> profileEntries;
    std::optional<PlayerData::GameData> savedGame;
    if (!Prepare(profileEntries, savedGame, error)) return false;
    // Everything is checked; only now does anything change, in one group:
    // the profile and the saved game are replaced together or not at all.
    // A refused group leaves the profile in memory as it was too, so that a
    // running game's next save does not store half an import.
    const std::vector<std::string> profileBefore = PlayerData::StoredEntries();
    PlayerData::ApplyStoredEntries(profileEntries);
    bool written = Services::Store().Batch([&] {
        if (!PlayerData::SavePlayerData()) {
            error = profileKey + " could not be written";
            return false;
        }
        if (savedGame ? !savedGame->Save() : !PlayerData::GameData::DeleteSaveGame()) {
            error = gameKey + " could not be written";
            return false;
        }
        return true;
    });
    if (!written && error.empty()) error = profileKey + " and " + gameKey + " could not be written";
    if (!written) {
        PlayerData::ApplyStoredEntries(profileBefore);
        error += "; the store was left as it was";
        // Where and why, as the store says: the data folder and the system's reason.
        const StoreFailure& why = Services::Store().LastFailure();
        if (why.GetKind() != StoreFailure::Kind::None) {
            error += " (";
            error += why.Where();
            error += ')';
        }
    }
    return written;
}
