#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/services/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

// The preference store in one SQLite file, <data folder>/prefs.sqlite, table
// prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL). Every set and every
// delete is its own committed transaction (write-ahead log, synced at each
// commit), unless it runs in a Batch, whose changes are one transaction;
// statements are prepared once with bound parameters.
//
// Opening for writing creates the file. A file there that is not a readable
// preference database (not SQLite, damaged, or without the prefs table in
// its shape) is renamed aside with a timestamp, never deleted, the move is
// logged, and a fresh store is started. Opening read-only changes nothing
// and reports such a file as an error instead; it works in a folder that
// cannot be written and leaves no file behind there. A settled folder (no
// writer runs there, nor can one start while it is read: FolderLock) has
// its log, when there is one, read from a private copy.
//
// Only one thread may use a store. Failures of single operations are logged
// (keys only, never values) with the data folder and the system's reason,
// reported by the result and kept in LastFailure.
class SqlitePreferenceStore : public PreferenceStore {
public:
    static constexpr const char* FileName = "prefs.sqlite";

    // nullptr with the reason in error when no store could be opened.
    static std::unique_ptr<SqlitePreferenceStore> Open(const std::string& folder, std::string& error);
    static std::unique_ptr<SqlitePreferenceStore> OpenReadOnly(const std::string& folder, std::string& error,
                                                               bool settled = false);

    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    bool SetString(const std::string& key, const std::string& value) override;
    std::optional<std::string> GetString(const std::string& key) const override;
    bool HasKey(const std::string& key) const override;
    bool DeleteKey(const std::string& key) override;
    // False for a store opened read-only.
    bool Writable() const override { return !readOnly; }

    const std::string& Path() const { return path; }
    // Where an unreadable file found at opening was moved, or "".
    const std::string& MovedAside() const { return movedAside; }

protected:
    bool BeginGroup() override;
    bool CommitGroup() override;
    void RollBackGroup() override;

private:
    SqlitePreferenceStore() = default;
    enum class Outcome { Ok, Unreadable, Failed };
    Outcome Connect(bool readOnly, std::string& error);
    void Close();
    // What the last failed call of the connection says: the data folder,
    // the system's reason (errno) and SQLite's message.
    StoreFailure Failure() const;
    // Logs (key only, never the value) with the folder and the reason, and
    // fails the running group; false. Read-only, it refuses without a log.
    void LogFailure(const char* action, const std::string& key) const;
    bool RefuseWrite(const char* action, const std::string& key);
    // A committed change is kept by the system: on the desktop by SQLite's
    // commit itself, in the browser once the data folder is written to
    // IndexedDB; else logged and refused as RefuseWrite does.
    bool Kept(const char* action, const std::string& key);

    std::string path;
    // What sqlite opens when it is not path: a URI, or a private copy.
    std::string openName;
    // The private folder holding the copy that was opened, removed at the end.
    std::string privateCopy;
    std::string movedAside;
    bool readOnly = false;
    sqlite3* db = nullptr;
    sqlite3_stmt* setStatement = nullptr;
    sqlite3_stmt* getStatement = nullptr;
    sqlite3_stmt* hasStatement = nullptr;
    sqlite3_stmt* deleteStatement = nullptr;
};
