/*
 * Checks how GameData is written to and read back from the list of strings stored under
 * "SaveGame", and what Load does when that list is missing, older or damaged. A record of size n
 * holds seven header entries, n board columns, n * n note entries and two counts of aids used. On
 * its way to the store the list is enciphered first and encoded second, and reading undoes this in
 * reverse. Some tests pair Save with Load; others put a hand-made list in the store, so that
 * reading is also checked without Save. The store and the log come from the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PersistenceFixture.h"
#include "core/data/Helper.h"
#include "core/data/StringArray.h"

namespace {
class GameDataTest : public PersistenceFixture {
protected:
    // The list is taken by value because CryptStrings changes it in place and a caller may still
    // compare with its own copy. If the write fails, the ASSERT leaves only this helper and the
    // calling test runs on.
    void StorePlain(std::vector<std::string> entries) {
        Helper::CryptStrings(entries, true);
        ASSERT_TRUE(StringArray::WriteStringArray("SaveGame", entries));
    }
    // Undoes StorePlain in reverse order: decode first, then decipher, for which CryptStrings gets
    // false.
    std::vector<std::string> StoredPlain() {
        auto entries = StringArray::ReadStringArray("SaveGame");
        Helper::CryptStrings(entries, false);
        return entries;
    }
    // A game of size n with some numbers and notes in it.
    static GameData Played(int n) {
        GameData g(n, 987654321, 42, n - 1);
        g.HintsLeft = 1;
        g.ErrorViewsLeft = 0;
        // The five extra ticks keep the time off a whole second, so a stored form that drops the
        // fraction would fail the round trip.
        g.TimeSinceStart = Duration(61 * Duration::TicksPerSecond + 5);
        g.HighscoreGame = true;
        g.HintsUsed = 3;
        g.ErrorViewsUsed = 2;
        // One number per column, x + 1 in column x; for size 4 they lie in rows 0, 3, 2 and 1.
        for (int x = 0; x < n; ++x) g.BoardInput[x][(x * 3) % n] = (x % n) + 1;
        // Every third cell gets a single note: for size 4, cells 0, 3, 6, 9, 12 and 15 get the
        // notes for 1, 4, 3, 2, 1 and 4.
        for (int i = 0; i < n * n; i += 3) g.BoardNotes[i][i % n] = true;
        return g;
    }
};
}  // namespace

TEST_F(GameDataTest, NewGameHasAnEmptyBoardOfItsSize) {
    PlayerData::InitNewGame(9, 5, 7);
    const GameData& g = PlayerData::CurrentGame;
    EXPECT_EQ(g.HintsLeft, 8);
    EXPECT_EQ(g.ErrorViewsLeft, 8);
    EXPECT_EQ(g.Size, 9);
    EXPECT_EQ(g.Seed, 5);
    EXPECT_EQ(g.Level, 7);
    EXPECT_EQ(g.TimeSinceStart, Duration::Zero());
    ASSERT_EQ(g.BoardInput.size(), 9u);
    for (const auto& column : g.BoardInput) EXPECT_EQ(column, std::vector<int>(9, 0));
    ASSERT_EQ(g.BoardNotes.size(), 81u);
    for (const auto& notes : g.BoardNotes) EXPECT_EQ(notes, std::vector<bool>(9, false));
}

TEST_F(GameDataTest, SaveThenLoadRestoresTheGameForEverySize) {
    for (int n = 4; n <= 9; ++n) {
        GameData saved = Played(n);
        ASSERT_TRUE(saved.Save()) << n;
        // Size 4 gives 7 + 4 + 16 + 2 = 29 entries, size 9 gives 7 + 9 + 81 + 2 = 99.
        EXPECT_EQ(StringArray::ReadStringArray("SaveGame").size(), static_cast<std::size_t>(7 + n + n * n + 2));

        GameData loaded;
        loaded.HintsUsed = 4;
        loaded.ErrorViewsUsed = 5;
        loaded.Turns = 6;
        ASSERT_TRUE(loaded.Load()) << n;
        EXPECT_EQ(loaded.HintsUsed, 3) << n;
        EXPECT_EQ(loaded.ErrorViewsUsed, 2) << n;
        EXPECT_EQ(loaded.Turns, 6);  // never stored, never touched
        // Turns keeps its old value through Load, so it is put back to 0 before the whole records
        // are compared.
        loaded.Turns = 0;
        EXPECT_EQ(loaded, saved) << n;
    }
}

TEST_F(GameDataTest, StoredBoardIsColumnMajor) {
    GameData g(4, 11, 2, 3);
    g.BoardInput[1][2] = 3;          // column 1, row 2
    // The notes of a cell lie at column * size + row, here 1 * 4 + 2 = 6, and the note for number
    // k at index k - 1.
    g.BoardNotes[1 * 4 + 2][0] = true;  // same cell, note for 1
    g.BoardNotes[1 * 4 + 2][3] = true;  // and for 4
    ASSERT_TRUE(g.Save());
    auto entries = StoredPlain();
    ASSERT_EQ(entries.size(), 29u);
    // The header order is hints left, error views left, time, size, seed, level, highscore flag.
    // The constructor's last argument, 3, fills both of the first two.
    EXPECT_EQ((std::vector<std::string>(entries.begin(), entries.begin() + 7)),
              (std::vector<std::string>{"3", "3", "00:00:00", "4", "11", "2", "False"}));
    EXPECT_EQ(entries[7], "0000");
    EXPECT_EQ(entries[8], "0030");
    EXPECT_EQ(entries[7 + 4 + 6], "1001");
    EXPECT_EQ(entries[7 + 4 + 5], "0000");
    // The aids used follow the board.
    EXPECT_EQ(entries[27], "0");
    EXPECT_EQ(entries[28], "0");
}

// A saved game stored before the aids used were kept: the header, the board
// and nothing after it, enciphered and written as every save wrote it then.
// It loads with none used, whatever the record held, and saves in today's
// form.
TEST_F(GameDataTest, ASavedGameStoredWithoutTheAidsUsedLoadsWithNoneUsed) {
    // With the sixteen note entries added below, the list has 7 + 4 + 16 = 27 entries, two fewer
    // than Save writes now.
    std::vector<std::string> old{"1", "2", "00:03:05", "4", "-77", "8", "True", "1004", "0000", "0000", "0020"};
    // Entry i belongs to cell i, so cell 1 (column 0, row 1) gets the notes for 2 and 3.
    for (int i = 0; i < 16; ++i) old.push_back(i == 1 ? "0110" : "0000");
    StorePlain(old);
    GameData g;
    g.HintsUsed = 4;
    g.ErrorViewsUsed = 5;
    ASSERT_TRUE(g.Load());
    EXPECT_EQ(g.HintsUsed, 0);
    EXPECT_EQ(g.ErrorViewsUsed, 0);
    EXPECT_EQ(g.HintsLeft, 1);
    EXPECT_EQ(g.ErrorViewsLeft, 2);
    EXPECT_EQ(g.TimeSinceStart, Duration::FromSeconds(185));
    EXPECT_EQ(g.Seed, -77);
    EXPECT_TRUE(g.HighscoreGame);
    EXPECT_EQ(g.BoardInput[0], (std::vector<int>{1, 0, 0, 4}));
    EXPECT_EQ(g.BoardInput[3][2], 2);
    EXPECT_EQ(g.BoardNotes[1], (std::vector<bool>{false, true, true, false}));
    // The shorter list counts as an older form and not as damage, so no copy is set aside.
    EXPECT_EQ(store->Values().count("SaveGame.unreadable"), 0u);

    ASSERT_TRUE(g.Save());
    std::vector<std::string> now = old;
    now.insert(now.end(), {"0", "0"});
    EXPECT_EQ(StoredPlain(), now);
}

TEST_F(GameDataTest, RecordsWithoutABoardOfTheirSizeAreNotSaved) {
    GameData wrongColumn(5, 1, 1, 4);
    wrongColumn.BoardInput[2].pop_back();
    GameData wrongNotes(5, 1, 1, 4);
    wrongNotes.BoardNotes.pop_back();
    GameData bigNumber(5, 1, 1, 4);
    bigNumber.BoardInput[0][0] = 10;
    GameData tooSmall(3, 1, 1, 2);
    GameData tooBig(10, 1, 1, 9);
    // A default record, a column one short, a missing note list, a number too big for the board,
    // and the sizes just outside 4 to 9.
    const GameData records[] = {GameData(), wrongColumn, wrongNotes, bigNumber, tooSmall, tooBig};
    for (const auto& g : records) {
        EXPECT_FALSE(g.Save());
        EXPECT_FALSE(GameData::DoesSaveGameExist());
    }
    // A refusal shows in the return value alone.
    EXPECT_TRUE(log->infos.empty() && log->errors.empty());
}

TEST_F(GameDataTest, SaveReportsARefusedWrite) {
    // A game must already be stored, so that the test can show a refused write leaves it as it
    // was.
    ASSERT_TRUE(Played(4).Save());
    const std::string before = Stored("SaveGame");
    store->SetFailWrites(true);
    EXPECT_FALSE(Played(9).Save());
    EXPECT_EQ(Stored("SaveGame"), before);
}

TEST_F(GameDataTest, DamagedSavedGamesFailWithEmptyBoardsAndKeepACopy) {
    auto plain = *Played(4).StoredEntries();
    auto with = [&](std::size_t index, const std::string& text) {
        auto entries = plain;
        entries[index] = text;
        return entries;
    };
    // Builds the stored text by hand, because a GameData can't hold damage such as a size of
    // "four".
    auto encipher = [](std::vector<std::string> entries) {
        Helper::CryptStrings(entries, true);
        std::string error;
        return *StringArray::Encode(entries, "SaveGame", error);
    };
    auto shortList = plain;
    shortList.pop_back();
    // Each entry is enciphered one place further down the list than where it ends up once the
    // extra first entry is gone, so deciphering it at its final place gives other text.
    auto shifted = plain;
    shifted.insert(shifted.begin(), "x");
    shifted = [&] {
        Helper::CryptStrings(shifted, true);
        shifted.erase(shifted.begin());
        return shifted;
    }();
    // The character is cut after enciphering, which leaves that entry with an odd number of hex
    // digits.
    auto oddHex = plain;
    Helper::CryptStrings(oddHex, true);
    oddHex[5].pop_back();
    std::string error;

    // The first cases break the stored text itself, the next two the enciphered entries, and the
    // rest are enciphered correctly but hold a bad field or too few entries. Index 7 + 4 + 15 = 26
    // is the last note entry; 27 and 28 are the aids used. A size of 9 is valid alone, but would
    // need 99 entries where 29 are present.
    struct Case {
        const char* what;
        std::string value;
    } cases[] = {
        {"no separator", "AwIAAwabcde"},
        {"kind byte 2", "AgIAAw==|abcde"},
        {"bad Base64", "Aw!=|abcde"},
        {"lengths past the end", encipher(plain).substr(0, 100)},
        {"wrong key", *StringArray::Encode(shifted, "SaveGame", error)},
        {"odd hex", *StringArray::Encode(oddHex, "SaveGame", error)},
        {"size 3", encipher(with(3, "3"))},
        {"size 10", encipher(with(3, "10"))},
        {"size -4", encipher(with(3, "-4"))},
        {"size not a number", encipher(with(3, "four"))},
        {"board column too short", encipher(with(8, "000"))},
        {"notes too short", encipher(with(7 + 4 + 15, "01"))},
        {"letter on the board", encipher(with(9, "00a0"))},
        {"one entry missing", encipher(shortList)},
        {"bad duration", encipher(with(2, "1:60:00"))},
        {"bad flag", encipher(with(6, "yes"))},
        {"9x9 header, 4x4 board", encipher(with(3, "9"))},
        {"hints used not a number", encipher(with(7 + 4 + 16, "x"))},
        {"error views used not whole", encipher(with(7 + 4 + 16 + 1, "1.5"))},
    };
    for (const auto& c : cases) {
        // Without this, the copy kept by the previous case would still be in the store.
        store->Values().clear();
        store->Values()["SaveGame"] = c.value;
        EXPECT_TRUE(GameData::DoesSaveGameExist()) << c.what;
        // Starting from a filled 5x5 game shows that the failed Load itself empties the boards.
        GameData g = Played(5);
        EXPECT_FALSE(g.Load()) << c.what;
        EXPECT_TRUE(g.BoardInput.empty()) << c.what;
        EXPECT_TRUE(g.BoardNotes.empty()) << c.what;
        EXPECT_EQ(Stored("SaveGame.unreadable"), c.value) << c.what;

        // The start-game panel falls back to a new puzzle and deletes it.
        GameData::DeleteSaveGame();
        EXPECT_FALSE(GameData::DoesSaveGameExist());
        EXPECT_EQ(Stored("SaveGame.unreadable"), c.value) << c.what;
    }
}

TEST_F(GameDataTest, LongerBoardEntriesAndOtherNoteDigitsStillLoad) {
    auto plain = *Played(4).StoredEntries();
    // Only the first four characters of a column are read for size 4.
    plain[7] = "1234extra";
    // Only the digit 1 sets a note; 2, 9 and 0 leave it off.
    plain[7 + 4] = "1290";
    StorePlain(plain);
    GameData g;
    ASSERT_TRUE(g.Load());
    EXPECT_EQ(g.BoardInput[0], (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(g.BoardNotes[0], (std::vector<bool>{true, false, false, false}));
}

TEST_F(GameDataTest, MissingSavedGameFailsSilently) {
    GameData g = Played(6);
    EXPECT_FALSE(GameData::DoesSaveGameExist());
    EXPECT_FALSE(g.Load());
    EXPECT_TRUE(g.BoardInput.empty());
    EXPECT_TRUE(store->Values().empty());
    EXPECT_TRUE(log->infos.empty() && log->errors.empty());

    // An empty stored list reads the same way: there is nothing in it to keep.
    ASSERT_TRUE(StringArray::WriteStringArray("SaveGame", {}));
    EXPECT_TRUE(GameData::DoesSaveGameExist());
    EXPECT_FALSE(g.Load());
    EXPECT_TRUE(g.BoardInput.empty() && g.BoardNotes.empty());
    // Load empties the boards here but leaves Size at 6, so after a failure the record no longer
    // has a board of its size.
    EXPECT_EQ(g.Size, 6);
    EXPECT_EQ(store->Values().count("SaveGame.unreadable"), 0u);
    EXPECT_TRUE(log->infos.empty() && log->errors.empty());
}

// A saved game whose hints or checks left, time, level or aids used lie
// outside what the game gives them does not load, and is kept aside; the
// edges load.
TEST_F(GameDataTest, AValueOutsideItsFieldsRangeIsADamagedGame) {
    // Indexes 0 and 1 are the hints and error views left, 2 the time, 5 the level, 27 and 28 the
    // aids used. The level may run from 0 to 120, both included; the others are tried at or just
    // below zero.
    const struct {
        std::size_t index;
        const char* text;
        bool loads;
    } cases[] = {
        {0, "-3", false},        {0, "0", true},          {1, "-1", false}, {1, "0", true},
        {2, "-00:00:01", false}, {2, "00:00:00", true},   {5, "-1", false}, {5, "121", false},
        {5, "0", true},          {5, "120", true},        {27, "-1", false}, {28, "-2", false},
        {28, "0", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + " " + c.text);
        store->Values().clear();
        // Each case starts from a good record and changes one entry, so a failed load can only
        // come from that entry.
        auto plain = *Played(4).StoredEntries();
        plain[c.index] = c.text;
        StorePlain(plain);
        GameData g;
        EXPECT_EQ(g.Load(), c.loads);
        EXPECT_EQ(g.BoardInput.size(), c.loads ? 4u : 0u);
        EXPECT_EQ(store->Values().count("SaveGame.unreadable"), c.loads ? 0u : 1u);
    }
}
