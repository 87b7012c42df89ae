/*
 * Checks that store changes made as a group take effect together or not at all, first on Batch
 * itself and then on a snapshot restore and a player data reset. The store can be told to fail
 * after a given number of changes, which places the failure in the middle of a group. The contents
 * are then compared with a copy taken beforehand. The last test covers damaged values, each of
 * which must be kept under a key of its own.
 */
#include <gtest/gtest.h>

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
        // EXPECT is needed here because the fatal ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(PlayerData::SavePlayerData() && PlayerData::CurrentGame.Save());
        SaveSnapshot snapshot;
        std::string error;
        // The snapshot must be read before the old data is saved below, since both use the same
        // keys and the second save replaces the first.
        EXPECT_TRUE(SaveSnapshot::Read(snapshot, error)) << error;
        PlayerData::Name = "Old";
        PlayerData::InitNewGame(4, 11, 1);
        EXPECT_TRUE(PlayerData::SavePlayerData() && PlayerData::CurrentGame.Save());
        return snapshot;
    }
};
}  // namespace

TEST_F(GroupedWritesTest, AMemoryGroupKeepsAllOrNothing) {
    // The field kept stands for both the result of Batch and the fate of the changes. Starting
    // from a = 1 and b = 1, a kept group leaves a = 2 and no b; any other leaves both as they
    // were.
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
             // Zero makes the very next change fail, and -1 switches failures off again. The
             // change then returns true, so the group has to remember the failed delete by itself.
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
             // The delete works, but the inner group reports failure. The outer change ignores
             // that and returns true, yet its own write to a must be undone as well.
             s.Batch([&] { return s.DeleteKey("b") && false; });
             return true;
         },
         false},
        {"an inner group throws",
         [](MemoryPreferenceStore& s) {
             s.SetString("a", "2");
             s.Batch([&]() -> bool {
                 s.DeleteKey("b");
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
        // Stays false when Batch passes an exception on, since the assignment in the try block is
        // then not reached.
        bool kept = false;
        try {
            kept = s.Batch([&] { return c.change(s); });
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(kept, c.kept) << c.what;
        const Values expected = c.kept ? Values{{"a", "2"}} : Values{{"a", "1"}, {"b", "1"}};
        EXPECT_EQ(s.Values(), expected) << c.what;
        // An ordinary write must succeed afterwards, so a failed group may not leave the store
        // refusing changes.
        EXPECT_TRUE(s.SetString("after", "x")) << c.what;
    }
}

TEST_F(GroupedWritesTest, ARestoreWhoseSecondWriteFailsLeavesTheOldStore) {
    for (bool withGame : {true, false}) {
        SaveSnapshot snapshot = OldStoreAndNewSnapshot();
        // Without a game in the snapshot, the second change is the removal of the stored game
        // instead of a write. It must fail the restore in the same way.
        if (!withGame) snapshot.game.reset();
        const Values before = store->Values();
        // Lets one change through and fails the next, so the profile is already replaced when the
        // game fails.
        store->SetFailWritesAfter(1);
        std::string error;
        EXPECT_FALSE(snapshot.Restore(error)) << withGame;
        EXPECT_NE(error.find("SaveGame could not be written; the store was left as it was"), std::string::npos)
            << error;
        EXPECT_EQ(store->Values(), before) << withGame;

        store->SetFailWritesAfter(-1);
        ASSERT_TRUE(snapshot.Restore(error)) << error;
        // Memory is reset before loading, so the name New can come from nowhere but the store.
        PlayerData::ResetToDefaults();
        ASSERT_TRUE(PlayerData::LoadPlayerData());
        EXPECT_EQ(PlayerData::Name, "New");
        EXPECT_EQ(GameData::DoesSaveGameExist(), withGame);
    }
}

TEST_F(GroupedWritesTest, AResetWhoseSecondWriteFailsLeavesTheOldStore) {
    OldStoreAndNewSnapshot();
    // Marks the old profile with a value that a reset would replace by 0, so a half-done reset
    // would show in the comparison.
    PlayerData::LevelPointer[2] = 40;
    ASSERT_TRUE(PlayerData::SavePlayerData());
    const Values before = store->Values();
    store->SetFailWritesAfter(1);
    PlayerData::ResetPlayerData(true);
    EXPECT_EQ(store->Values(), before);

    store->SetFailWritesAfter(-1);
    PlayerData::ResetPlayerData(true);
    EXPECT_FALSE(GameData::DoesSaveGameExist());
    // A mark in memory alone: reading 0 after the load proves that the reset profile reached the
    // store.
    PlayerData::LevelPointer[2] = 7;
    ASSERT_TRUE(PlayerData::LoadPlayerData());
    EXPECT_EQ(PlayerData::LevelPointer[2], 0);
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
        // The first damage returns after the second was kept, so a new value has to be compared
        // with every copy, not just the latest. Four loads therefore leave three copies.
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
