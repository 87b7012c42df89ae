/*
 * Checks that writes to the preference store which belong together are kept together or not at
 * all. The group is tried first on a MemoryPreferenceStore, with successes, refusals, exceptions
 * and nested groups; the same rule is then followed through a snapshot restore and a player reset,
 * which touch both profile and saved game. Failures are injected by a count of writes still
 * allowed, so a test stores its data first, sets the count, compares the whole map of values and
 * lifts the limit before trying again. The last tests cover what a refusal reports and how damaged
 * values are copied aside.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "PersistenceFixture.h"
#include "core/data/SaveSnapshot.h"

namespace {
using Values = std::map<std::string, std::string>;

class GroupedWritesTest : public PersistenceFixture {
protected:
    // A stored profile and game, and a snapshot of other ones to restore.
    SaveSnapshot OldStoreAndNewSnapshot() {
        PlayerData::Name = "New";
        PlayerData::InitNewGame(5, 99, 2);
        EXPECT_TRUE(PlayerData::SavePlayerData() && PlayerData::CurrentGame.Save());
        // The snapshot is read between the two saves: it must catch New with seed 99 before the
        // lines below overwrite the store with Old and seed 11.
        SaveSnapshot snapshot;
        std::string error;
        EXPECT_TRUE(SaveSnapshot::Read(snapshot, error)) << error;
        PlayerData::Name = "Old";
        PlayerData::InitNewGame(4, 11, 1);
        EXPECT_TRUE(PlayerData::SavePlayerData() && PlayerData::CurrentGame.Save());
        return snapshot;
    }
};
}  // namespace

TEST_F(GroupedWritesTest, AMemoryGroupKeepsAllOrNothing) {
    // Each change runs on a store of a=1 and b=1. A kept group leaves only a=2, since b is
    // deleted; a refused one must leave both at 1.
    struct Case {
        const char* what;
        std::function<bool(MemoryPreferenceStore&)> change;
        bool kept;
    } cases[] = {
        {"all writes succeed", [](MemoryPreferenceStore& s) { return s.SetString("a", "2") && s.DeleteKey("b"); },
         true},
        {"the change gives up", [](MemoryPreferenceStore& s) { return s.SetString("a", "2") && !s.DeleteKey("b"); },
         false},
        {"a write fails, the change goes on",
         [](MemoryPreferenceStore& s) {
             s.SetString("a", "2");
             // 0 lets no further write through, so the delete fails after a has been written; -1
             // lifts the limit again. The change still returns true, so the group must remember
             // the failed write and not go by the return value alone.
             s.SetFailWritesAfter(0);
             s.DeleteKey("b");
             s.SetFailWritesAfter(-1);
             return true;
         },
         false},
        {"the change throws",
         [](MemoryPreferenceStore& s) -> bool {
             s.SetString("a", "2");
             throw std::runtime_error("out");
         },
         false},
        {"an inner group fails",
         [](MemoryPreferenceStore& s) {
             s.SetString("a", "2");
             // The inner result is dropped and the outer change returns true, yet the outer group
             // is undone as well, a=2 included.
             s.Batch([&] { return s.DeleteKey("b") && false; });
             return true;
         },
         false},
        {"an inner group throws",
         [](MemoryPreferenceStore& s) {
             s.SetString("a", "2");
             s.Batch([&]() -> bool {
                 s.DeleteKey("b");
                 // Whether or not this exception gets past the inner Batch, the outer group has to
                 // be undone; the loop below catches it if it comes through.
                 throw std::runtime_error("in");
             });
             return true;
         },
         false},
        {"an inner group succeeds",
         [](MemoryPreferenceStore& s) { return s.SetString("a", "2") && s.Batch([&] { return s.DeleteKey("b"); }); },
         true},
    };
    for (const auto& c : cases) {
        MemoryPreferenceStore s;
        s.Values() = {{"a", "1"}, {"b", "1"}};
        bool kept = false;
        try {
            kept = s.Batch([&] { return c.change(s); });
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(kept, c.kept) << c.what;
        const Values expected = c.kept ? Values{{"a", "2"}} : Values{{"a", "1"}, {"b", "1"}};
        EXPECT_EQ(s.Values(), expected) << c.what;
        // A group that was undone must also be closed, otherwise this later plain write would be
        // refused or held back.
        EXPECT_TRUE(s.SetString("after", "x")) << c.what;
    }
}

TEST_F(GroupedWritesTest, ARestoreWhoseSecondWriteFailsLeavesTheOldStore) {
    for (bool withGame : {true, false}) {
        SaveSnapshot snapshot = OldStoreAndNewSnapshot();
        // Without a game in the snapshot the restore has to remove the stored one, and that
        // removal is then the second write.
        if (!withGame) snapshot.game.reset();
        const Values before = store->Values();
        // One write passes and the next fails: the profile goes in and SaveGame does not, so an
        // ungrouped restore would leave the New profile beside the Old game.
        store->SetFailWritesAfter(1);
        std::string error;
        EXPECT_FALSE(snapshot.Restore(error)) << withGame;
        EXPECT_NE(error.find("SaveGame could not be written; the store was left as it was"), std::string::npos)
            << error;
        EXPECT_EQ(store->Values(), before) << withGame;

        store->SetFailWritesAfter(-1);
        ASSERT_TRUE(snapshot.Restore(error)) << error;
        PlayerData::ResetToDefaults();
        ASSERT_TRUE(PlayerData::LoadPlayerData());
        EXPECT_EQ(PlayerData::Name, "New");
        EXPECT_EQ(GameData::DoesSaveGameExist(), withGame);
    }
}

TEST_F(GroupedWritesTest, AResetWhoseSecondWriteFailsLeavesTheOldStore) {
    OldStoreAndNewSnapshot();
    PlayerData::LevelPointer[2] = 40;
    ASSERT_TRUE(PlayerData::SavePlayerData());
    const Values before = store->Values();
    store->SetFailWritesAfter(1);
    PlayerData::ResetPlayerData(true);
    EXPECT_EQ(store->Values(), before);

    store->SetFailWritesAfter(-1);
    PlayerData::ResetPlayerData(true);
    EXPECT_FALSE(GameData::DoesSaveGameExist());
    // 7 is in neither the old nor the cleared profile, so the 0 below shows that the load brought
    // in the cleared one.
    PlayerData::LevelPointer[2] = 7;
    ASSERT_TRUE(PlayerData::LoadPlayerData());
    EXPECT_EQ(PlayerData::LevelPointer[2], 0);
}

// A reset the store refuses leaves the player's fields as they were, so the
// game shows what is stored; a read-only store has nothing to reset.
TEST_F(GroupedWritesTest, ARefusedResetPutsEveryFieldBack) {
    // result is the return value of ResetPlayerData and also picks the expected fields. After a
    // failed write they are back at 40, 3, 77 s, one turn and seed 11; on the read-only store they
    // are cleared and the call succeeds, though the stored values stay.
    struct Case {
        const char* what;
        std::function<void()> refuse;
        bool result;
    } cases[] = {
        {"the store fails", [&] { store->SetFailWrites(true); }, false},
        {"the store fails at its second write", [&] { store->SetFailWritesAfter(1); }, false},
        {"the store is read-only", [&] { store->SetReadOnly(true); }, true},
    };
    for (const Case& c : cases) {
        // Earlier refusals are lifted before the setup, which has to save; the row's own refusal
        // starts after the stored values are noted.
        store->SetFailWrites(false);
        store->SetFailWritesAfter(-1);
        store->SetReadOnly(false);
        OldStoreAndNewSnapshot();
        PlayerData::LevelPointer[2] = 40;
        PlayerData::PuzzlesOfTypeCompleted[1] = 3;
        PlayerData::BestTimeForType[1] = Duration::FromSeconds(77);
        PlayerData::TurnStack = {};
        PlayerData::TurnStack.push(Turn{});
        ASSERT_TRUE(PlayerData::SavePlayerData());
        const Values before = store->Values();
        c.refuse();
        EXPECT_EQ(PlayerData::ResetPlayerData(true), c.result) << c.what;
        EXPECT_EQ(store->Values(), before) << c.what;
        EXPECT_EQ(PlayerData::LevelPointer[2], c.result ? 0 : 40) << c.what;
        EXPECT_EQ(PlayerData::PuzzlesOfTypeCompleted[1], c.result ? 0 : 3) << c.what;
        EXPECT_EQ(PlayerData::BestTimeForType[1], Duration::FromSeconds(c.result ? 0 : 77)) << c.what;
        EXPECT_EQ(PlayerData::TurnStack.size(), c.result ? 0u : 1u) << c.what;
        EXPECT_EQ(PlayerData::CurrentGame.Seed, c.result ? 0 : 11) << c.what;
    }
}

// What a refusal reports: the store's own failure, or the read-only refusal.
TEST_F(GroupedWritesTest, AMemoryStoreReportsWhyItRefused) {
    EXPECT_EQ(store->LastFailure().GetKind(), StoreFailure::Kind::None);
    store->SetFailure(StoreFailure(StoreFailure::Kind::DiskFull, "/data", "No space left on device"));
    store->SetFailWrites(true);
    EXPECT_FALSE(store->SetString("k", "v"));
    EXPECT_EQ(store->LastFailure().GetKind(), StoreFailure::Kind::DiskFull);
    EXPECT_EQ(store->LastFailure().Where(), "in /data: No space left on device");
    // A failing write does not turn Writable false; the read-only state below does.
    EXPECT_TRUE(store->Writable());

    store->SetFailWrites(false);
    store->SetReadOnly(true);
    EXPECT_FALSE(store->Writable());
    EXPECT_FALSE(store->DeleteKey("k"));
    EXPECT_FALSE(store->Batch([&] { return store->SetString("k", "v"); }));
    EXPECT_FALSE(store->HasKey("k"));
}

TEST(StoreFailureTest, SystemErrorsNameTheKindThePlayerIsTold) {
    using Kind = StoreFailure::Kind;
    // In the rows with an error number the fallback differs from the expected kind, so returning
    // the fallback unseen would fail. Number 0 names no error, and the fallback comes back.
    const struct {
        int number;
        Kind fallback;
        Kind kind;
    } cases[] = {
        {ENOSPC, Kind::DiskError, Kind::DiskFull}, {EDQUOT, Kind::DiskError, Kind::DiskFull},
        {EROFS, Kind::DiskError, Kind::ReadOnly},  {EACCES, Kind::DiskFull, Kind::ReadOnly},
        {EPERM, Kind::DiskError, Kind::ReadOnly},  {EIO, Kind::ReadOnly, Kind::DiskError},
        {0, Kind::ReadOnly, Kind::ReadOnly},       {0, Kind::DiskFull, Kind::DiskFull},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StoreFailure::KindOfErrno(c.number, c.fallback), c.kind) << c.number;
    EXPECT_EQ(StoreFailure(Kind::DiskError, "", "").Where(), "in memory");
}

TEST_F(GroupedWritesTest, EveryDamagedValueKeepsACopyOfItsOwn) {
    struct Case {
        const char* key;
        std::function<bool()> load;
    } cases[] = {
        {PlayerData::StoreKey, [] { return PlayerData::LoadPlayerData(); }},
        {GameData::StoreKey, [] { return GameData().Load(); }},
    };
    for (const auto& c : cases) {
        store->Values().clear();
        log->infos.clear();
        const std::string copy = std::string(c.key) + ".unreadable";
        // The repeat of the first damage must make no new copy, so the third damage ends up under
        // .unreadable.3 and not .4.
        for (const char* damage : {"first damage", "second damage", "first damage", "third damage"}) {
            store->Values()[c.key] = damage;
            EXPECT_FALSE(c.load()) << c.key << " " << damage;
        }
        // The same damage met again is already kept.
        EXPECT_EQ(store->Values(), (Values{{c.key, "third damage"},
                                           {copy, "first damage"},
                                           {copy + ".2", "second damage"},
                                           {copy + ".3", "third damage"}}))
            << c.key;
        EXPECT_TRUE(Logged(std::string("The unreadable ") + c.key + " was kept as " + copy + ".3")) << c.key;
    }
}
