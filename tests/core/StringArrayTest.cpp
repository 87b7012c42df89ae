/*
 * Checks how a list of strings is packed into one stored value and unpacked again: a Base64 header
 * holding a kind byte and one length byte per entry, a bar, then the entries joined without
 * separators. The tests go through the write and read calls, and look at or replace the raw value
 * in the fixture's store to pin the format and to plant damage. A failed read gives an empty list,
 * so the log is what tells damage from a list that is really empty.
 */
#include <gtest/gtest.h>

#include "PersistenceFixture.h"
#include "core/data/StringArray.h"

using StringArrayTest = PersistenceFixture;

TEST_F(StringArrayTest, StoresHeaderSeparatorAndJoinedEntries) {
    ASSERT_TRUE(StringArray::WriteStringArray("k", {}));
    // The single byte 3 with no lengths after it.
    EXPECT_EQ(Stored("k"), "Aw==|");
    EXPECT_TRUE(StringArray::ReadStringArray("k").empty());

    ASSERT_TRUE(StringArray::WriteStringArray("k", {"ab", "", "cde"}));
    EXPECT_EQ(Stored("k"), "AwIAAw==|abcde");  // Base64 of 3, 2, 0, 3
    EXPECT_EQ(StringArray::ReadStringArray("k"), (std::vector<std::string>{"ab", "", "cde"}));

    // 255 is the largest length that fits in one header byte.
    std::vector<std::string> longest{std::string(255, 'x'), "y"};
    ASSERT_TRUE(StringArray::WriteStringArray("k", longest));
    EXPECT_EQ(StringArray::ReadStringArray("k"), longest);
    EXPECT_TRUE(log->errors.empty());
}

TEST_F(StringArrayTest, RefusedListsLeaveTheStoredValueAsItWas) {
    ASSERT_TRUE(StringArray::WriteStringArray("k", {"old"}));
    const std::string before = Stored("k");

    // One entry that is too long refuses the whole list, the valid one before it included.
    EXPECT_FALSE(StringArray::WriteStringArray("k", {"a", std::string(256, 'x')}));
    EXPECT_TRUE(Logged("Strings cannot be longer than 255 characters when setting k"));
    EXPECT_EQ(Stored("k"), before);

    store->SetFailWrites(true);
    EXPECT_FALSE(StringArray::WriteStringArray("k", {"new"}));
    EXPECT_EQ(Stored("k"), before);
}

TEST_F(StringArrayTest, DamagedValuesReadAsEmptyWithTheirMessage) {
    struct Case {
        const char* value;
        const char* message;
    } cases[] = {
        {"AwIAAwabcde", "Corrupt preference file for SaveGame"},     // no separator
        {"Aw=|", "Corrupt preference file for SaveGame"},            // separator before position 4
        {"A!IAAw==|abcde", "Corrupt preference file for SaveGame"},  // not Base64
        {"AwIAA===|abcde", "Corrupt preference file for SaveGame"},  // bad padding
        {"AgIAAw==|abcde", "SaveGame is not a string array"},        // kind byte 2
        {"AwIAAw==|abcd", "Corrupt preference file for SaveGame"},   // lengths run past the end
        {"A/8=|", "Corrupt preference file for SaveGame"},           // 255 characters announced, none there
        {"", "Corrupt preference file for SaveGame"},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so the count below proves exactly one message per damaged value.
        log->errors.clear();
        store->Values()["SaveGame"] = c.value;
        EXPECT_TRUE(StringArray::ReadStringArray("SaveGame").empty()) << c.value;
        ASSERT_EQ(log->errors.size(), 1u) << c.value;
        EXPECT_EQ(log->errors[0], c.message) << c.value;
    }
    log->errors.clear();
    // A key that was never stored is no error, unlike the empty value above.
    EXPECT_TRUE(StringArray::ReadStringArray("absent").empty());
    EXPECT_TRUE(log->errors.empty());
}

TEST_F(StringArrayTest, CharactersAfterTheLastEntryAreIgnored) {
    // The lengths 2, 0 and 3 cover abcde; fgh is left over and causes no failure.
    store->Values()["k"] = "AwIAAw==|abcdefgh";
    EXPECT_EQ(StringArray::ReadStringArray("k"), (std::vector<std::string>{"ab", "", "cde"}));
}
