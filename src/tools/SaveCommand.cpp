// zemra-puzzle save: export and import of the player's progress.
//
//   save dump [--data-dir DIR]           prints {"PlayerData": {...}, "SaveGame": {...} or null}
//   save restore FILE [--data-dir DIR]   writes such a file back (FILE "-" reads standard input)
//
// Field names are those of the stored lists, values the deciphered texts as
// stored; per-size and board fields are arrays of texts. dump only reads,
// from one snapshot of a store opened read-only, holding the folder's lock
// shared; restore reads the file as ProgressFile::Read does (at most 1 MiB,
// no list longer than its field), checks every field before it writes anything,
// refuses a folder another Zemra is using and writes both lists in one
// group of the store, holding the folder's lock as its one writer.
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include <CLI/CLI.hpp>

#include "CommandRegistry.h"
#include "ToolArgs.h"
#include "core/data/CipherKeys.h"
#include "core/data/ProgressFile.h"
#include "core/data/SaveSnapshot.h"
#include "core/data/Settings.h"
#include "core/services/MemoryPreferenceStore.h"
#include "core/services/Services.h"

#ifdef ZEMRA_HAVE_PLATFORM
#include "platform/services/SystemLocale.h"
#include "platform/store/DataFolder.h"
#include "platform/store/FolderLock.h"
#include "platform/store/SqlitePreferenceStore.h"
#endif

namespace ZemraTool {

namespace {

#ifdef ZEMRA_HAVE_PLATFORM

// Reads at most one byte past ProgressFile::MaxBytes, so a huge file or an
// endless stream is refused without being held.
std::string ReadCapped(std::istream& in, const std::string& source) {
    std::string text(ProgressFile::MaxBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) throw std::runtime_error("cannot read " + source);
    text.resize(static_cast<std::size_t>(in.gcount()));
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
    return text;
}

// The cipher keys of the build, and the device culture: stored numbers use
// its decimal separator, so the game on this machine reads what is read and
// written here the same way.
void PrepareServices() {
    if (!CipherKeys::IsInstalled()) Settings::Load(Settings::DefaultPath());
    Services::SetCulture(std::make_shared<DeviceCulture>());
}

// The store of a command, installed as Services::Store() and closed (its
// log folded in and removed) when this goes: declared after the folder's
// lock, it is gone before the lock lets the next reader or writer in.
class InstalledStore {
public:
    explicit InstalledStore(std::unique_ptr<SqlitePreferenceStore> store) {
        Services::SetStore(std::shared_ptr<PreferenceStore>(std::move(store)));
    }
    ~InstalledStore() { Services::SetStore(std::make_shared<MemoryPreferenceStore>()); }
    InstalledStore(const InstalledStore&) = delete;
    InstalledStore& operator=(const InstalledStore&) = delete;
};

// Both lists of the store in folder, from one snapshot, holding the
// folder's lock shared: a restore never changes the files under the read,
// and a settled folder's log is read from a copy, so nothing in the folder
// changes. unlocked tells that the folder had no lock file to hold.
bool ReadStore(const std::string& folder, SaveSnapshot& snapshot, std::string& error, bool& unlocked) {
    auto lock = FolderLock::OpenForReading(folder, error);
    if (!lock && !error.empty()) return false;
    if (lock && !lock->TakeRead(error)) return false;
    unlocked = !lock;
    auto store = SqlitePreferenceStore::OpenReadOnly(folder, error, !lock || lock->Settled());
    if (!store) return false;
    InstalledStore installed(std::move(store));
    bool read = false;
    Services::Store().Batch([&] { return read = SaveSnapshot::Read(snapshot, error); });
    if (!read && error.empty()) error = "cannot read " + folder;
    return read;
}

int Dump(const std::string& dataDir) {
    std::string error;
    std::string folder = DataFolder::Resolve(dataDir, error, false);
    if (folder.empty()) throw std::runtime_error(error);
    PrepareServices();

    SaveSnapshot snapshot;
    bool unlocked = false;
    bool read = ReadStore(folder, snapshot, error, unlocked);
    // A folder without a lock file has had no writer of this build; one that
    // starts during the read makes the file first, and the read is done
    // again under its lock.
    if (unlocked && FolderLock::Exists(folder)) read = ReadStore(folder, snapshot, error, unlocked);
    // A damaged saved game leaves the profile to show: the dump holds it
    // alone, without the SaveGame member, so that restoring it as it is
    // cannot pass for a whole dump; the status still tells of the damage.
    if (!read && snapshot.profile.empty()) throw std::runtime_error(error);
    const std::string out = ProgressFile::Write(snapshot, read);
    std::fwrite(out.data(), 1, out.size(), stdout);
    if (!read) throw std::runtime_error(error + "; the dump holds PlayerData alone");
    return 0;
}

int Restore(const std::string& file, const std::string& dataDir) {
    const std::string source = file == "-" ? "standard input" : file;
    SaveSnapshot snapshot;
    std::string error;
    if (!ProgressFile::Read(ReadInput(file), source, snapshot, error)) throw std::runtime_error(error);
    PrepareServices();
    if (!snapshot.Check(error)) throw std::runtime_error(source + ": " + error);

    std::string folder = DataFolder::Resolve(dataDir, error);
    if (folder.empty()) throw std::runtime_error(error);
    // The folder's one writer for the whole restore: a game running on it
    // would put its own profile back at its next save.
    auto lock = FolderLock::OpenForWriting(folder, error);
    if (!lock) throw std::runtime_error(error);
    FolderLock::Outcome taken = lock->TakeRun(error);
    if (taken == FolderLock::Outcome::InUse)
        throw std::runtime_error("cannot restore: another Zemra is using the data folder " + folder +
                                 "; close it and try again (nothing was written)");
    if (taken != FolderLock::Outcome::Taken || !lock->BeginRewrite(error)) throw std::runtime_error(error);
    auto store = SqlitePreferenceStore::Open(folder, error);
    if (!store) throw std::runtime_error(error);
    std::string path = store->Path();
    InstalledStore installed(std::move(store));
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
