// Player data: first-use values; a solved puzzle's statistics; reset and
// start-up; cultures and country codes; saving and loading every field; the
// stored list's form; and damaged, missing and refused stores.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "PersistenceFixture.h"
#include "core/data/Helper.h"
#include "core/data/SolvingAids.h"
#include "core/data/StringArray.h"
#include "core/util/FloatText.h"

namespace {
constexpr std::int64_t S = Duration::TicksPerSecond;

// The fixture supplies the store, log, texts and culture. PlayerData's fields are static, so a
// test that has to prove a load clears or changes them first; otherwise the old values would still
// be in memory.
class PlayerDataTest : public PersistenceFixture {
protected:
    // Stores plain texts enciphered under key, as a save would.
    void StorePlain(const std::string& key, std::vector<std::string> entries) {
        // entries is this helper's own copy and is enciphered in place. A failed assertion below
        // leaves the helper, not the test that called it.
        Helper::CryptStrings(entries, true);
        ASSERT_TRUE(StringArray::WriteStringArray(key, entries));
    }
    // A profile with a distinct value in every stored field.
    static void FillProfile() {
        // ExpectProfile checks the same values, so a new stored field has to go into both. The
        // largest int, fractions of a second and negative numbers show what the text form has to
        // carry.
        PlayerData::Name = "Spieler ab12";
        PlayerData::ID = "0f8fad5b-d9cb-469f-a165-70867728950e";
        PlayerData::Device = "Desktop";
        PlayerData::CountryCode = 55;
        PlayerData::AppStartCount = 2147483647;
        PlayerData::UserHasRatedGame = true;
        PlayerData::UserDoesNotWantToRate = true;
        // Stored as 3.00:00:00.1234567; a form rounded to seconds would lose the fraction.
        PlayerData::TotalTime = Duration(3 * Duration::TicksPerDay + 1234567);
        PlayerData::SoundVolume = -5;
        PlayerData::SoundEnabled = false;
        PlayerData::HintsLimited = false;
        PlayerData::ErrorViewsLimited = false;
        for (int i = 0; i < 6; ++i) {
            // 120 is the highest level pointer that loads, so these values must not go above it.
            PlayerData::LevelPointer[i] = 120 - i;
            PlayerData::PuzzlesOfTypeCompleted[i] = 1000 + i;
            PlayerData::AverageTimeForType[i] = Duration(177 * S + i);
            PlayerData::AverageHintsUsedForType[i] = 1.0f / static_cast<float>(3 + i);
            PlayerData::AverageErrorViewsUsedForType[i] = 1234.5678f * static_cast<float>(i + 1);
            // These run from -7 ticks down to -5 s and 7 ticks and still load, whereas a negative
            // TotalTime is refused as a damaged entry.
            PlayerData::BestTimeForType[i] = Duration(-i * S - 7);
        }
        PlayerData::PreferredLanguage = "German";
    }
    static void ExpectProfile() {
        EXPECT_EQ(PlayerData::Name, "Spieler ab12");
        EXPECT_EQ(PlayerData::ID, "0f8fad5b-d9cb-469f-a165-70867728950e");
        EXPECT_EQ(PlayerData::Device, "Desktop");
        EXPECT_EQ(PlayerData::CountryCode, 55);
        EXPECT_EQ(PlayerData::AppStartCount, 2147483647);
        EXPECT_TRUE(PlayerData::UserHasRatedGame);
        EXPECT_TRUE(PlayerData::UserDoesNotWantToRate);
        EXPECT_EQ(PlayerData::TotalTime.Ticks(), 3 * Duration::TicksPerDay + 1234567);
        EXPECT_EQ(PlayerData::SoundVolume, -5);
        EXPECT_FALSE(PlayerData::SoundEnabled);
        EXPECT_FALSE(PlayerData::HintsLimited);
        EXPECT_FALSE(PlayerData::ErrorViewsLimited);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(PlayerData::LevelPointer[i], 120 - i);
            EXPECT_EQ(PlayerData::PuzzlesOfTypeCompleted[i], 1000 + i);
            EXPECT_EQ(PlayerData::AverageTimeForType[i].Ticks(), 177 * S + i);
            // The texts are compared, not the floats: 1/3 is stored as 0.3333333, and reading that
            // back gives a neighbouring float.
            EXPECT_EQ(FloatText::Format(PlayerData::AverageHintsUsedForType[i], "."),
                      FloatText::Format(1.0f / static_cast<float>(3 + i), "."));
            EXPECT_EQ(FloatText::Format(PlayerData::AverageErrorViewsUsedForType[i], "."),
                      FloatText::Format(1234.5678f * static_cast<float>(i + 1), "."));
            EXPECT_EQ(PlayerData::BestTimeForType[i].Ticks(), -i * S - 7);
        }
        EXPECT_EQ(PlayerData::PreferredLanguage, "German");
    }
    static void Solve(int size, int seconds, int hints, int errorViews) {
        // InitNewGame comes first, because it starts the game whose time and counts are set next.
        PlayerData::InitNewGame(size, 1234, 1);
        PlayerData::CurrentGame.TimeSinceStart = Duration::FromSeconds(seconds);
        PlayerData::CurrentGame.HintsUsed = hints;
        PlayerData::CurrentGame.ErrorViewsUsed = errorViews;
        PlayerData::PuzzleSolved();
    }
};
}  // namespace

TEST_F(PlayerDataTest, FirstUseValues) {
    EXPECT_EQ(PlayerData::DefaultName, "Player");
    EXPECT_EQ(PlayerData::SoundVolume, 60);
    EXPECT_TRUE(PlayerData::SoundEnabled && PlayerData::HintsLimited && PlayerData::ErrorViewsLimited);
    EXPECT_EQ(PlayerData::PreferredLanguage, "Null");
    EXPECT_TRUE(PlayerData::CurrentGame.BoardInput.empty());
    EXPECT_TRUE(PlayerData::CurrentGame.BoardNotes.empty());
    EXPECT_EQ(PlayerData::CurrentGame, GameData());
    EXPECT_TRUE(PlayerData::TurnStack.empty());
}

TEST_F(PlayerDataTest, PuzzleSolvedAddsPenaltiesAndBlendsTheStatistics) {
    // Size 6 has index 2, as sizes 4 to 9 take indexes 0 to 5. The pointer is set so that the test
    // can see PuzzleSolved leave it alone.
    PlayerData::LevelPointer[2] = 5;
    Solve(6, 100, 2, 1);
    // 100 s played plus 55 s for two hints and one error view. The penalty goes into the game's
    // own time, and the average and best time include it.
    EXPECT_EQ(PlayerData::CurrentGame.TimeSinceStart, Duration::FromSeconds(155));
    EXPECT_EQ(PlayerData::PuzzlesOfTypeCompleted[2], 1);
    EXPECT_EQ(PlayerData::AverageTimeForType[2], Duration::FromSeconds(155));
    EXPECT_EQ(PlayerData::BestTimeForType[2], Duration::FromSeconds(155));
    EXPECT_EQ(PlayerData::AverageHintsUsedForType[2], 2.0f);
    EXPECT_EQ(PlayerData::AverageErrorViewsUsedForType[2], 1.0f);

    Solve(6, 200, 0, 0);
    // The mean of 155 and 200 is 177.5 s. Times drop the half, while the counts stay fractional:
    // (1 + 0) / 2 = 0.5.
    EXPECT_EQ(PlayerData::AverageTimeForType[2], Duration::FromSeconds(177));  // 177.5 truncated
    EXPECT_EQ(PlayerData::AverageHintsUsedForType[2], 1.0f);
    EXPECT_EQ(PlayerData::AverageErrorViewsUsedForType[2], 0.5f);
    EXPECT_EQ(PlayerData::BestTimeForType[2], Duration::FromSeconds(155));

    Solve(6, 150, 0, 0);
    EXPECT_EQ(PlayerData::BestTimeForType[2], Duration::FromSeconds(150));
    EXPECT_EQ(PlayerData::PuzzlesOfTypeCompleted[2], 3);
    EXPECT_EQ(PlayerData::LevelPointer[2], 5);  // the winning panel's business
    for (int s : {0, 1, 3, 4, 5}) EXPECT_EQ(PlayerData::PuzzlesOfTypeCompleted[s], 0);
    EXPECT_EQ(PlayerData::TotalPuzzlesCompleted(), 3);
}

TEST_F(PlayerDataTest, PuzzleSolvedHoldsASavedTimeNearTheLimitThere) {
    constexpr std::int64_t longest = std::numeric_limits<std::int64_t>::max();
    PlayerData::InitNewGame(4, 1, 1);
    // One second is left before the limit and the hint's penalty uses it up. A plain addition
    // could overflow the 64-bit count, so the sum must stop at the limit.
    PlayerData::CurrentGame.TimeSinceStart = Duration(longest - S);
    PlayerData::CurrentGame.HintsUsed = 1;
    PlayerData::PuzzleSolved();
    EXPECT_EQ(PlayerData::CurrentGame.TimeSinceStart.Ticks(), longest);
    EXPECT_EQ(PlayerData::BestTimeForType[0].Ticks(), longest);

    PlayerData::InitNewGame(4, 1, 1);
    PlayerData::CurrentGame.TimeSinceStart = Duration(std::numeric_limits<std::int64_t>::min() + S);
    // A negative hint count makes the penalty negative, which tries the same hold at the lower
    // end.
    PlayerData::CurrentGame.HintsUsed = -1;
    PlayerData::PuzzleSolved();
    EXPECT_EQ(PlayerData::CurrentGame.TimeSinceStart.Ticks(), std::numeric_limits<std::int64_t>::min());
}

TEST_F(PlayerDataTest, PuzzleSolvedIgnoresAGameOfNoKnownSize) {
    // 3 and 10 lie just beside the known sizes 4 to 9; the indexes they would give, -1 and 6, fall
    // outside the six statistics.
    for (int size : {0, 3, 10}) {
        Solve(size, 100, 1, 1);
        for (int s = 0; s < 6; ++s) EXPECT_EQ(PlayerData::PuzzlesOfTypeCompleted[s], 0) << size;
    }
}

TEST_F(PlayerDataTest, ResetClearsProgressKeepsIdentityAndRemovesTheSavedGame) {
    FillProfile();
    PlayerData::InitNewGame(5, 77, 3);
    ASSERT_TRUE(PlayerData::CurrentGame.Save());
    PlayerData::ResetPlayerData(true);

    EXPECT_FALSE(GameData::DoesSaveGameExist());
    EXPECT_EQ(PlayerData::CurrentGame, GameData());
    for (int s = 0; s < 6; ++s) {
        EXPECT_EQ(PlayerData::LevelPointer[s], 0);
        EXPECT_EQ(PlayerData::PuzzlesOfTypeCompleted[s], 0);
        EXPECT_EQ(PlayerData::AverageTimeForType[s], Duration::Zero());
        EXPECT_EQ(PlayerData::BestTimeForType[s], Duration::Zero());
        EXPECT_EQ(PlayerData::AverageHintsUsedForType[s], 0.0f);
        EXPECT_EQ(PlayerData::AverageErrorViewsUsedForType[s], 0.0f);
    }
    EXPECT_EQ(PlayerData::Name, "Spieler ab12");
    EXPECT_EQ(PlayerData::AppStartCount, 2147483647);
    EXPECT_FALSE(PlayerData::SoundEnabled);

    // The cleared profile is what is stored now.
    FillProfile();
    // Memory holds 120 again at this point, so a 0 after the load can come only from the store.
    ASSERT_TRUE(PlayerData::LoadPlayerData());
    EXPECT_EQ(PlayerData::LevelPointer[0], 0);
}

TEST_F(PlayerDataTest, InitializeCreatesTheIdentityOnceAndCountsEveryStart) {
    texts->Set("English", "DefaultName", "Player");
    texts->Set("German", "DefaultName", "Spieler");
    SetCulture("de-AT", ",");
    PlayerData::Initialize();
    EXPECT_EQ(PlayerData::Device, "Android");
    EXPECT_EQ(PlayerData::ID, "00000000-0000-4000-8000-000000000001");
    EXPECT_EQ(PlayerData::CountryCode, 11);  // "at"
    EXPECT_EQ(PlayerData::Name, "Player0000");
    EXPECT_EQ(PlayerData::DefaultName, "Player0000");
    EXPECT_EQ(PlayerData::AppStartCount, 1);

    // Next start: the profile is loaded, the language has changed.
    PlayerData::ResetToDefaults();
    ASSERT_TRUE(PlayerData::LoadPlayerData());
    texts->SetCurrentLanguage("German");
    SetCulture("fr-FR", ".");
    PlayerData::Initialize();
    EXPECT_EQ(PlayerData::ID, "00000000-0000-4000-8000-000000000001");
    EXPECT_EQ(PlayerData::Name, "Player0000");
    // The default name follows the language; the player's own name and the country stay as first
    // set, although fr-FR would now give 73.
    EXPECT_EQ(PlayerData::DefaultName, "Spieler0000");
    EXPECT_EQ(PlayerData::CountryCode, 11);
    EXPECT_EQ(PlayerData::AppStartCount, 2);
}

TEST_F(PlayerDataTest, InitializeKeepsTheCountryWithALanguageOnlyCulture) {
    SetCulture("de", ",");
    // "de" names no region to derive a country from, so the 230 set here must survive even though
    // the identity is being created.
    PlayerData::CountryCode = 230;
    PlayerData::Initialize();
    EXPECT_EQ(PlayerData::CountryCode, 230);
    EXPECT_FALSE(PlayerData::ID.empty());
}

TEST_F(PlayerDataTest, AFirstStartInTheInvariantCultureGivesCountryCodeZero) {
    SetCulture("", ".");
    PlayerData::Initialize();
    EXPECT_EQ(PlayerData::CountryCode, 0);
    EXPECT_FALSE(PlayerData::ID.empty());
}

TEST_F(PlayerDataTest, SaveThenLoadRestoresEveryStoredField) {
    for (const char* separator : {".", ","}) {
        SetCulture(separator[0] == ',' ? "de-DE" : "en-US", separator);
        FillProfile();
        ASSERT_TRUE(PlayerData::SavePlayerData());
        PlayerData::ResetToDefaults();
        ASSERT_TRUE(PlayerData::LoadPlayerData());
        ExpectProfile();
    }
    // The log is checked too, as a good load has to stay silent in both cultures.
    EXPECT_TRUE(log->infos.empty());
    EXPECT_TRUE(log->errors.empty());
}

TEST_F(PlayerDataTest, AProfileSavedInOneCultureLoadsInTheOther) {
    for (const char* separator : {".", ","}) {
        SetCulture(separator[0] == ',' ? "de-DE" : "en-US", separator);
        FillProfile();
        ASSERT_TRUE(PlayerData::SavePlayerData());
        // The separator is swapped between save and load: a float written under one decimal sign
        // has to read the same under the other.
        SetCulture(separator[0] == ',' ? "en-US" : "de-DE", separator[0] == ',' ? "." : ",");
        PlayerData::ResetToDefaults();
        ASSERT_TRUE(PlayerData::LoadPlayerData()) << separator;
        ExpectProfile();
    }
}

TEST_F(PlayerDataTest, StoredProfileIsFortyNineEncipheredTextsInIndexOrder) {
    FillProfile();
    ASSERT_TRUE(PlayerData::SavePlayerData());
    auto entries = StringArray::ReadStringArray("PlayerData");
    ASSERT_EQ(entries.size(), 49u);
    for (const auto& e : entries) EXPECT_EQ(e.find_first_not_of("0123456789abcdef"), std::string::npos);
    Helper::CryptStrings(entries, false);
    // Twelve single fields take 0 to 11. Then come six groups of six: level pointers from 12,
    // completed counts from 18, average times from 24, hints from 30, error views from 36 and best
    // times from 42, with the language at 48. So entry 23 is the completed count of the last size,
    // 1000 + 5.
    EXPECT_EQ(entries[0], "Spieler ab12");
    EXPECT_EQ(entries[5], "True");
    EXPECT_EQ(entries[7], "3.00:00:00.1234567");
    EXPECT_EQ(entries[12], "120");
    EXPECT_EQ(entries[23], "1005");
    EXPECT_EQ(entries[24], "00:02:57");
    EXPECT_EQ(entries[30], "0.3333333");
    EXPECT_EQ(entries[42], "-00:00:00.0000007");
    EXPECT_EQ(entries[48], "German");
}

TEST_F(PlayerDataTest, FortyEightEntriesLoadAllButTheLanguage) {
    FillProfile();
    auto entries = PlayerData::StoredEntries();
    // Without entry 48 the load still takes in the other fields, but returns false, logs it and
    // keeps a copy. A false result therefore does not mean that the fields are untouched.
    entries.pop_back();
    StorePlain("PlayerData", entries);
    const std::string raw = Stored("PlayerData");

    PlayerData::ResetToDefaults();
    EXPECT_FALSE(PlayerData::LoadPlayerData());
    EXPECT_TRUE(Logged("Error loading PlayerData"));
    EXPECT_EQ(PlayerData::PreferredLanguage, "Null");
    // Set by hand so that ExpectProfile, which asks for German, can check the rest.
    PlayerData::PreferredLanguage = "German";
    ExpectProfile();
    EXPECT_EQ(Stored("PlayerData.unreadable"), raw);
}

TEST_F(PlayerDataTest, DamagedProfilesFailKeepTheFieldsAndKeepACopy) {
    FillProfile();
    auto plain = PlayerData::StoredEntries();
    auto enciphered = plain;
    Helper::CryptStrings(enciphered, true);
    auto oddHex = enciphered;
    oddHex[3].pop_back();
    auto notHex = enciphered;
    notHex[3][0] = 'z';
    // One text changed within its form: the others still decipher, so this is
    // damage, not a profile of other keys.
    auto garbled = enciphered;
    // The digit becomes 4, or 5 where it was 4 already, so it changes in each case and the text
    // stays hex of the same length.
    garbled[3][garbled[3].size() - 4] = garbled[3][garbled[3].size() - 4] == '4' ? '5' : '4';
    auto encode = [](const std::vector<std::string>& entries) {
        std::string error;
        return *StringArray::Encode(entries, "PlayerData", error);
    };
    const std::string good = encode(enciphered);

    // The first four values break the outer form; the others break entry 3 inside a sound outer
    // form. Cutting five characters off leaves the stored lengths asking for more text than is
    // there.
    struct Case {
        const char* what;
        std::string value;
    } cases[] = {
        {"no separator", "AwIAAwabcde"},
        {"bad Base64", "A*IA|" + good.substr(good.find('|') + 1)},
        {"wrong kind byte", "AgIAAw==|abcde"},
        {"lengths past the end", good.substr(0, good.size() - 5)},
        {"one text garbled", encode(garbled)},
        {"odd hex", encode(oddHex)},
        {"not hex", encode(notHex)},
    };
    for (const auto& c : cases) {
        PlayerData::ResetToDefaults();
        store->Values().clear();
        store->Values()["PlayerData"] = c.value;
        EXPECT_FALSE(PlayerData::LoadPlayerData()) << c.what;
        // Where entry 3 is the bad one, entry 0 is still sound, yet Name stays at its default: the
        // whole list must decipher before a field is set.
        EXPECT_EQ(PlayerData::Name, "") << c.what;
        EXPECT_EQ(PlayerData::LevelPointer[0], 0) << c.what;
        EXPECT_EQ(Stored("PlayerData.unreadable"), c.value) << c.what;

        // The start-up save that follows cannot destroy the only copy.
        PlayerData::Initialize();
        EXPECT_EQ(Stored("PlayerData.unreadable"), c.value) << c.what;
        EXPECT_NE(Stored("PlayerData"), c.value) << c.what;
    }
}

// A profile written under other keys (here every text under the list key
// of the next index, as with the keys of the settings rotated) is neither
// copied aside nor replaced: the run writes nothing of the player's data.
TEST_F(PlayerDataTest, AProfileOfOtherKeysStaysAsItIsAndTheRunWritesNothing) {
    FillProfile();
    auto shifted = PlayerData::StoredEntries();
    // The extra first text moves each entry one place on, so entry 0 is enciphered with key 1 and
    // entry 7 with key 0. Removing it afterwards puts the entries back at positions whose keys do
    // not fit.
    shifted.insert(shifted.begin(), "x");
    Helper::CryptStrings(shifted, true);
    shifted.erase(shifted.begin());
    std::string error;
    const std::string profile = *StringArray::Encode(shifted, "PlayerData", error);
    PlayerData::ResetToDefaults();
    store->Values()["PlayerData"] = profile;
    // A damaged game is normally copied aside when loaded; the refusal caused by the profile has
    // to cover it too.
    store->Values()["SaveGame"] = "AwIAAwabcde";
    const auto values = store->Values();

    EXPECT_FALSE(PlayerData::LoadPlayerData());
    // The failed load sets this state, and from then on the saves of profile, game and solving
    // aids, the delete and the reset write nothing. It lasts until ResetToDefaults, so a test or
    // caller that skips that stays unable to save.
    EXPECT_TRUE(PlayerData::WritesRefused());
    EXPECT_EQ(PlayerData::Name, "");

    PlayerData::Initialize();
    EXPECT_FALSE(PlayerData::SavePlayerData());
    // The answer is false although the store does hold a SaveGame value.
    EXPECT_FALSE(PlayerData::GameData::DoesSaveGameExist());
    PlayerData::InitNewGame(5, 7, 1);
    EXPECT_FALSE(PlayerData::CurrentGame.Save());
    GameData game;
    EXPECT_FALSE(game.Load());  // damaged, yet not copied aside
    EXPECT_FALSE(PlayerData::GameData::DeleteSaveGame());
    PlayerData::ResetPlayerData(true);
    EXPECT_FALSE(SolvingAids::Save());
    EXPECT_EQ(store->Values(), values);

    PlayerData::ResetToDefaults();
    EXPECT_FALSE(PlayerData::WritesRefused());
}

TEST_F(PlayerDataTest, AnUnparsableEntryStopsTheLoadThere) {
    FillProfile();
    auto plain = PlayerData::StoredEntries();
    // Fields are set one by one as their entries parse, so a bad one leaves a mix: TotalTime at 7
    // is loaded, and what follows keeps its defaults. An entry that does not decipher, by
    // contrast, leaves them all unset.
    plain[8] = "loud";  // SoundVolume
    StorePlain("PlayerData", plain);
    PlayerData::ResetToDefaults();
    EXPECT_FALSE(PlayerData::LoadPlayerData());
    EXPECT_TRUE(Logged("Error loading PlayerData"));
    EXPECT_EQ(PlayerData::TotalTime.Ticks(), 3 * Duration::TicksPerDay + 1234567);  // index 7, before
    EXPECT_EQ(PlayerData::SoundVolume, 60);                                        // index 8, unchanged
    EXPECT_TRUE(PlayerData::SoundEnabled);                                         // after, unchanged
}

// A value the game does not give its field, as an older tool could store
// it, is a damaged entry: the load stops there, the field keeps its value and
// the stored value is kept aside. The edges of each range load.
TEST_F(PlayerDataTest, AValueOutsideItsFieldsRangeIsADamagedEntry) {
    // Indexes 12 and 17 are the first and last level pointer, allowed 0 to 120; 18 and 23 are the
    // ends of the completed counts, 4 is the start count and 7 the total time, none of which may
    // be negative. Entry 48 takes the exact names English, German and Null. Entry 0 refuses
    // control characters, the two-byte U+0085 among them, but takes ü.
    const struct {
        std::size_t index;
        const char* text;
        bool loads;
    } cases[] = {
        {12, "-5", false},          {12, "121", false},         {12, "0", true},        {17, "120", true},
        {4, "-1", false},           {4, "0", true},             {18, "-1", false},      {23, "0", true},
        {7, "-00:00:01", false},    {7, "-1.00:00:00", false},  {7, "00:00:00", true},
        {48, "Klingon", false},     {48, "english", false},     {48, "", false},        {48, "English", true},
        {48, "German", true},       {48, "Null", true},
        {0, "a\x01-b", false},      {0, "line\nbreak", false}, {0, "del\x7f", false}, {0, "c1 \xc2\x85", false},
        {0, "J\xc3\xbcrgen 0f8f", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + " " + c.text);
        store->Values().clear();
        PlayerData::ResetToDefaults();
        // The other entries are the defaults, which load, so the result hangs on the one replaced.
        auto plain = PlayerData::StoredEntries();
        const std::string before = plain[c.index];
        plain[c.index] = c.text;
        StorePlain("PlayerData", plain);
        EXPECT_EQ(PlayerData::LoadPlayerData(), c.loads);
        EXPECT_EQ(PlayerData::StoredEntries()[c.index], c.loads ? c.text : before);
        EXPECT_EQ(store->Values().count("PlayerData.unreadable"), c.loads ? 0u : 1u);
    }
}

TEST_F(PlayerDataTest, AnEarlierUnreadableCopyIsKept) {
    store->Values()["PlayerData"] = "first damage";
    EXPECT_FALSE(PlayerData::LoadPlayerData());
    store->Values()["PlayerData"] = "second damage";
    EXPECT_FALSE(PlayerData::LoadPlayerData());
    // The first copy is not overwritten; the second damage goes under a name of its own,
    // PlayerData.unreadable.2.
    EXPECT_EQ(Stored("PlayerData.unreadable"), "first damage");
}

TEST_F(PlayerDataTest, MissingProfileFailsSilentlyAndWritesNothing) {
    EXPECT_FALSE(PlayerData::LoadPlayerData());
    EXPECT_TRUE(store->Values().empty());
    EXPECT_TRUE(log->infos.empty() && log->errors.empty());
}

TEST_F(PlayerDataTest, AnEmptyStoredListReadsAsAMissingProfile) {
    // A list of no entries is written without error but loads as if nothing were stored: false,
    // with no log line and no copy.
    ASSERT_TRUE(StringArray::WriteStringArray("PlayerData", {}));
    EXPECT_FALSE(PlayerData::LoadPlayerData());
    EXPECT_EQ(PlayerData::SoundVolume, 60);
    EXPECT_TRUE(log->infos.empty() && log->errors.empty());
    EXPECT_EQ(store->Values().count("PlayerData.unreadable"), 0u);  // nothing in it to keep
}

TEST_F(PlayerDataTest, SaveReportsARefusedOrFailedWrite) {
    ASSERT_TRUE(PlayerData::SavePlayerData());
    const std::string before = Stored("PlayerData");

    PlayerData::Name = std::string(88, 'n');  // enciphers to 256 characters
    // One text that is too long refuses the whole list, so the stored profile keeps its former
    // value.
    EXPECT_FALSE(PlayerData::SavePlayerData());
    EXPECT_TRUE(Logged("Strings cannot be longer than 255 characters when setting PlayerData"));
    EXPECT_EQ(Stored("PlayerData"), before);

    // 87 is the longest ASCII name that fits: padded to 88 bytes it makes 120 Base64 characters
    // and 240 hex digits, while 88 characters need another block, 96 bytes, and so 256 digits.
    PlayerData::Name = std::string(87, 'n');
    store->SetFailWrites(true);
    EXPECT_FALSE(PlayerData::SavePlayerData());
    store->SetFailWrites(false);
    EXPECT_TRUE(PlayerData::SavePlayerData());
    PlayerData::ResetToDefaults();
    ASSERT_TRUE(PlayerData::LoadPlayerData());
    EXPECT_EQ(PlayerData::Name, std::string(87, 'n'));
}
