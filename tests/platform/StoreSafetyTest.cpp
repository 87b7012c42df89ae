#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "core/data/PlayerData.h"
#include "core/data/SaveSnapshot.h"
#include "core/services/MemoryLog.h"
#include "core/services/Services.h"
#include "platform/store/SqlitePreferenceStore.h"
#include "platform/store/StoreFaults.h"

namespace {
namespace fs = std::filesystem;

// What a child process reports by its exit status.
constexpr int ChildOk = 0;
constexpr int ChildFailed = 3;

class StoreSafetyTest : public ::testing::Test {
protected:
    void SetUp() override {
        Services::Reset();
        Services::SetLogger(std::make_shared<MemoryLog>());
    }
    void TearDown() override {
        PlayerData::ResetToDefaults();
        Services::Reset();
    }
    std::shared_ptr<SqlitePreferenceStore> Open() {
        std::string error;
        std::shared_ptr<SqlitePreferenceStore> store = SqlitePreferenceStore::Open(folder.Path(), error);
        EXPECT_TRUE(store) << error;
        return store;
    }
    // The exit status of body run in a child process.
    static int InChild(const std::function<int()>& body) {
        pid_t child = fork();
        if (child == 0) _exit(body());
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::vector<std::string> Listing() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.Path())) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    // The profile name and saved game's seed in the store, "-" when absent.
    std::pair<std::string, std::string> Stored() {
        Services::SetStore(Open());
        PlayerData::ResetToDefaults();
        std::pair<std::string, std::string> state{"-", "-"};
        if (PlayerData::LoadPlayerData()) state.first = PlayerData::Name;
        GameData game;
        if (game.Load()) state.second = std::to_string(game.Seed);
        Services::SetStore(nullptr);
        return state;
    }

    TempFolder folder;
};
}  // namespace

TEST_F(StoreSafetyTest, AGroupIsOneCommitOrNone) {
    struct Case {
        const char* what;
        std::function<bool(PreferenceStore&)> change;
        bool kept;
    } cases[] = {
        {"all succeed", [](PreferenceStore& s) { return s.SetString("a", "2") && s.DeleteKey("b"); }, true},
        {"the change gives up", [](PreferenceStore& s) { return s.SetString("a", "2") && !s.DeleteKey("b"); }, false},
        {"the change throws",
         [](PreferenceStore& s) -> bool {
             s.SetString("a", "2");
             throw std::runtime_error("out");
         },
         false},
        {"an inner group fails",
         [](PreferenceStore& s) { return s.SetString("a", "2") && (s.Batch([] { return false; }) || true); }, false},
    };
    for (const auto& c : cases) {
        {
            auto store = Open();
            ASSERT_TRUE(store->SetString("a", "1") && store->SetString("b", "1"));
            bool kept = false;
            try {
                kept = store->Batch([&] { return c.change(*store); });
            } catch (const std::runtime_error&) {
            }
            EXPECT_EQ(kept, c.kept) << c.what;
            EXPECT_TRUE(store->SetString("after", "x")) << c.what;
        }
        auto store = Open();
        EXPECT_EQ(store->GetString("a"), c.kept ? "2" : "1") << c.what;
        EXPECT_EQ(store->HasKey("b"), !c.kept) << c.what;
        EXPECT_EQ(store->GetString("after"), "x") << c.what;
    }
}

// A restore replaces a profile and a saved game. Killed at any of its fault
// points (the two writes, the commit, each file write and sync) it leaves
// the old pair or the new one, and killed between the two writes the old.
TEST_F(StoreSafetyTest, ARestoreKilledAtAnyPointLeavesTheOldOrTheNewState) {
    Services::SetStore(Open());
    PlayerData::Name = "New";
    PlayerData::InitNewGame(6, 2222, 3);
    ASSERT_TRUE(PlayerData::SavePlayerData() && PlayerData::CurrentGame.Save());
    SaveSnapshot fresh;
    std::string error;
    ASSERT_TRUE(SaveSnapshot::Read(fresh, error)) << error;
    Services::SetStore(nullptr);
    const std::pair<std::string, std::string> before{"Old", "1111"}, after{"New", "2222"};

    for (int point = 1;; ++point) {
        ASSERT_LT(point, 200) << "the restore never ran to its end";
        fs::remove_all(folder.Path());
        fs::create_directory(folder.Path());
        Services::SetStore(Open());
        PlayerData::Name = "Old";
        PlayerData::InitNewGame(4, 1111, 1);
        ASSERT_TRUE(PlayerData::SavePlayerData() && PlayerData::CurrentGame.Save());
        Services::SetStore(nullptr);

        int status = InChild([&] {
            // Armed before opening, so that the files are counted too.
            StoreFaults::Arm(point, StoreFaults::Action::Exit);
            Services::SetStore(Open());
            std::string why;
            return fresh.Restore(why) ? ChildOk : ChildFailed;
        });
        auto state = Stored();
        if (point == 2) {
            EXPECT_EQ(state, before) << "killed between the two writes";
        }
        EXPECT_TRUE(state == before || state == after) << "point " << point << ": " << state.first << " "
                                                        << state.second;
        if (status == ChildOk) {
            EXPECT_EQ(state, after);
            EXPECT_GT(point, 4);
            break;
        }
        ASSERT_EQ(status, StoreFaults::ExitCode) << "point " << point;
    }
}

// Reading needs no write access and leaves no file behind, whether the
// store was closed cleanly or its writer was killed with changes in the log.
// Under root a folder cannot be made unwritable, so the reading child gives
// up root for an ordinary user first; otherwise the folder loses its write
// permission.
TEST_F(StoreSafetyTest, AFolderThatCannotBeWrittenIsReadAsItIs) {
    const bool root = geteuid() == 0;
    // "old" stored and closed, then "new" written by a writer that ends
    // without closing the store, as a killed one would.
    const auto writerKilled = [&] {
        ASSERT_TRUE(Open()->SetString("k", "old"));
        ASSERT_EQ(InChild([&] {
                      auto store = Open();
                      _exit(store && store->SetString("k", "new") ? ChildOk : ChildFailed);
                      return ChildFailed;
                  }),
                  ChildOk);
    };
    struct Case {
        const char* what;
        std::function<void()> make;
    } cases[] = {
        {"closed cleanly", [&] { ASSERT_TRUE(Open()->SetString("k", "new")); }},
        {"writer killed, log and index left",
         [&] {
             writerKilled();
             ASSERT_TRUE(fs::exists(folder.File("prefs.sqlite-wal")));
             ASSERT_TRUE(fs::exists(folder.File("prefs.sqlite-shm")));
         }},
        {"writer killed, index lost",
         [&] {
             writerKilled();
             fs::remove(folder.File("prefs.sqlite-shm"));
         }},
    };
    for (const auto& c : cases) {
        fs::remove_all(folder.Path());
        fs::create_directory(folder.Path());
        c.make();
        const auto listing = Listing();
        chmod(folder.Path().c_str(), root ? 0755 : 0555);
        int status = InChild([&] {
            if (root && (setgid(65534) != 0 || setuid(65534) != 0)) return 10;
            if (access(folder.Path().c_str(), W_OK) == 0) return 11;
            std::string error;
            auto store = SqlitePreferenceStore::OpenReadOnly(folder.Path(), error);
            if (!store) return 12;
            bool same = false;
            bool read = store->Batch([&] { return same = store->GetString("k") == "new"; });
            return read && same ? ChildOk : 13;
        });
        chmod(folder.Path().c_str(), 0700);
        EXPECT_EQ(status, ChildOk) << c.what << " (10: no user to become, 11: still writable, 12: not opened, "
                                   << "13: not the newest value)";
        EXPECT_EQ(Listing(), listing) << c.what;
    }
}
