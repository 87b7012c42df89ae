/*
 * Checks the SQLite-backed preference store against a real folder on disk: reads and writes, a
 * process that ends without closing, unreadable files, read-only use and refused writes. Each test
 * opens stores on the fixture's folder and judges them by return values, logged errors and the
 * files left behind. PlayerData and Services hold global state, so the fixture resets them around
 * a test. Where a process must die or change user, the work runs in a forked child that reports
 * through its exit status.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "core/data/PlayerData.h"
#include "core/services/MemoryLog.h"
#include "core/services/Services.h"
#include "platform/store/SqlitePreferenceStore.h"
#include "platform/store/StoreFaults.h"

namespace {
namespace fs = std::filesystem;

class SqlitePreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Services::Reset();
        log = std::make_shared<MemoryLog>();
        Services::SetLogger(log);
    }
    void TearDown() override {
        PlayerData::ResetToDefaults();
        Services::Reset();
    }
    // The check is an EXPECT because gtest's ASSERT macros need a function returning void. A
    // failed opening therefore still returns a null pointer, and a caller has to check it before
    // use.
    std::unique_ptr<SqlitePreferenceStore> Open() {
        std::string error;
        auto store = SqlitePreferenceStore::Open(folder.Path(), error);
        EXPECT_TRUE(store) << error;
        return store;
    }
    // Files in the folder whose names start with prefix.
    std::vector<std::string> FilesStartingWith(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.Path())) {
            std::string name = entry.path().filename().string();
            if (name.starts_with(prefix)) names.push_back(name);
        }
        return names;
    }
    static void Exec(const std::string& file, const char* sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }

    // Outlives the locals of a test body, so a store held there is closed before the folder object
    // is destroyed.
    TempFolder folder;
    // Shared with Services, which lets a test read or clear the errors logged during its own run.
    std::shared_ptr<MemoryLog> log;
};
}  // namespace

TEST_F(SqlitePreferenceStoreTest, SetGetHasDeleteWithAnyText) {
    auto store = Open();
    ASSERT_TRUE(store);
    // The length is given because a constructor taking only the pointer would stop at the embedded
    // nul, after 15 bytes. The 27 bytes count that nul and both UTF-8 bytes of the last letter,
    // but not the closing terminator.
    const std::string odd("quote ' \" ; -- \0 nul and ü", 27);
    const std::string hostileKey = "k'); DROP TABLE prefs; --";
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_FALSE(store->GetString("a"));
    ASSERT_TRUE(store->SetString("a", "one"));
    ASSERT_TRUE(store->SetString("a", "two"));
    ASSERT_TRUE(store->SetString("empty", ""));
    ASSERT_TRUE(store->SetString(hostileKey, odd));
    EXPECT_EQ(store->GetString("a"), "two");
    // A stored empty text is a value, unlike the false result that an absent key gave above.
    EXPECT_EQ(store->GetString("empty"), "");
    EXPECT_EQ(store->GetString(hostileKey), odd);
    EXPECT_TRUE(store->HasKey("empty"));
    ASSERT_TRUE(store->DeleteKey("a"));
    // Deleting a key that does not exist counts as success.
    ASSERT_TRUE(store->DeleteKey("never there"));
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_TRUE(store->HasKey(hostileKey));
    EXPECT_TRUE(log->errors.empty());
}

TEST_F(SqlitePreferenceStoreTest, ValuesSurviveClosingAndReopening) {
    {
        // The inner scope destroys this store, so the one opened below reads what reached the
        // disk.
        auto store = Open();
        ASSERT_TRUE(store->SetString("kept", "value"));
        ASSERT_TRUE(store->SetString("gone", "value"));
        ASSERT_TRUE(store->DeleteKey("gone"));
    }
    auto store = Open();
    EXPECT_EQ(store->GetString("kept"), "value");
    EXPECT_FALSE(store->HasKey("gone"));
    EXPECT_TRUE(store->MovedAside().empty());
}

// The child inherits the fixture's folder through fork but has its own copy of memory. What the
// parent finds afterwards can only have come through the files.
TEST_F(SqlitePreferenceStoreTest, EveryCommitSurvivesAProcessThatDiesRightAfter) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child saves a profile and a game and dies without closing.
        std::string error;
        auto store = SqlitePreferenceStore::Open(folder.Path(), error);
        if (!store) _exit(2);
        Services::SetStore(std::shared_ptr<PreferenceStore>(store.release()));
        PlayerData::Name = "from the child";
        PlayerData::LevelPointer[3] = 17;
        PlayerData::InitNewGame(7, 4242, 18);
        PlayerData::CurrentGame.BoardInput[6][5] = 7;
        bool ok = PlayerData::SavePlayerData() && PlayerData::CurrentGame.Save() &&
                  Services::Store().SetString("scratch", "x") && Services::Store().DeleteKey("scratch");
        // _exit runs no destructors, so the store is never closed, and the child does not go on to
        // run the remaining tests. Status 3 means a save failed, 2 that the store did not open.
        _exit(ok ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    Services::SetStore(std::shared_ptr<PreferenceStore>(Open().release()));
    PlayerData::ResetToDefaults();
    ASSERT_TRUE(PlayerData::LoadPlayerData());
    EXPECT_EQ(PlayerData::Name, "from the child");
    EXPECT_EQ(PlayerData::LevelPointer[3], 17);
    GameData game;
    ASSERT_TRUE(game.Load());
    EXPECT_EQ(game.Seed, 4242);
    EXPECT_EQ(game.BoardInput[6][5], 7);
    // The delete was the child's last commit. Finding the key here would mean that commit was lost
    // while earlier ones were kept.
    EXPECT_FALSE(Services::Store().HasKey("scratch"));
}

TEST_F(SqlitePreferenceStoreTest, UnreadableFilesAreMovedAsideAndAFreshStoreStarts) {
    const std::string file = folder.File("prefs.sqlite");
    struct Case {
        const char* what;
        std::function<void()> make;
    } cases[] = {
        {"text file", [&] { folder.Write("prefs.sqlite", std::string(5000, 'z')); }},
        {"prefs table of another shape", [&] { Exec(file, "CREATE TABLE prefs(a INTEGER, b BLOB);"); }},
        {"damaged header",
         [&] {
             Exec(file, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
                        "INSERT INTO prefs VALUES('PlayerData', 'x');");
             std::string bytes = folder.Read("prefs.sqlite");
             // An SQLite database begins with a fixed 16-byte signature. Overwriting just those
             // bytes leaves the table and its row in place but makes the file unrecognisable as a
             // database.
             for (std::size_t i = 0; i < 16; ++i) bytes[i] = 'X';
             folder.Write("prefs.sqlite", bytes);
         }},
    };
    for (const auto& c : cases) {
        // The previous round leaves a fresh, valid store under this name, which would get in the
        // way of the next case. On the first round there is nothing to remove, and that is not an
        // error.
        fs::remove(file);
        c.make();
        // Read before opening, since the opening moves this file and puts a new one under its
        // name.
        const std::string original = folder.Read("prefs.sqlite");
        log->errors.clear();
        auto store = Open();
        ASSERT_TRUE(store) << c.what;
        ASSERT_FALSE(store->MovedAside().empty()) << c.what;
        EXPECT_TRUE(store->MovedAside().starts_with(file + ".unreadable-")) << c.what;
        std::ifstream in(store->MovedAside(), std::ios::binary);
        // Compared as a bool, so a failure prints the case's name instead of thousands of raw
        // bytes.
        EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(in), {}) == original) << c.what;
        ASSERT_EQ(log->errors.size(), 1u) << c.what;
        EXPECT_NE(log->errors[0].find(store->MovedAside()), std::string::npos) << c.what;
        // The damaged database did hold this key, so its absence shows that nothing was carried
        // over into the fresh store.
        EXPECT_FALSE(store->HasKey("PlayerData")) << c.what;
        EXPECT_TRUE(store->SetString("PlayerData", "fresh")) << c.what;
    }
    // Three moves within moments of each other keep three distinct copies.
    EXPECT_EQ(FilesStartingWith("prefs.sqlite.unreadable-").size(), 3u);
}

TEST_F(SqlitePreferenceStoreTest, ReadOnlyOpeningChangesNothing) {
    std::string error;
    EXPECT_FALSE(SqlitePreferenceStore::OpenReadOnly(folder.Path(), error));
    EXPECT_NE(error.find("no preference store"), std::string::npos);
    EXPECT_FALSE(fs::exists(folder.File("prefs.sqlite")));

    folder.Write("prefs.sqlite", "not a database at all, not even close to one");
    EXPECT_FALSE(SqlitePreferenceStore::OpenReadOnly(folder.Path(), error));
    EXPECT_FALSE(error.empty());
    // Comparing the whole list also rules out a moved copy or a journal beside the file.
    EXPECT_EQ(FilesStartingWith("prefs.sqlite"), std::vector<std::string>{"prefs.sqlite"});

    fs::remove(folder.File("prefs.sqlite"));
    // The temporary store is destroyed at the end of this statement, so the writer is closed
    // before the read-only opening.
    Open()->SetString("k", "v");
    auto store = SqlitePreferenceStore::OpenReadOnly(folder.Path(), error);
    ASSERT_TRUE(store) << error;
    EXPECT_EQ(store->GetString("k"), "v");
    EXPECT_FALSE(store->SetString("k", "w"));
    EXPECT_EQ(store->GetString("k"), "v");
}

TEST_F(SqlitePreferenceStoreTest, AFolderThatCannotHoldTheStoreIsAnErrorNotAMove) {
    // A directory under the store's own name makes the opening fail, yet it must stay where it is,
    // unlike an unreadable file.
    fs::create_directory(folder.File("prefs.sqlite"));
    std::string error;
    EXPECT_FALSE(SqlitePreferenceStore::Open(folder.Path(), error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(fs::is_directory(folder.File("prefs.sqlite")));
    EXPECT_TRUE(FilesStartingWith("prefs.sqlite.unreadable").empty());
}

// A refused write tells why: the data folder and the system's reason, in the
// log and in LastFailure. A store opened read-only refuses without a word.
TEST_F(SqlitePreferenceStoreTest, ARefusedWriteNamesTheFolderAndTheReason) {
    auto store = Open();
    ASSERT_TRUE(store->SetString("k", "v"));
    // Counting starts here, so 1 picks the first fault point that the next write reaches.
    StoreFaults::Arm(1, StoreFaults::Action::Fail);
    EXPECT_FALSE(store->SetString("k", "w"));
    StoreFaults::Arm(0, StoreFaults::Action::Fail);
    EXPECT_EQ(store->LastFailure().GetKind(), StoreFailure::Kind::DiskError);
    EXPECT_EQ(store->LastFailure().Folder(), folder.Path());
    ASSERT_EQ(log->errors.size(), 1u);
    EXPECT_NE(log->errors[0].find("cannot store k in " + folder.Path()), std::string::npos) << log->errors[0];
    EXPECT_EQ(store->GetString("k"), "v");
    store.reset();

    std::string error;
    auto reader = SqlitePreferenceStore::OpenReadOnly(folder.Path(), error);
    ASSERT_TRUE(reader) << error;
    // Drops the error from the refused write above, so the emptiness check below covers the reader
    // alone.
    log->errors.clear();
    EXPECT_FALSE(reader->Writable());
    EXPECT_FALSE(reader->SetString("k", "w"));
    EXPECT_FALSE(reader->DeleteKey("k"));
    EXPECT_EQ(reader->LastFailure().GetKind(), StoreFailure::Kind::ReadOnly);
    EXPECT_TRUE(log->errors.empty());
    EXPECT_EQ(reader->GetString("k"), "v");
}

// A store that cannot be written is refused at opening with the system's
// reason, and the opening leaves no file behind that was not there. Under
// root, where permissions do not stop writes, the opening runs as an
// ordinary user in a child process.
TEST_F(SqlitePreferenceStoreTest, AStoreThatCannotBeWrittenIsRefusedWithTheReasonAndNoNewFiles) {
    const bool root = geteuid() == 0;
    ASSERT_TRUE(Open()->SetString("k", "v"));
    struct Case {
        const char* what;
        const char* file;
        mode_t fileMode;
        mode_t folderMode;
    } cases[] = {
        {"the store file is read-only", "prefs.sqlite", 0444, 0777},
        {"the folder is read-only, no store yet", nullptr, 0, 0555},
    };
    for (const Case& c : cases) {
        // Has to come before the folder loses its write permission, because removing a file needs
        // write access to the folder holding it.
        if (!c.file) fs::remove(folder.File("prefs.sqlite"));
        if (c.file) chmod(folder.File(c.file).c_str(), c.fileMode);
        chmod(folder.Path().c_str(), c.folderMode);
        const std::vector<std::string> before = FilesStartingWith("prefs.sqlite");
        // Lies outside the store's folder, which may be read-only, and is named before the fork so
        // that parent and child agree on the parent's process id.
        const std::string errorFile = "/tmp/zemra-open-error-" + std::to_string(getpid());
        pid_t child = fork();
        if (child == 0) {
            // The group goes first: once the user id is given up, the process no longer has the
            // right to change its group.
            if (root && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(10);
            std::string error;
            auto store = SqlitePreferenceStore::Open(folder.Path(), error);
            // The temporary stream is flushed and closed at the end of this statement, which
            // matters because _exit would discard buffered text.
            std::ofstream(errorFile) << error;
            _exit(store ? 11 : 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // Comes before the assertions, as a failing ASSERT leaves the test at once and would leave
        // the folder with its restricted mode.
        chmod(folder.Path().c_str(), 0700);
        ASSERT_TRUE(WIFEXITED(status)) << c.what;
        EXPECT_EQ(WEXITSTATUS(status), 0) << c.what << " (10: no user to become, 11: opened)";
        std::ifstream in(errorFile);
        const std::string error(std::istreambuf_iterator<char>(in), {});
        fs::remove(errorFile);
        EXPECT_NE(error.find(folder.File("prefs.sqlite")), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find("Permission denied"), std::string::npos) << c.what << ": " << error;
        // In the second case the earlier list is empty, so even an empty database file left by the
        // refused opening would show.
        EXPECT_EQ(FilesStartingWith("prefs.sqlite"), before) << c.what;
    }
}
