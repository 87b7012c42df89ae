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
    if (name == "BoardInput") return MaxBoardSize;
    if (name == "BoardNotes") return MaxBoardSize * MaxBoardSize;
    for (const auto* fields : {&PlayerData::StoredFields(), &PlayerData::GameData::StoredHeaderFields(),
                               &PlayerData::GameData::StoredUsedFields()})
        for (const auto& f : *fields)
            if (name == f.name) return static_cast<std::size_t>(f.count);
    return MaxBoardSize * MaxBoardSize;
}

void WriteFields(JsonWriter& w, const std::vector<SaveField>& fields) {
    w.BeginObject();
    for (const auto& f : fields) {
        w.Key(f.name);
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

std::vector<SaveField> ReadFields(const JsonValue& object, const std::string& key) {
    using Error = ProgressFile::Error;
    if (object.type != JsonValue::Type::Object) throw Error(key + ": must be an object");
    std::vector<SaveField> fields;
    for (const auto& [name, value] : object.members) {
        SaveField field{name, {}, false};
        if (value.type == JsonValue::Type::String) {
            field.texts.push_back(value.text);
        } else if (value.type == JsonValue::Type::Array) {
            field.list = true;
            for (const auto& item : value.items) {
                if (item.type != JsonValue::Type::String)
                    throw Error(key + "." + name + ": every entry must be a text in quotes");
                field.texts.push_back(item.text);
            }
        } else {
            throw Error(key + "." + name + ": must be a text in quotes or a list of texts");
        }
        fields.push_back(std::move(field));
    }
    return fields;
}

}  // namespace

std::string ProgressFile::Write(const SaveSnapshot& snapshot, bool withGame) {
    std::string out;
    JsonWriter w(out);
    w.BeginObject().Key(PlayerData::StoreKey);
    WriteFields(w, snapshot.profile);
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

SaveSnapshot ProgressFile::Read(std::string_view text, const std::string& source) {
    if (text.size() > MaxBytes)
        throw Error(source + ": larger than " + std::to_string(MaxBytes) + " bytes (1 MiB); a dump is a few KiB");
    if (text.starts_with("\xEF\xBB\xBF"))
        throw Error(source + ": starts with a UTF-8 byte-order mark (EF BB BF); save it without one");
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF"))
        throw Error(source + ": starts with a UTF-16 byte-order mark; the file must be UTF-8");

    JsonValue root;
    JsonValue::Limits limits;
    limits.maxDepth = MaxDepth;
    limits.maxMembers = MaxMembers;
    limits.maxItems = MaxBoardSize * MaxBoardSize;
    limits.itemsOf = ItemsAllowed;
    try {
        root = JsonValue::Parse(text, limits);
    } catch (const JsonError& e) {
        throw Error(source + ": " + e.what());
    }
    if (root.type != JsonValue::Type::Object) throw Error(source + ": must hold one JSON object");
    for (const auto& member : root.members)
        if (member.name != PlayerData::StoreKey && member.name != PlayerData::GameData::StoreKey)
            throw Error(source + ": unknown member \"" + member.name + "\"");
    const JsonValue* profile = root.Find(PlayerData::StoreKey);
    if (!profile) throw Error(source + ": PlayerData is missing");
    SaveSnapshot snapshot;
    snapshot.profile = ReadFields(*profile, PlayerData::StoreKey);
    const JsonValue* game = root.Find(PlayerData::GameData::StoreKey);
    if (!game) throw Error(source + ": SaveGame is missing (null when there is no saved game)");
    if (!game->IsNull()) snapshot.game = ReadFields(*game, PlayerData::GameData::StoreKey);
    return snapshot;
}
