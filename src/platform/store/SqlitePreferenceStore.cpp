// The SQLite preference store.
//
//   helpers          kinds of failure, statements in use, moving a damaged
//                    file aside, the files of a failed opening, URIs
//   opening          Open, OpenReadOnly (immutable, as it is, private copy)
//   connecting       Connect: checks of the file, journal, statements
//   single changes   Failure (folder and reason), SetString, GetString, HasKey, DeleteKey
//   groups           BeginGroup, CommitGroup, RollBackGroup: one transaction per outermost Batch
#include "platform/store/SqlitePreferenceStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "core/services/Services.h"
#include "platform/store/StoreFaults.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/WebStoreSync.h"
#endif

namespace {
constexpr const char* SetSql =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr const char* GetSql = "SELECT value FROM prefs WHERE key = ?1";
constexpr const char* HasSql = "SELECT 1 FROM prefs WHERE key = ?1";
constexpr const char* DeleteSql = "DELETE FROM prefs WHERE key = ?1";
constexpr int BusyTimeoutMs = 2000;

// Codes that mean the file itself cannot serve as our database.
bool MeansUnreadable(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// The kind of failure an SQLite result code stands for when the system gave
// no error number.
StoreFailure::Kind KindOfCode(int rc) {
    switch (rc & 0xff) {
    case SQLITE_FULL:
        return StoreFailure::Kind::DiskFull;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
    case SQLITE_AUTH:
        return StoreFailure::Kind::ReadOnly;
    default:
        return StoreFailure::Kind::DiskError;
    }
}

// The system's error for a store file or its folder that cannot be written;
// 0 when both can.
int WriteRefusal(const std::string& file, const std::string& folder) {
    if (access(file.c_str(), W_OK) != 0 && errno != ENOENT) return errno;
    if (access(folder.c_str(), W_OK) != 0) return errno;
    return 0;
}

// Resets a statement and its bindings when it goes out of use.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement(statement) {}
    ~StatementUse() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;
    bool Bind(int index, const std::string& text) {
        return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) ==
               SQLITE_OK;
    }
    int Step() { return sqlite3_step(statement); }

private:
    sqlite3_stmt* statement;
};

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

// Renames the database file (and the journal files that belong to it) to a
// free name with the timestamp; returns the new name of the database file.
std::string MoveAside(const std::string& path, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string base = path + ".unreadable-" + UtcStamp();
    std::string target = base;
    for (int n = 2; fs::exists(target, ec) || fs::exists(target + "-wal", ec); ++n) target = base + "-" + std::to_string(n);
    fs::rename(path, target, ec);
    if (ec) {
        error = "cannot move " + path + " aside: " + ec.message();
        return "";
    }
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        if (fs::exists(path + suffix, ec)) fs::rename(path + suffix, target + suffix, ec);
    }
    return target;
}

// The store file and its journal files that exist at path.
std::vector<std::string> PresentFiles(const std::string& path) {
    std::vector<std::string> present;
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        if (std::filesystem::exists(path + suffix, ec)) present.push_back(path + suffix);
    }
    return present;
}

// After an opening that failed (a full disk, a folder that turned out not
// to be writable): the files it left that were not there before and hold
// nothing of the player's go again. A new store file holds no row yet, a new
// log nothing committed (the opening committed nothing), and the index is
// only a cache of the log.
void RemoveNewEmptyFiles(const std::string& path, const std::vector<std::string>& before) {
    std::error_code ec;
    for (const std::string& file : PresentFiles(path)) {
        if (std::find(before.begin(), before.end(), file) == before.end()) std::filesystem::remove(file, ec);
    }
}

// path as a file: URI, with every byte that is not plainly safe escaped.
std::string FileUri(const std::string& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char ch : path) {
        bool plain = std::isalnum(ch) || ch == '/' || ch == '-' || ch == '_' || ch == '.' || ch == '~';
        if (plain) {
            uri += static_cast<char>(ch);
        } else {
            uri += '%';
            uri += hex[ch >> 4];
            uri += hex[ch & 15];
        }
    }
    return uri;
}

// A fresh private folder under the system's temporary folder, or "".
std::string PrivateFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zemra-read-XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : std::string();
}
}  // namespace

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(const std::string& folder, std::string& error) {
    std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore());
    store->path = folder + "/" + FileName;
    const std::vector<std::string> before = PresentFiles(store->path);
    Outcome outcome = store->Connect(false, error);
    if (outcome == Outcome::Unreadable) {
        std::string reason = error;
        store->Close();
        std::string target = MoveAside(store->path, error);
        if (target.empty()) return nullptr;
        store->movedAside = target;
        Services::Logger().Error("The preference store " + store->path + " could not be read (" + reason +
                                 "); it was moved to " + target + " and a fresh store started");
        outcome = store->Connect(false, error);
    }
    if (outcome != Outcome::Ok) {
        error = store->path + ": " + error;
        store->Close();
        RemoveNewEmptyFiles(store->path, before);
        return nullptr;
    }
    error.clear();
    return store;
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::OpenReadOnly(const std::string& folder,
                                                                           std::string& error, bool settled) {
    namespace fs = std::filesystem;
    std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore());
    store->path = folder + "/" + FileName;
    std::error_code ec;
    if (!fs::is_regular_file(store->path, ec)) {
        error = "there is no preference store " + store->path;
        return nullptr;
    }
    // A reader in write-ahead-log mode needs the shared index file next to
    // the store, and makes it (and the log) when they are missing; both
    // would stay behind, and a read-only folder refuses them. So: without a
    // log nothing is pending (a store in use always has one) and the file is
    // read as immutable; with the log and its index (the store is in use, or
    // its user was stopped) it is read as it is; a log without its index is
    // read from a private copy of the two. In a settled folder the log is
    // always read from the copy: reading it as it is would rebuild the index
    // of a stopped user in place, and no writer can change the files while
    // they are copied.
    bool hasIndex = fs::exists(store->path + "-shm", ec);
    bool hasLog = fs::exists(store->path + "-wal", ec);
    if (!hasLog) {
        store->openName = FileUri(store->path) + "?immutable=1";
    } else if (!hasIndex || settled) {
        store->privateCopy = PrivateFolder();
        std::string copy = store->privateCopy + "/" + FileName;
        bool copied = !store->privateCopy.empty() && fs::copy_file(store->path, copy, ec) &&
                      fs::copy_file(store->path + "-wal", copy + "-wal", ec);
        if (!copied) {
            error = "cannot copy " + store->path + " and its log to read them" + (ec ? ": " + ec.message() : "");
            return nullptr;
        }
        store->openName = FileUri(copy);
    }
    if (store->Connect(true, error) != Outcome::Ok) {
        error = store->path + ": " + error;
        return nullptr;
    }
    error.clear();
    return store;
}

SqlitePreferenceStore::Outcome SqlitePreferenceStore::Connect(bool readOnly, std::string& error) {
    Close();
    StoreFaults::ArmFromEnvironment();
    this->readOnly = readOnly;
    int flags = readOnly ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (!openName.empty()) flags |= SQLITE_OPEN_URI;
    const std::string& name = openName.empty() ? path : openName;
    int rc = sqlite3_open_v2(name.c_str(), &db, flags, StoreFaults::Armed() ? StoreFaults::FileLayer() : nullptr);
    auto fail = [&](int code) {
        error = db ? Failure().Reason() : sqlite3_errstr(code);
        Outcome outcome = MeansUnreadable(code) ? Outcome::Unreadable : Outcome::Failed;
        Close();
        return outcome;
    };
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, BusyTimeoutMs);

    // The first read of the file tells whether it is a database at all;
    // quick_check finds damaged pages in one that claims to be.
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    rc = sqlite3_step(check);
    std::string verdict = rc == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0)) : "";
    sqlite3_finalize(check);
    if (rc != SQLITE_ROW) return fail(rc);
    if (verdict != "ok") {
        error = "damaged database: " + verdict;
        Close();
        return Outcome::Unreadable;
    }

    // A prefs table of another shape (or, read-only, none at all) means the
    // file is not ours; it is checked before anything is written to it.
    sqlite3_stmt* shape = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT key, value FROM prefs LIMIT 0", -1, &shape, nullptr);
    sqlite3_finalize(shape);
    if (rc != SQLITE_OK) {
        bool missing = std::string(sqlite3_errmsg(db)).starts_with("no such table");
        if ((rc & 0xff) != SQLITE_ERROR) return fail(rc);
        if (!missing || readOnly) {
            error = std::string("not a preference database: ") + sqlite3_errmsg(db);
            Close();
            return Outcome::Unreadable;
        }
    }

    // SQLite opens a file it may not write read-only without a word; the
    // writer refuses it instead of failing at every write.
    if (!readOnly && sqlite3_db_readonly(db, "main") == 1) {
        const int refusal = WriteRefusal(path, path.substr(0, path.rfind('/')));
        error = refusal != 0 ? std::strerror(refusal) : "the store file is read-only";
        Close();
        return Outcome::Failed;
    }
    if (!readOnly) {
        const char* setup =
            "PRAGMA journal_mode=WAL;"
#ifdef __EMSCRIPTEN__
            // The page's files live in memory, and emscripten's fsync writes
            // the whole folder to IndexedDB through IDBFS's syncfs, which
            // never answers a transaction the browser refuses (the game then
            // waited for ever): a change is kept by Kept's Persist alone.
            "PRAGMA synchronous=OFF;"
#else
            "PRAGMA synchronous=FULL;"
#endif
            "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL);";
        rc = sqlite3_exec(db, setup, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return fail(rc);
    }
    struct {
        const char* sql;
        sqlite3_stmt** statement;
    } statements[] = {{SetSql, &setStatement}, {GetSql, &getStatement}, {HasSql, &hasStatement},
                      {DeleteSql, &deleteStatement}};
    for (auto& s : statements) {
        rc = sqlite3_prepare_v3(db, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.statement, nullptr);
        if (rc != SQLITE_OK) return fail(rc);
    }
    return Outcome::Ok;
}

void SqlitePreferenceStore::Close() {
    for (sqlite3_stmt** s : {&setStatement, &getStatement, &hasStatement, &deleteStatement}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (db) sqlite3_close_v2(db);
    db = nullptr;
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    Close();
    if (!privateCopy.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(privateCopy, ec);
    }
}

StoreFailure SqlitePreferenceStore::Failure() const {
    const std::string folder = path.substr(0, path.rfind('/'));
    if (!db) return StoreFailure(StoreFailure::Kind::DiskError, folder, "the store is not open");
    int number = sqlite3_system_errno(db);
    const int rc = sqlite3_extended_errcode(db);
    // SQLite opens a file it may not write read-only without a word, and a
    // file it cannot make reports the failure of its last try: the file or
    // the folder tells the reason.
    if (KindOfCode(rc) == StoreFailure::Kind::ReadOnly) {
        if (const int refusal = WriteRefusal(path, folder); refusal != 0) number = refusal;
    }
    // A write short of room reports the full disk but keeps no error number;
    // one the fault layer refused before SQLite ran failed as a broken disk.
    if (number == 0 && (rc & 0xff) == SQLITE_FULL) number = ENOSPC;
    if (number == 0 && rc == SQLITE_OK) number = EIO;
    std::string reason = number != 0 ? std::strerror(number) : std::string();
    const std::string message = sqlite3_errmsg(db);
    if (reason.empty()) {
        reason = message;
    } else if (rc != SQLITE_OK && message != reason) {
        reason += " (" + message + ")";
    }
    return StoreFailure(StoreFailure::KindOfErrno(number, KindOfCode(rc)), folder, reason);
}

void SqlitePreferenceStore::LogFailure(const char* action, const std::string& key) const {
    Services::Logger().Error(std::string("Preference store: cannot ") + action + " " + key + " " + Failure().Where());
}

bool SqlitePreferenceStore::RefuseWrite(const char* action, const std::string& key) {
    // A store opened read-only refuses quietly: the game said once that
    // nothing is kept.
    if (readOnly) {
        WriteFailed(StoreFailure(StoreFailure::Kind::ReadOnly, path.substr(0, path.rfind('/')), "opened read-only"));
        return false;
    }
    LogFailure(action, key);
    WriteFailed(Failure());
    return false;
}

bool SqlitePreferenceStore::SetString(const std::string& key, const std::string& value) {
    if (!db) return false;
    StatementUse use(setStatement);
    if (readOnly || StoreFaults::Hit() || !use.Bind(1, key) || !use.Bind(2, value) || use.Step() != SQLITE_DONE)
        return RefuseWrite("store", key);
    return sqlite3_get_autocommit(db) == 0 || Kept("store", key);
}

std::optional<std::string> SqlitePreferenceStore::GetString(const std::string& key) const {
    if (!db) return std::nullopt;
    StatementUse use(getStatement);
    if (!use.Bind(1, key)) {
        LogFailure("read", key);
        return std::nullopt;
    }
    int rc = use.Step();
    if (rc == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(getStatement, 0));
        int length = sqlite3_column_bytes(getStatement, 0);
        return text ? std::string(text, static_cast<std::size_t>(length)) : std::string();
    }
    if (rc != SQLITE_DONE) LogFailure("read", key);
    return std::nullopt;
}

bool SqlitePreferenceStore::HasKey(const std::string& key) const {
    if (!db) return false;
    StatementUse use(hasStatement);
    if (!use.Bind(1, key)) return false;
    int rc = use.Step();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) LogFailure("look up", key);
    return rc == SQLITE_ROW;
}

bool SqlitePreferenceStore::DeleteKey(const std::string& key) {
    if (!db) return false;
    StatementUse use(deleteStatement);
    if (readOnly || StoreFaults::Hit() || !use.Bind(1, key) || use.Step() != SQLITE_DONE)
        return RefuseWrite("delete", key);
    return sqlite3_get_autocommit(db) == 0 || Kept("delete", key);
}

bool SqlitePreferenceStore::BeginGroup() {
    if (!db) return false;
    // A writer takes the write lock at once, so that no other writer can
    // slip in between its reads and its writes; a reader holds one snapshot.
    if (sqlite3_exec(db, readOnly ? "BEGIN" : "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        LogFailure("begin a group of", "changes");
        if (!readOnly) WriteFailed(Failure());
        return false;
    }
    return true;
}

bool SqlitePreferenceStore::CommitGroup() {
    if (!StoreFaults::Hit() && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK)
        return Kept("commit a group of", "changes");
    return RefuseWrite("commit a group of", "changes");
}

bool SqlitePreferenceStore::Kept(const char* action, const std::string& key) {
#ifdef __EMSCRIPTEN__
    if (std::optional<StoreFailure> refused = WebStoreSync::Persist(path.substr(0, path.rfind('/')))) {
        Services::Logger().Error(std::string("Preference store: cannot ") + action + " " + key + " " + refused->Where());
        WriteFailed(*refused);
        return false;
    }
#else
    (void)action;
    (void)key;
#endif
    return true;
}

void SqlitePreferenceStore::RollBackGroup() {
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
}
