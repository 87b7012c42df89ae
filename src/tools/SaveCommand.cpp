// zemra-puzzle save: export and import of the player's progress.
//
//   save dump [--data-dir DIR]           prints {"PlayerData": {...}, "SaveGame": {...} or null}
//   save restore FILE [--data-dir DIR]   writes such a file back (FILE "-" reads standard input)
//
// Field names are those of the stored lists, values the deciphered texts as
// stored; per-size and board fields are arrays of texts. dump only reads,
// from one snapshot of a store opened read-only; restore reads at most
// MaxInputBytes, refuses a list longer than its field while reading it,
// checks every field before it writes anything and writes both lists in
// one group of the store.
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include <CLI/CLI.hpp>

#include "CommandRegistry.h"
#include "JsonReader.h"
#include "JsonWriter.h"
#include "ToolArgs.h"
#include "core/data/CipherKeys.h"
#include "core/data/SaveSnapshot.h"
#include "core/data/Settings.h"
#include "core/services/Services.h"

#ifdef ZEMRA_HAVE_PLATFORM
#include "platform/services/SystemLocale.h"
#include "platform/store/DataFolder.h"
#include "platform/store/SqlitePreferenceStore.h"
#endif

namespace ZemraTool {

namespace {

#ifdef ZEMRA_HAVE_PLATFORM

// A real dump is a few KiB; anything past this is not one.
constexpr std::size_t MaxInputBytes = 1 << 20;
// The shape of a dump: the document, a list's object, a list, its texts.
constexpr int MaxInputDepth = 3;
// More members than any of the objects has fields.
constexpr std::size_t MaxInputMembers = 32;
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
    if (object.type != JsonValue::Type::Object) throw std::runtime_error(key + ": must be an object");
    std::vector<SaveField> fields;
    for (const auto& [name, value] : object.members) {
        SaveField field{name, {}, false};
        if (value.type == JsonValue::Type::String) {
            field.texts.push_back(value.text);
        } else if (value.type == JsonValue::Type::Array) {
            field.list = true;
            for (const auto& item : value.items) {
                if (item.type != JsonValue::Type::String)
                    throw std::runtime_error(key + "." + name + ": every entry must be a text in quotes");
                field.texts.push_back(item.text);
            }
        } else {
            throw std::runtime_error(key + "." + name + ": must be a text in quotes or a list of texts");
        }
        fields.push_back(std::move(field));
    }
    return fields;
}

SaveSnapshot SnapshotFromJson(const std::string& json, const std::string& source) {
    JsonValue root;
    JsonValue::Limits limits;
    limits.maxDepth = MaxInputDepth;
    limits.maxMembers = MaxInputMembers;
    limits.maxItems = MaxBoardSize * MaxBoardSize;
    limits.itemsOf = ItemsAllowed;
    try {
        root = JsonValue::Parse(json, limits);
    } catch (const JsonError& e) {
        throw std::runtime_error(source + ": " + e.what());
    }
    if (root.type != JsonValue::Type::Object) throw std::runtime_error(source + ": must hold one JSON object");
    for (const auto& member : root.members)
        if (member.name != PlayerData::StoreKey && member.name != PlayerData::GameData::StoreKey)
            throw std::runtime_error(source + ": unknown member \"" + member.name + "\"");
    const JsonValue* profile = root.Find(PlayerData::StoreKey);
    if (!profile) throw std::runtime_error(source + ": PlayerData is missing");
    SaveSnapshot snapshot;
    snapshot.profile = ReadFields(*profile, PlayerData::StoreKey);
    const JsonValue* game = root.Find(PlayerData::GameData::StoreKey);
    if (!game) throw std::runtime_error(source + ": SaveGame is missing (null when there is no saved game)");
    if (!game->IsNull()) snapshot.game = ReadFields(*game, PlayerData::GameData::StoreKey);
    return snapshot;
}

// Reads at most one byte past MaxInputBytes, so a huge file or an endless
// stream is refused without being held.
std::string ReadCapped(std::istream& in, const std::string& source) {
    std::string text(MaxInputBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) throw std::runtime_error("cannot read " + source);
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > MaxInputBytes)
        throw std::runtime_error(source + ": larger than " + std::to_string(MaxInputBytes) +
                                 " bytes (1 MiB); a dump is a few KiB");
    return text;
}

std::string ReadInput(const std::string& file) {
    std::string text;
    if (file == "-") {
        text = ReadCapped(std::cin, "standard input");
    } else {
        std::error_code ec;
        if (std::filesystem::is_directory(file, ec)) throw std::runtime_error(file + ": is a folder, not a file");
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            // The system's reason, e.g. a missing file or one not readable.
            const int reason = errno;
            throw std::runtime_error("cannot read " + file + ": " + std::generic_category().message(reason));
        }
        text = ReadCapped(in, file);
    }
    const std::string source = file == "-" ? "standard input" : file;
    if (text.starts_with("\xEF\xBB\xBF"))
        throw std::runtime_error(source + ": starts with a UTF-8 byte-order mark (EF BB BF); save it without one");
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF"))
        throw std::runtime_error(source + ": starts with a UTF-16 byte-order mark; the file must be UTF-8");
    return text;
}

// The cipher keys of the build, and the device culture: stored numbers use
// its decimal separator, so the game on this machine reads what is read and
// written here the same way.
void PrepareServices() {
    if (!CipherKeys::IsInstalled()) Settings::Load(Settings::DefaultPath());
    Services::SetCulture(std::make_shared<DeviceCulture>());
}

int Dump(const std::string& dataDir) {
    std::string error;
    std::string folder = DataFolder::Resolve(dataDir, error, false);
    if (folder.empty()) throw std::runtime_error(error);
    auto store = SqlitePreferenceStore::OpenReadOnly(folder, error);
    if (!store) throw std::runtime_error(error);
    Services::SetStore(std::shared_ptr<PreferenceStore>(std::move(store)));
    PrepareServices();

    // Both lists come from one snapshot, even while the game writes.
    SaveSnapshot snapshot;
    bool read = false;
    Services::Store().Batch([&] { return read = SaveSnapshot::Read(snapshot, error); });
    if (!read) throw std::runtime_error(error.empty() ? "cannot read " + folder : error);
    std::string out;
    JsonWriter w(out);
    w.BeginObject().Key(PlayerData::StoreKey);
    WriteFields(w, snapshot.profile);
    w.Key(PlayerData::GameData::StoreKey);
    if (snapshot.game)
        WriteFields(w, *snapshot.game);
    else
        w.Null();
    w.EndObject();
    out += '\n';
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}

int Restore(const std::string& file, const std::string& dataDir) {
    SaveSnapshot snapshot = SnapshotFromJson(ReadInput(file), file);
    PrepareServices();
    std::string error;
    if (!snapshot.Check(error)) throw std::runtime_error(file + ": " + error);

    std::string folder = DataFolder::Resolve(dataDir, error);
    if (folder.empty()) throw std::runtime_error(error);
    auto store = SqlitePreferenceStore::Open(folder, error);
    if (!store) throw std::runtime_error(error);
    std::string path = store->Path();
    Services::SetStore(std::shared_ptr<PreferenceStore>(std::move(store)));
    if (!snapshot.Restore(error)) throw std::runtime_error(error);
    std::printf("restored PlayerData%s into %s\n", snapshot.game ? " and SaveGame" : " (no saved game)",
                path.c_str());
    return 0;
}

#endif

struct Options {
    std::optional<std::string> dataDir;
};

int Run(const Options& options, const Args& args) {
#ifdef ZEMRA_HAVE_PLATFORM
    const std::string dataDir = options.dataDir.value_or("");
    if (options.dataDir && dataDir.empty()) throw UsageError("--data-dir needs a folder");
    if (args.empty()) throw UsageError("save needs dump or restore");
    if (args[0] == "dump") {
        ExpectCount(args, 1, "save dump");
        return Dump(dataDir);
    }
    if (args[0] == "restore") {
        ExpectCount(args, 2, "save restore");
        return Restore(args[1], dataDir);
    }
    throw UsageError("save needs dump or restore, not '" + args[0] + "'");
#else
    (void)options;
    (void)args;
    throw std::runtime_error("save needs the platform layer's preference store; this build has none");
#endif
}

CommandFunction Setup(CLI::App& command) {
    auto options = std::make_shared<Options>();
    AddValue(command, "--data-dir", "DIR", "the player's data folder (default: ZEMRA_DATA_DIR, else the game's)",
             options->dataDir)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    return [options](const Args& args) { return Run(*options, args); };
}

const RegisterCommand reg({.name = "save",
                           .summary = "the player's data as JSON (dump), or written back from a file (restore)",
                           .usage = {"save dump [--data-dir DIR]", "save restore FILE [--data-dir DIR]"},
                           .setup = Setup});

}  // namespace

}  // namespace ZemraTool
