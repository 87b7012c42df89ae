// The solving aids' record: off by default, saved and read back under its
// own key, enciphered like the profile; a missing or damaged value reads as
// every aid off and leaves the profile alone; a failed save is reported.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "PersistenceFixture.h"
#include "core/data/Helper.h"
#include "core/data/SolvingAids.h"
#include "core/data/StringArray.h"

namespace {

// DuplicateMarks, RemoveNotesOnEntry, HighlightUnits, PadBesideBoard.
using Aids = std::array<bool, 4>;

// Adds a clean set of aids to the store and log that PersistenceFixture provides. The aids are
// static, so they are reset before each test and again after it.
class SolvingAidsTest : public PersistenceFixture {
protected:
    void SetUp() override {
        PersistenceFixture::SetUp();
        SolvingAids::Reset();
    }
    void TearDown() override {
        SolvingAids::Reset();
        PersistenceFixture::TearDown();
    }
    // Changes the aids in memory only; nothing reaches the store until SolvingAids::Save.
    static void Set(const Aids& aids) {
        SolvingAids::SetDuplicateMarks(aids[0]);
        SolvingAids::SetRemoveNotesOnEntry(aids[1]);
        SolvingAids::SetHighlightUnits(aids[2]);
        SolvingAids::SetPadBesideBoard(aids[3]);
    }
    static Aids Current() {
        return {SolvingAids::DuplicateMarks(), SolvingAids::RemoveNotesOnEntry(), SolvingAids::HighlightUnits(),
                SolvingAids::PadBesideBoard()};
    }
    // Takes the list by value because CryptStrings works in place; the caller's plain texts stay
    // readable. The flag true enciphers, false deciphers.
    static std::vector<std::string> Enciphered(std::vector<std::string> entries) {
        Helper::CryptStrings(entries, true);
        return entries;
    }
    static constexpr Aids AllOff{false, false, false, false};
};

TEST_F(SolvingAidsTest, EveryAidIsOffAtFirstAndAMissingValueKeepsThemOffSilently) {
    EXPECT_EQ(Current(), AllOff);
    // All aids are switched on first, so that a Load which merely returned false without clearing
    // them would be noticed.
    Set({true, true, true, true});
    EXPECT_FALSE(SolvingAids::Load());
    EXPECT_EQ(Current(), AllOff);
    EXPECT_TRUE(store->Values().empty()) << "loading writes nothing";
    // An absent value is the normal state before the first save, so Load returns false without
    // logging; a damaged value, by contrast, logs an error.
    EXPECT_TRUE(log->errors.empty());
    EXPECT_TRUE(log->infos.empty());
}

TEST_F(SolvingAidsTest, SavedAidsReadBackFromTheirOwnEncipheredValue) {
    // Each aid is on by itself once, which would expose two aids stored in each other's place.
    const Aids cases[] = {
        {false, false, false, false}, {true, false, false, false}, {false, true, false, false},
        {false, false, true, false},  {false, false, false, true}, {true, true, true, true},
        {true, false, true, false},
    };
    for (const Aids& aids : cases) {
        store->Values().clear();
        Set(aids);
        ASSERT_TRUE(SolvingAids::Save());
        ASSERT_EQ(store->Values().size(), 1u) << "one value under one key";
        std::string error;
        auto entries = StringArray::Decode(Stored("SolvingAids"), "SolvingAids", error);
        ASSERT_TRUE(entries.has_value()) << error;
        // This comparison works only because enciphering the same texts again gives the same
        // result.
        EXPECT_EQ(*entries, Enciphered(SolvingAids::StoredEntries())) << "every text enciphered";
        Helper::CryptStrings(*entries, false);
        // The first entry is the version, the others are the aids in the order of Aids: {true,
        // false, true, false} is stored as 1, True, False, True, False.
        const std::vector<std::string> plain{"1", aids[0] ? "True" : "False", aids[1] ? "True" : "False",
                                             aids[2] ? "True" : "False", aids[3] ? "True" : "False"};
        EXPECT_EQ(*entries, plain);
        // Clears the aids in memory, so the values compared below can only come from the store.
        // Load returns true even when all of them are off; its result tells whether a value was
        // read.
        SolvingAids::Reset();
        ASSERT_TRUE(SolvingAids::Load());
        EXPECT_EQ(Current(), aids);
    }
}

TEST_F(SolvingAidsTest, ADamagedValueReadsAsEveryAidOffAndLeavesTheProfileAlone) {
    // Values are set here and saved so that the loop can see the profile survive a failed load of
    // the aids.
    PlayerData::Name = "Spieler";
    PlayerData::HintsLimited = false;
    ASSERT_TRUE(PlayerData::SavePlayerData());
    const std::string profile = Stored("PlayerData");
    // Wraps the entries in a well-formed array, so that such a case fails because of its entries
    // and not because of the wrapping.
    auto array = [](const std::vector<std::string>& entries) {
        std::string error;
        return *StringArray::Encode(entries, "SolvingAids", error);
    };
    struct Case {
        const char* what;
        std::string value;
    };
    // A value is good only with version 1 and exactly four aids after it: lists of four or six
    // entries are refused, and so is one doubtful entry among good ones, with no aid taken over
    // from the rest.
    const Case cases[] = {
        {"not a string array", "True,True,True,True"},
        {"an empty text", ""},
        {"an empty list", array({})},
        {"plain texts", array({"1", "True", "True", "True", "True"})},
        {"texts that do not decipher", array({"AAAA", "BBBB", "CCCC", "DDDD", "EEEE"})},
        {"another version", array(Enciphered({"2", "True", "True", "True", "True"}))},
        {"one aid short", array(Enciphered({"1", "True", "True", "True"}))},
        {"one entry too many", array(Enciphered({"1", "True", "True", "True", "True", "True"}))},
        {"no version", array(Enciphered({"True", "True", "True", "True"}))},
        {"a text that is no truth value", array(Enciphered({"1", "True", "yes", "True", "True"}))},
    };
    for (const Case& c : cases) {
        log->errors.clear();
        // Written straight into the map, past Save, since Save would not produce these values.
        store->Values()["SolvingAids"] = c.value;
        Set({true, true, true, true});
        EXPECT_FALSE(SolvingAids::Load()) << c.what;
        EXPECT_EQ(Current(), AllOff) << c.what;
        EXPECT_EQ(log->errors.back(), "Error loading SolvingAids") << c.what;
        // The whole store is compared, so Load may neither repair nor delete the damaged value.
        const std::map<std::string, std::string> after{{"PlayerData", profile}, {"SolvingAids", c.value}};
        EXPECT_EQ(store->Values(), after) << c.what << ": the store is as it was";
        // Wipes the profile in memory, so that the name checked below must have been read from the
        // store.
        PlayerData::ResetToDefaults();
        ASSERT_TRUE(PlayerData::LoadPlayerData()) << c.what;
        EXPECT_EQ(PlayerData::Name, "Spieler") << c.what;
        EXPECT_FALSE(PlayerData::HintsLimited) << c.what;
    }
}

TEST_F(SolvingAidsTest, AFailedSaveIsLoggedAndKeepsTheStoredAids) {
    Set({true, false, true, false});
    ASSERT_TRUE(SolvingAids::Save());
    const std::string before = Stored("SolvingAids");
    Set({false, true, false, true});
    // From here on writes fail. Save must return false and log it, and the earlier value must
    // remain whole.
    store->SetFailWrites(true);
    EXPECT_FALSE(SolvingAids::Save());
    EXPECT_EQ(log->errors.back(), "Error saving SolvingAids");
    EXPECT_EQ(Stored("SolvingAids"), before);
    store->SetFailWrites(false);
    ASSERT_TRUE(SolvingAids::Load());
    // The extra parentheses keep the macro from splitting the braces at their commas. The aids
    // expected are those of the first save, not the ones set later.
    EXPECT_EQ(Current(), (Aids{true, false, true, false}));
}

}  // namespace
