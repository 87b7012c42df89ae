/*
 * Turns a snapshot of the profile and the optional saved game into JSON text and back. Both
 * directions use the two store keys as the top-level member names and a list of named fields, each
 * one text or a list of texts, as the content. Reading goes from cheap checks on the raw bytes,
 * through a parse under limits, to the members themselves. Only the shape is checked here: field
 * names and the meaning of the texts pass through unjudged.
 */
#include "core/data/ProgressFile.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include "core/data/PlayerData.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

namespace {

// The shape of a file: the document, a list's object, a list, its texts.
constexpr int MaxDepth = 3;
// More members than any of the objects has fields.
constexpr std::size_t MaxMembers = 32;
// The longest board field: one text per cell of the largest board.
constexpr std::size_t MaxBoardSize = 9;

// How many texts the field called name may hold at most.
std::size_t ItemsAllowed(std::string_view name) {
    // The board fields are matched by name because their length depends on the game's size; the
    // limit is that of a size 9 board, 9 texts for the input and 81 for the notes.
    if (name == "BoardInput") return MaxBoardSize;
    if (name == "BoardNotes") return MaxBoardSize * MaxBoardSize;
    for (const auto* fields : {&PlayerData::StoredFields(), &PlayerData::GameData::StoredHeaderFields(),
                               &PlayerData::GameData::StoredUsedFields()})
        for (const auto& f : *fields)
            if (name == f.name) return static_cast<std::size_t>(f.count);
    // An unknown name gets the widest limit instead of a refusal, since this function only bounds
    // lengths.
    return MaxBoardSize * MaxBoardSize;
}

void WriteFields(JsonWriter& w, const std::vector<SaveField>& fields) {
    w.BeginObject();
    for (const auto& f : fields) {
        w.Key(f.name);
        // The flag decides the form, not the number of texts: a list holding just "5" becomes
        // ["5"], a plain field "5". A field that is not a list must hold at least one text,
        // because front() on an empty vector is undefined.
        if (f.list) {
            w.BeginArray();
            for (const auto& t : f.texts) w.Value(std::string_view(t));
            w.EndArray();
        } else {
            w.Value(std::string_view(f.texts.front()));
        }
    }
    w.EndObject();
}

// The fields of the member key; false, with the fault, when one is not a
// text or a list of texts.
bool ReadFields(const JsonValue& object, const std::string& key, std::vector<SaveField>& fields,
                std::string& error) {
    if (object.type != JsonValue::Type::Object) {
        error = key + ": must be an object";
        return false;
    }
    // Fields are appended in file order, and those read before a fault stay in the list.
    for (const auto& [name, value] : object.members) {
        SaveField field{name, {}, false};
        if (value.type == JsonValue::Type::String) {
            field.texts.push_back(value.text);
        } else if (value.type == JsonValue::Type::Array) {
            // Set even for an empty array, so that it is written back as an empty list.
            field.list = true;
            for (const auto& item : value.items) {
                if (item.type != JsonValue::Type::String) {
                    error = key + "." + name + ": every entry must be a text in quotes";
                    return false;
                }
                field.texts.push_back(item.text);
            }
        } else {
            error = key + "." + name + ": must be a text in quotes or a list of texts";
            return false;
        }
        fields.push_back(std::move(field));
    }
    return true;
}

}  // namespace

std::string ProgressFile::Write(const SaveSnapshot& snapshot, bool withGame) {
    std::string out;
    JsonWriter w(out);
    w.BeginObject().Key(PlayerData::StoreKey);
    WriteFields(w, snapshot.profile);
    // Without the game the member is left out entirely, and Read refuses such a text; an absent
    // game is written as null, which Read accepts.
    if (withGame) {
        w.Key(PlayerData::GameData::StoreKey);
        if (snapshot.game)
            WriteFields(w, *snapshot.game);
        else
            w.Null();
    }
    w.EndObject();
    out += '\n';
    return out;
}

bool ProgressFile::Read(std::string_view text, const std::string& source, SaveSnapshot& out, std::string& error) {
    // Cleared first, but a later fault can leave it partly filled, for example with the profile
    // when SaveGame is missing. Use it only when the result is true.
    out = SaveSnapshot();
    const auto refuse = [&](const std::string& fault) {
        error = source + ": " + fault;
        return false;
    };
    if (text.size() > MaxBytes)
        return refuse("larger than " + std::to_string(MaxBytes) + " bytes (1 MiB); a dump is a few KiB");
    // Byte-order marks are looked for before parsing, so that the fault names the encoding.
    if (text.starts_with("\xEF\xBB\xBF"))
        return refuse("starts with a UTF-8 byte-order mark (EF BB BF); save it without one");
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF"))
        return refuse("starts with a UTF-16 byte-order mark; the file must be UTF-8");

    JsonValue root;
    JsonValue::Limits limits;
    limits.maxDepth = MaxDepth;
    limits.maxMembers = MaxMembers;
    limits.maxItems = MaxBoardSize * MaxBoardSize;
    limits.itemsOf = ItemsAllowed;
    std::string fault;
    if (!JsonValue::TryParse(text, limits, root, fault)) return refuse(fault);
    if (root.type != JsonValue::Type::Object) return refuse("must hold one JSON object");
    // Runs before the lookups, so a misspelt "Savegame" is reported as unknown, not as a missing
    // SaveGame.
    for (const auto& member : root.members)
        if (member.name != PlayerData::StoreKey && member.name != PlayerData::GameData::StoreKey)
            return refuse("unknown member \"" + member.name + "\"");
    const JsonValue* profile = root.Find(PlayerData::StoreKey);
    if (!profile) return refuse("PlayerData is missing");
    if (!ReadFields(*profile, PlayerData::StoreKey, out.profile, fault)) return refuse(fault);
    const JsonValue* game = root.Find(PlayerData::GameData::StoreKey);
    if (!game) return refuse("SaveGame is missing (null when there is no saved game)");
    if (!game->IsNull()) {
        // The optional needs a value before ReadFields can fill it; for null it stays empty,
        // meaning no saved game.
        out.game.emplace();
        if (!ReadFields(*game, PlayerData::GameData::StoreKey, *out.game, fault)) return refuse(fault);
    }
    return true;
}
