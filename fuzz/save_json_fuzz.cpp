// libFuzzer target for the input of "zemra-puzzle save restore": the JSON
// reader, then the field checks of a save snapshot built from what it read.
// Nothing may crash; the store is never touched by the checks.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "JsonReader.h"
#include "core/data/SaveSnapshot.h"
#include "core/data/Settings.h"
#include "core/services/MemoryLog.h"
#include "core/services/MemoryPreferenceStore.h"
#include "core/services/Services.h"

namespace {

using ZemraTool::JsonValue;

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
    } catch (const ZemraTool::JsonError&) {
        return 0;
    }
    SaveSnapshot snapshot;
    if (const JsonValue* profile = root.Find("PlayerData")) snapshot.profile = Fields(*profile);
    if (const JsonValue* game = root.Find("SaveGame"); game && !game->IsNull()) snapshot.game = Fields(*game);
    std::string error;
    if (!snapshot.Check(error) && error.empty()) std::abort();
    if (!store->Values().empty()) std::abort();
    return 0;
}
