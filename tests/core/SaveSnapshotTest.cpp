/*
 * Checks SaveSnapshot, which turns the stored profile and saved game into named text fields and
 * writes such fields back. The fixture puts a known profile and a size 4 game into the store, and
 * the tests then read them, damage the stored entries or spoil the fields, and compare results,
 * error texts and store contents. Reading must change neither the store nor the static PlayerData
 * in memory, and a refused restore must write nothing. PlayerData and the store are shared state,
 * so a test sets or resets them before it relies on a load.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "PersistenceFixture.h"
#include "core/data/Helper.h"
#include "core/data/SaveSnapshot.h"
#include "core/data/StringArray.h"

namespace {
// Gives each test a store holding one profile and one running game, with values unusual enough to
// be recognised in the texts read back.
class SaveSnapshotTest : public PersistenceFixture {
protected:
    // The base set-up comes first because the saves below need its store. Memory and store agree
    // when this ends, so a test that needs them to differ changes one of them afterwards. The
    // table test below also calls this directly to undo the damage of the preceding case.
    void SetUp() override {
        PersistenceFixture::SetUp();
        PlayerData::Name = "Player0f8f";
        PlayerData::LevelPointer = {3, 0, 0, 0, 0, 1};
        PlayerData::AverageHintsUsedForType[5] = 1.0f / 3.0f;
        ASSERT_TRUE(PlayerData::SavePlayerData());
        PlayerData::InitNewGame(4, 123456, 4);
        PlayerData::CurrentGame.BoardInput[1][1] = 2;
        PlayerData::CurrentGame.BoardNotes[15] = {true, true, true, true};
        PlayerData::CurrentGame.HintsUsed = 2;
        PlayerData::CurrentGame.ErrorViewsUsed = 1;
        ASSERT_TRUE(PlayerData::CurrentGame.Save());
    }
    // Returns a pointer into the caller's vector, so that a test can change the field in place. It
    // is null for an absent name and must not be kept across an insertion or removal.
    static SaveField* Find(std::vector<SaveField>& fields, const std::string& name) {
        for (auto& f : fields)
            if (f.name == name) return &f;
        return nullptr;
    }
    // Takes the entries by value because CryptStrings changes them in place; the caller's list
    // stays plain. The result is properly enciphered, so a read gets past deciphering and meets
    // the damage in the content itself. A failed ASSERT leaves only this helper, not the calling
    // test.
    void StorePlain(const std::string& key, std::vector<std::string> entries) {
        Helper::CryptStrings(entries, true);
        ASSERT_TRUE(StringArray::WriteStringArray(key, entries));
    }
    SaveSnapshot ReadGood() {
        SaveSnapshot s;
        std::string error;
        // EXPECT rather than ASSERT, since ASSERT needs a function returning void.
        EXPECT_TRUE(SaveSnapshot::Read(s, error)) << error;
        return s;
    }
};
}  // namespace

TEST_F(SaveSnapshotTest, ReadGivesTheStoredTextsUnderTheirFieldNames) {
    SaveSnapshot s = ReadGood();
    // There are fewer fields than stored entries: the profile's 49 entries make 19 fields, because
    // a list such as LevelPointer takes several entries.
    ASSERT_EQ(s.profile.size(), 19u);
    EXPECT_EQ(s.profile.front().name, "Name");
    EXPECT_EQ(s.profile.front().texts, std::vector<std::string>{"Player0f8f"});
    EXPECT_FALSE(s.profile.front().list);
    SaveField* levels = Find(s.profile, "LevelPointer");
    ASSERT_TRUE(levels);
    EXPECT_TRUE(levels->list);
    EXPECT_EQ(levels->texts, (std::vector<std::string>{"3", "0", "0", "0", "0", "1"}));
    // The float is written with seven digits, so a third ends in 3 and not in the 0.33333334 that
    // a shortest exact form would give.
    EXPECT_EQ(Find(s.profile, "AverageHintsUsedForType")->texts[5], "0.3333333");
    EXPECT_EQ(s.profile.back().name, "PreferredLanguage");

    ASSERT_TRUE(s.game);
    // Seven single values, the board, the notes and the two counts make 11 fields. For size 4 they
    // come from 7 + 4 + 16 + 2 = 29 entries.
    ASSERT_EQ(s.game->size(), 11u);
    EXPECT_EQ(Find(*s.game, "Seed")->texts, std::vector<std::string>{"123456"});
    // The board has one text per row, so the 2 set at [1][1] is the second digit of the second
    // text.
    EXPECT_EQ(Find(*s.game, "BoardInput")->texts, (std::vector<std::string>{"0000", "0200", "0000", "0000"}));
    EXPECT_EQ(Find(*s.game, "BoardNotes")->texts.size(), 16u);
    EXPECT_EQ(Find(*s.game, "BoardNotes")->texts[15], "1111");
    // The aids used come after the board, each one text.
    EXPECT_EQ((*s.game)[9].name, "HintsUsed");
    EXPECT_EQ((*s.game)[9].texts, std::vector<std::string>{"2"});
    EXPECT_FALSE((*s.game)[9].list);
    EXPECT_EQ((*s.game)[10].name, "ErrorViewsUsed");
    EXPECT_EQ((*s.game)[10].texts, std::vector<std::string>{"1"});

    // Having no saved game is no error: the read still succeeds and only the game is absent.
    GameData::DeleteSaveGame();
    EXPECT_FALSE(ReadGood().game);
}

// A running game reads the store to export it: its own profile in memory,
// newer than the store's, stays as it is, whether the read succeeds or not.
TEST_F(SaveSnapshotTest, ReadLeavesTheProfileInMemoryAsItWas) {
    PlayerData::LevelPointer = {7, 2, 0, 0, 0, 0};
    PlayerData::Name = "Newer";
    // A copy of the entries, so later changes to PlayerData would show up in the comparison.
    const auto inMemory = PlayerData::StoredEntries();
    SaveSnapshot s = ReadGood();
    EXPECT_EQ(s.profile.front().texts, std::vector<std::string>{"Player0f8f"});
    EXPECT_EQ(PlayerData::StoredEntries(), inMemory);

    // One entry is too few for a game, so this read fails after the profile has already been read,
    // the point where a leak into memory could show.
    StorePlain(GameData::StoreKey, {"damaged"});
    std::string error;
    EXPECT_FALSE(SaveSnapshot::Read(s, error));
    EXPECT_EQ(PlayerData::StoredEntries(), inMemory);
}

TEST_F(SaveSnapshotTest, ReadRefusesWhatTheLoadsWouldRefuseAndWritesNothing) {
    // Plain entries taken once from memory; each case below copies them before damaging its copy,
    // so the cases stay independent.
    auto profile = PlayerData::StoredEntries();
    auto game = *PlayerData::CurrentGame.StoredEntries();
    struct Case {
        const char* what;
        std::function<void()> damage;
        const char* message;
    } cases[] = {
        {"no profile", [&] { store->Values().erase("PlayerData"); }, "there is no PlayerData"},
        {"no separator", [&] { store->Values()["PlayerData"] = "AwIAAwabcde"; }, "Corrupt preference file for PlayerData"},
        {"kind byte", [&] { store->Values()["SaveGame"] = "AgIAAw==|abcde"; }, "SaveGame is not a string array"},
        {"48 entries",
         [&] {
             auto p = profile;
             p.pop_back();
             StorePlain("PlayerData", p);
         },
         "PlayerData has 48 entries, 49 needed"},
        {"bad level",
         [&] {
             // LevelPointer starts at entry 12, so entry 14 is its element 2.
             auto p = profile;
             p[14] = "two";
             StorePlain("PlayerData", p);
         },
         "PlayerData.LevelPointer[2]: cannot read \"two\""},
        {"level pointer below 0",
         [&] {
             auto p = profile;
             p[12] = "-5";
             StorePlain("PlayerData", p);
         },
         "PlayerData.LevelPointer[0]: -5 is below 0"},
        {"unknown language",
         [&] {
             auto p = profile;
             p[48] = "Klingon";
             StorePlain("PlayerData", p);
         },
         "PlayerData.PreferredLanguage: \"Klingon\" is not English, German or Null"},
        {"hints left below 0",
         [&] {
             auto g = game;
             g[0] = "-3";
             StorePlain("SaveGame", g);
         },
         "SaveGame.HintsLeft: -3 is below 0"},
        {"wrong key",
         [&] {
             // Enciphers first and swaps afterwards, so that entry 0 holds a text enciphered for
             // another position. Swapping before StorePlain would give entries that decipher well.
             auto p = profile;
             Helper::CryptStrings(p, true);
             std::swap(p[0], p[1]);
             ASSERT_TRUE(StringArray::WriteStringArray("PlayerData", p));
         },
         "PlayerData entry 0 cannot be deciphered"},
        {"size 10",
         [&] {
             auto g = game;
             g[3] = "10";
             StorePlain("SaveGame", g);
         },
         "SaveGame.Size: \"10\" lies outside 4-9"},
        {"short board",
         [&] {
             // The board rows follow the seven single values, so entry 9 is row 2.
             auto g = game;
             g[9] = "00";
             StorePlain("SaveGame", g);
         },
         "SaveGame.BoardInput[2]: cannot read \"00\""},
        {"missing notes",
         [&] {
             // Leaves 7 + 4 entries and only 9 of the 16 notes.
             auto g = game;
             g.resize(20);
             StorePlain("SaveGame", g);
         },
         "SaveGame has 20 entries, too few for size 4"},
        {"hints used not a number",
         [&] {
             auto g = game;
             // Entry 27, the first one after the single values, the rows and the notes.
             g[7 + 4 + 16] = "two";
             StorePlain("SaveGame", g);
         },
         "SaveGame.HintsUsed: cannot read \"two\""},
        {"error views used missing",
         [&] {
             // With 28 entries the game is neither the older form of 27, which has no counts, nor
             // the full form of 29.
             auto g = game;
             g.pop_back();
             StorePlain("SaveGame", g);
         },
         "SaveGame has 28 entries, too few for size 4"},
    };
    for (const auto& c : cases) {
        // Rebuilds the stored data so that damage from the case before does not carry over.
        SetUp();
        c.damage();
        // Taken after the damage, so the comparison shows what Read itself wrote.
        const auto before = store->Values();
        SaveSnapshot s;
        std::string error;
        EXPECT_FALSE(SaveSnapshot::Read(s, error)) << c.what;
        // The messages are compared as prefixes, so a case may give only the start of the text.
        EXPECT_TRUE(error.starts_with(c.message)) << c.what << ": " << error;
        EXPECT_EQ(store->Values(), before) << c.what;
        // A damaged saved game leaves the profile read; nothing else does.
        EXPECT_EQ(!s.profile.empty(), std::string(c.message).starts_with("SaveGame")) << c.what;
        EXPECT_FALSE(s.game) << c.what;
    }
}

TEST_F(SaveSnapshotTest, RestoreWritesTheFieldsBack) {
    SaveSnapshot s = ReadGood();
    Find(s.profile, "Name")->texts[0] = "Restored";
    // One day, one second and one tick: the seventh decimal place of a second is a single tick.
    Find(s.profile, "BestTimeForType")->texts[2] = "1.00:00:01.0000001";
    Find(*s.game, "HighscoreGame")->texts[0] = "true";
    // A leading plus sign is accepted, as is the lower-case "true" above; the loads below must
    // yield 7 and true.
    Find(*s.game, "ErrorViewsUsed")->texts[0] = "+7";
    // Empties the store so that whatever is loaded below was written by Restore.
    store->Values().clear();
    PlayerData::ResetToDefaults();

    std::string error;
    ASSERT_TRUE(s.Restore(error)) << error;
    // Resets memory again so that the values checked come from LoadPlayerData.
    PlayerData::ResetToDefaults();
    ASSERT_TRUE(PlayerData::LoadPlayerData());
    EXPECT_EQ(PlayerData::Name, "Restored");
    EXPECT_EQ(PlayerData::LevelPointer[5], 1);
    EXPECT_EQ(PlayerData::BestTimeForType[2].Ticks(), Duration::TicksPerDay + Duration::TicksPerSecond + 1);
    GameData g;
    ASSERT_TRUE(g.Load());
    EXPECT_TRUE(g.HighscoreGame);
    EXPECT_EQ(g.BoardInput[1][1], 2);
    EXPECT_EQ(g.HintsUsed, 2);
    EXPECT_EQ(g.ErrorViewsUsed, 7);

    // Restoring a snapshot without a game removes the stored game instead of leaving the one
    // written above.
    s.game.reset();
    ASSERT_TRUE(s.Restore(error)) << error;
    EXPECT_FALSE(GameData::DoesSaveGameExist());
}

// A saved game stored before the aids used were kept ends with its board:
// it reads without their fields, and a snapshot without them (an export of
// that time) restores with none used, in today's form.
TEST_F(SaveSnapshotTest, ASavedGameWithoutTheAidsUsedReadsAndRestoresWithNoneUsed) {
    std::vector<std::string> old{"3", "3", "00:00:42", "4", "123456", "4", "False",
                                 "0000", "0200", "0000", "0000"};
    // Sixteen notes bring the 11 entries above to 27, the length without the two counts.
    for (int i = 0; i < 16; ++i) old.push_back(i == 15 ? "1111" : "0000");
    StorePlain("SaveGame", old);
    SaveSnapshot s = ReadGood();
    ASSERT_TRUE(s.game);
    ASSERT_EQ(s.game->size(), 9u);
    EXPECT_EQ(s.game->back().name, "BoardNotes");
    EXPECT_FALSE(Find(*s.game, "HintsUsed"));

    std::string error;
    ASSERT_TRUE(s.Restore(error)) << error;
    auto stored = StringArray::ReadStringArray("SaveGame");
    Helper::CryptStrings(stored, false);
    std::vector<std::string> now = old;
    // Restore appends a zero for each count, giving 29 entries, and leaves the others unchanged.
    now.insert(now.end(), {"0", "0"});
    EXPECT_EQ(stored, now);
    GameData g;
    // Values other than zero, so the check fails if Load merely leaves the counts alone.
    g.HintsUsed = g.ErrorViewsUsed = 5;
    ASSERT_TRUE(g.Load());
    EXPECT_EQ(g.HintsUsed, 0);
    EXPECT_EQ(g.ErrorViewsUsed, 0);
    EXPECT_EQ(g.BoardInput[1][1], 2);
}

TEST_F(SaveSnapshotTest, RestoreNamesTheFirstBadFieldAndWritesNothing) {
    struct Case {
        const char* what;
        // Changes one thing in a sound snapshot, often just past a limit: a name of 88 characters
        // where 87 are allowed, a digit 5 on a size 4 board, or a seed of 4294967296, which is 2
        // to the 32nd and too big for 32 bits.
        std::function<void(SaveSnapshot&)> spoil;
        const char* message;
    } cases[] = {
        {"missing", [](SaveSnapshot& s) { s.profile.erase(s.profile.begin() + 3); }, "PlayerData.CountryCode: missing"},
        {"unknown", [](SaveSnapshot& s) { s.profile.push_back({"Colour", {"red"}, false}); },
         "PlayerData: unknown field \"Colour\""},
        {"twice", [](SaveSnapshot& s) { s.profile.push_back(s.profile[0]); }, "PlayerData.Name: given twice"},
        {"list for a text", [](SaveSnapshot& s) { Find(s.profile, "ID")->list = true; },
         "PlayerData.ID: must be a text, not a list"},
        {"five levels", [](SaveSnapshot& s) { Find(s.profile, "LevelPointer")->texts.pop_back(); },
         "PlayerData.LevelPointer: 6 texts needed, 5 given"},
        {"bad int", [](SaveSnapshot& s) { Find(s.profile, "LevelPointer")->texts[4] = "4.5"; },
         "PlayerData.LevelPointer[4]: \"4.5\" is not a whole number"},
        {"bad bool", [](SaveSnapshot& s) { Find(s.profile, "SoundEnabled")->texts[0] = "on"; },
         "PlayerData.SoundEnabled: \"on\" is not True or False"},
        {"bad duration", [](SaveSnapshot& s) { Find(s.profile, "TotalTime")->texts[0] = "25:00:00"; },
         "PlayerData.TotalTime: \"25:00:00\" is not a duration"},
        {"bad float", [](SaveSnapshot& s) { Find(s.profile, "AverageErrorViewsUsedForType")->texts[0] = "x"; },
         "PlayerData.AverageErrorViewsUsedForType[0]: \"x\" is not a number"},
        {"long name", [](SaveSnapshot& s) { Find(s.profile, "Name")->texts[0] = std::string(88, 'n'); },
         "PlayerData.Name: \""},
        {"beyond U+00FF", [](SaveSnapshot& s) { Find(s.profile, "Device")->texts[0] = "\xC5\x81ukasz"; },
         "PlayerData.Device: \"\xC5\x81ukasz\" is not a text of at most 87 characters, none above U+00FF"},
        {"ill-formed UTF-8", [](SaveSnapshot& s) { Find(s.profile, "Device")->texts[0] = "\xFF"; },
         "PlayerData.Device"},
        {"size 3", [](SaveSnapshot& s) { Find(*s.game, "Size")->texts[0] = "3"; }, "SaveGame.Size"},
        {"board too long", [](SaveSnapshot& s) { Find(*s.game, "BoardInput")->texts[0] = "00000"; },
         "SaveGame.BoardInput[0]: \"00000\" is not 4 digits from 0 to 4"},
        {"number too big", [](SaveSnapshot& s) { Find(*s.game, "BoardInput")->texts[3] = "0050"; },
         "SaveGame.BoardInput[3]"},
        {"note digit 2", [](SaveSnapshot& s) { Find(*s.game, "BoardNotes")->texts[7] = "0200"; },
         "SaveGame.BoardNotes[7]: \"0200\" is not 4 flags of 0 or 1"},
        {"too few notes", [](SaveSnapshot& s) { Find(*s.game, "BoardNotes")->texts.pop_back(); },
         "SaveGame.BoardNotes: 16 texts needed, 15 given"},
        {"bad seed", [](SaveSnapshot& s) { Find(*s.game, "Seed")->texts[0] = "4294967296"; },
         "SaveGame.Seed: \"4294967296\" is not a whole number"},
        {"one of the aids used alone",
         [](SaveSnapshot& s) { s.game->erase(s.game->begin() + 10); }, "SaveGame.ErrorViewsUsed: missing"},
        {"hints used not whole", [](SaveSnapshot& s) { Find(*s.game, "HintsUsed")->texts[0] = "1.5"; },
         "SaveGame.HintsUsed: \"1.5\" is not a whole number"},
        {"hints used as a list", [](SaveSnapshot& s) { Find(*s.game, "HintsUsed")->list = true; },
         "SaveGame.HintsUsed: must be a text, not a list"},
    };
    const SaveSnapshot good = ReadGood();
    for (const auto& c : cases) {
        // A fresh copy for each case, fields and game included, so good stays unspoilt.
        SaveSnapshot s = good;
        c.spoil(s);
        // The store still holds the sound data from SetUp. When only a game field is bad, the
        // equal contents below show that the valid profile was not written either.
        const auto before = store->Values();
        std::string error;
        // Check must refuse the same snapshots as Restore, so a caller can test one without
        // writing.
        EXPECT_FALSE(s.Check(error)) << c.what;
        EXPECT_FALSE(s.Restore(error)) << c.what;
        EXPECT_TRUE(error.starts_with(c.message)) << c.what << ": " << error;
        EXPECT_EQ(store->Values(), before) << c.what;
    }
}
