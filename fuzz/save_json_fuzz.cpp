// libFuzzer target for the input of "zemra-puzzle save restore": the JSON
// reader, then the field checks of a save snapshot built from what it read.
// Nothing may crash; the store is never touched by the checks.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "core/util/JsonReader.h"
#include "core/data/SaveSnapshot.h"
#include "core/data/Settings.h"
#include "core/services/MemoryLog.h"
#include "core/services/MemoryPreferenceStore.h"
#include "core/services/Services.h"

namespace {

using JsonValue;

// The fields of one member, read as the command does (texts or lists of
// texts; anything else is skipped here, the command refuses it).
std::vector<SaveField> Fields(const JsonValue& object) {
    std::vector<SaveField> fields;
    for (const auto& [name, value] : object.members) {
        SaveField field{name, {}, value.type == JsonValue::Type::Array};
        if (value.type == JsonValue::Type::String) field.texts.push_back(value.text);
        for (const auto& item : value.items)
            if (item.type == JsonValue::Type::String) field.texts.push_back(item.text);
        fields.push_back(std::move(field));
    }
    return fields;
}

// Aborts unless value keeps limits; name is the member it belongs to.
void Within(const JsonValue& value, const JsonValue::Limits& limits, int depth, const std::string* name) {
    if (depth > limits.maxDepth || value.members.size() > limits.maxMembers) std::abort();
    if (value.items.size() > (name ? limits.itemsOf(*name) : limits.maxItems)) std::abort();
    for (const auto& item : value.items) Within(item, limits, depth + 1, nullptr);
    for (const auto& member : value.members) Within(member.value, limits, depth + 1, &member.name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto store = [] {
        Settings::Load(Settings::DefaultPath());
        auto s = std::make_shared<MemoryPreferenceStore>();
        Services::SetStore(s);
        Services::SetLogger(std::make_shared<MemoryLog>());
        return s;
    }();
    JsonValue root;
    try {
        root = JsonValue::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const JsonError&) {
        return 0;
    }
    // Read again with the caps of a restore: whatever comes back keeps them.
    JsonValue::Limits limits;
    limits.maxDepth = 3;
    limits.maxMembers = 32;
    limits.maxItems = 81;
    limits.itemsOf = [](std::string_view name) -> std::size_t { return name.size() % 2 ? 6 : 81; };
    try {
        Within(JsonValue::Parse(std::string_view(reinterpret_cast<const char*>(data), size), limits), limits, 0,
               nullptr);
    } catch (const JsonError&) {
    }
    SaveSnapshot snapshot;
    if (const JsonValue* profile = root.Find("PlayerData")) snapshot.profile = Fields(*profile);
    if (const JsonValue* game = root.Find("SaveGame"); game && !game->IsNull()) snapshot.game = Fields(*game);
    std::string error;
    if (!snapshot.Check(error) && error.empty()) std::abort();
    if (!store->Values().empty()) std::abort();
    return 0;
}
