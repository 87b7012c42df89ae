// Checks the shipped table assets/localization.tsv: it reads without a single
// error, and every key the game looks up has a text in every language. The
// keys come from two places: the list of keys the screens use (TextKeys, which
// the start checks the table against) and every Services::Texts().Text("Key")
// call with a literal key anywhere under src/; the list holds every key
// written as a literal at a lookup or at a LocalizedText's SetKey("Key").
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/TextKeys.h"
#include "platform/services/TsvLocalization.h"

namespace {

// Compares the localization table and the list of keys with the keys that the sources really use.
// KeysUsedInSources walks src/, reads the .cpp and .h files and lets KeysUsedIn pick the literal
// keys out of their text; KeysOfScreens gives the listed ones. The fixture loads the table anew
// for each test, and ExpectComplete looks up a set of keys in each of its languages. The scan
// matches plain text and does not parse C++, so a key held in a variable is not found.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The literal keys of Texts().Text("Key") calls in a source text (blanks may
// stand around the dot and the parentheses); with setKeys also those of
// SetKey("Key") calls.
std::set<std::string> KeysUsedIn(const std::string& source, bool setKeys = false) {
    std::set<std::string> keys;
    auto skipBlanks = [&](std::size_t& i) {
        while (i < source.size() && std::isspace(static_cast<unsigned char>(source[i]))) ++i;
    };
    // Moves i past blanks and the word if the word is there. Otherwise it returns false and the
    // caller drops this place, so it does not matter that the blanks were skipped.
    auto expect = [&](std::size_t& i, std::string_view word) {
        skipBlanks(i);
        // At the end of the text i equals source.size(), which compare accepts and finds unequal
        // to the word.
        if (source.compare(i, word.size(), word) != 0) return false;
        i += word.size();
        return true;
    };
    for (std::size_t at = source.find("Texts()"); at != std::string::npos; at = source.find("Texts()", at + 1)) {
        std::size_t i = at + 7;
        if (!expect(i, ".") || !expect(i, "Text") || !expect(i, "(") || !expect(i, "\"")) continue;
        // Stops at a quote, a backslash or a line end, and only the quote makes a key, so a
        // literal with an escape in it is left out instead of being cut short.
        std::size_t end = source.find_first_of("\"\\\n", i);
        if (end != std::string::npos && source[end] == '"') keys.insert(source.substr(i, end - i));
    }
    // As setKeys is part of the condition, the loop does not run at all without it.
    for (std::size_t at = source.find("SetKey"); setKeys && at != std::string::npos; at = source.find("SetKey", at + 1)) {
        std::size_t i = at + 6;
        if (!expect(i, "(") || !expect(i, "\"")) continue;
        std::size_t end = source.find_first_of("\"\\\n", i);
        if (end != std::string::npos && source[end] == '"') keys.insert(source.substr(i, end - i));
    }
    return keys;
}

std::set<std::string> KeysUsedInSources(bool setKeys = false) {
    std::set<std::string> keys;
    const std::filesystem::path src = std::filesystem::path(ZEMRA_SOURCE_DIR) / "src";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        for (const std::string& key : KeysUsedIn(ReadFile(entry.path()), setKeys)) keys.insert(key);
    }
    return keys;
}

// Being a set, this drops a key listed twice, which the comparison of sizes further down relies
// on.
std::set<std::string> KeysOfScreens() { return {TextKeys::Used().begin(), TextKeys::Used().end()}; }

class LocalizationTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<std::string> errors;
        loaded = table.LoadFile(std::string(ZEMRA_SOURCE_DIR) + "/assets/localization.tsv", errors);
        // Each error of the table becomes a failure of its own, and the test still goes on.
        for (const std::string& e : errors) ADD_FAILURE() << e;
    }

    // Goes by the languages the table itself names, so a table without any would pass here;
    // ReadsCleanlyInEnglishAndGerman pins the two. An empty text counts as missing, and source
    // only goes into the message.
    void ExpectComplete(const std::set<std::string>& keys, const char* source) {
        for (const std::string& key : keys) {
            for (const std::string& lang : table.Languages()) {
                const std::string* text = table.Find(lang, key);
                EXPECT_TRUE(text != nullptr && !text->empty())
                    << "key \"" << key << "\" (" << source << ") has no " << lang << " text";
            }
        }
    }

    TsvLocalization table;
    bool loaded = false;
};

TEST_F(LocalizationTableTest, ReadsCleanlyInEnglishAndGerman) {
    EXPECT_TRUE(loaded);
    EXPECT_EQ(table.Languages(), (std::vector<std::string>{"English", "German"}));
}

TEST_F(LocalizationTableTest, EveryKeyOfTheScreensHasBothTexts) {
    std::set<std::string> keys = KeysOfScreens();
    ASSERT_FALSE(keys.empty()) << "TextKeys::Used() is empty";
    ExpectComplete(keys, "TextKeys");
    EXPECT_EQ(TextKeys::FirstMissing(table), std::nullopt);
}

// A key the screens use but the list lacks would pass the start's check of
// the table and show as its bare name.
TEST_F(LocalizationTableTest, TheListOfTheScreensHoldsEveryLiteralKeyOfTheSources) {
    const std::set<std::string> listed = KeysOfScreens();
    EXPECT_EQ(listed.size(), TextKeys::Used().size()) << "a key is listed twice";
    for (const std::string& key : KeysUsedInSources(true)) {
        EXPECT_TRUE(listed.contains(key)) << "key \"" << key << "\" is used under src/ but not in TextKeys::Used()";
    }
}

// Builds a complete table from the list and changes one place per case: a line taken out, one of
// the two texts emptied, or an extra key added, which must not count as missing.
TEST(TextKeysTest, FirstMissingNamesTheFirstKeyWithoutEveryText) {
    TsvLocalization table;
    std::vector<std::string> errors;
    std::string text = "key\tEnglish\tGerman\n";
    for (const std::string& key : TextKeys::Used()) text += key + "\tx\ty\n";
    ASSERT_TRUE(table.Parse(text, errors));
    EXPECT_EQ(TextKeys::FirstMissing(table), std::nullopt);

    // Needs a list of at least three keys. Using the third and the last shows that the search goes
    // past the first key and reaches the end.
    const std::string& third = TextKeys::Used()[2];
    const std::string& last = TextKeys::Used().back();
    const struct {
        std::string from, to;
        std::optional<std::string> missing;
    } cases[] = {
        {third + "\tx\ty\n", "", third},
        {third + "\tx\ty\n", third + "\tx\t\n", third},
        {third + "\tx\ty\n", third + "\t\ty\n", third},
        {last + "\tx\ty\n", "", last},
        {"key\tEnglish\tGerman\n", "key\tEnglish\tGerman\nExtra\tx\ty\n", std::nullopt},
    };
    for (const auto& c : cases) {
        std::string changed = text;
        changed.replace(changed.find(c.from), c.from.size(), c.to);
        errors.clear();
        // The same table is used for all cases, so Parse has to replace what it held; otherwise a
        // line taken out here would still be found from the parse before.
        table.Parse(changed, errors);
        EXPECT_EQ(TextKeys::FirstMissing(table), c.missing) << c.to;
    }
}

// Takes direct lookups only; keys given to SetKey are covered through the list, which has to hold
// them.
TEST_F(LocalizationTableTest, EveryKeyLookedUpInTheSourcesHasBothTexts) {
    ExpectComplete(KeysUsedInSources(), "used under src/");
}

TEST_F(LocalizationTableTest, NoTextHasStrayBlanksAtItsEnds) {
    for (const std::string& key : table.Keys()) {
        for (const std::string& lang : table.Languages()) {
            const std::string& text = *table.Find(lang, key);
            // front and back need a text that is not empty; for the keys in use, ExpectComplete
            // reports an empty one.
            if (text.empty()) continue;
            EXPECT_TRUE(text.front() != ' ' && text.back() != ' ') << key << " (" << lang << ")";
        }
    }
}

// Sample sources hold blanks around the dot and the parentheses, a Text call on another object and
// keys held in variables; the last two must give nothing.
TEST(LocalizationKeyScanTest, FindsLiteralKeysOfLookups) {
    const std::string source = R"(
        title->SetText(Services::Texts().Text("Title"));
        auto s = Services::Texts() . Text( "Hint" ) + "!";
        label.Text("NotALookup");
        Services::Texts().Text(variableKey);
    )";
    EXPECT_EQ(KeysUsedIn(source), (std::set<std::string>{"Title", "Hint"}));
    const std::string templates = R"(
        caption.Add<LocalizedText>().SetKey("Back");
        caption.Add<LocalizedText>().SetKey( "Ok" );
        caption.Add<LocalizedText>().SetKey(entry.key);
    )";
    // Without the flag the SetKey calls give no keys at all, and even with it entry.key is passed
    // over because it is no literal.
    EXPECT_EQ(KeysUsedIn(templates), std::set<std::string>{});
    EXPECT_EQ(KeysUsedIn(templates, true), (std::set<std::string>{"Back", "Ok"}));
}

}  // namespace
