// Checks the shipped table assets/localization.tsv: it reads without a single
// error, and every key the game looks up has a text in every language. The
// keys come from two places: the list of keys the screens use
// (tests/data/localization_keys.txt) and every Services::Texts().Text("Key")
// call with a literal key anywhere under src/.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/TsvLocalization.h"

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The literal keys of Texts().Text("Key") calls in a source text (blanks may
// stand around the dot and the parentheses).
std::set<std::string> KeysUsedIn(const std::string& source) {
    std::set<std::string> keys;
    auto skipBlanks = [&](std::size_t& i) {
        while (i < source.size() && std::isspace(static_cast<unsigned char>(source[i]))) ++i;
    };
    auto expect = [&](std::size_t& i, std::string_view word) {
        skipBlanks(i);
        if (source.compare(i, word.size(), word) != 0) return false;
        i += word.size();
        return true;
    };
    for (std::size_t at = source.find("Texts()"); at != std::string::npos; at = source.find("Texts()", at + 1)) {
        std::size_t i = at + 7;
        if (!expect(i, ".") || !expect(i, "Text") || !expect(i, "(") || !expect(i, "\"")) continue;
        std::size_t end = source.find_first_of("\"\\\n", i);
        if (end != std::string::npos && source[end] == '"') keys.insert(source.substr(i, end - i));
    }
    return keys;
}

std::set<std::string> KeysUsedInSources() {
    std::set<std::string> keys;
    const std::filesystem::path src = std::filesystem::path(ZEMRA_SOURCE_DIR) / "src";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        for (const std::string& key : KeysUsedIn(ReadFile(entry.path()))) keys.insert(key);
    }
    return keys;
}

std::set<std::string> KeysOfScreens() {
    std::set<std::string> keys;
    std::istringstream in(ReadFile(std::filesystem::path(ZEMRA_TEST_DATA_DIR) / "localization_keys.txt"));
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] != '#') keys.insert(line);
    }
    return keys;
}

class LocalizationTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<std::string> errors;
        loaded = table.LoadFile(std::string(ZEMRA_SOURCE_DIR) + "/assets/localization.tsv", errors);
        for (const std::string& e : errors) ADD_FAILURE() << e;
    }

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
    ASSERT_FALSE(keys.empty()) << "tests/data/localization_keys.txt is missing or empty";
    ExpectComplete(keys, "localization_keys.txt");
}

TEST_F(LocalizationTableTest, EveryKeyLookedUpInTheSourcesHasBothTexts) {
    ExpectComplete(KeysUsedInSources(), "used under src/");
}

TEST_F(LocalizationTableTest, NoTextHasStrayBlanksAtItsEnds) {
    for (const std::string& key : table.Keys()) {
        for (const std::string& lang : table.Languages()) {
            const std::string& text = *table.Find(lang, key);
            if (text.empty()) continue;
            EXPECT_TRUE(text.front() != ' ' && text.back() != ' ') << key << " (" << lang << ")";
        }
    }
}

TEST(LocalizationKeyScanTest, FindsLiteralKeysOfLookups) {
    const std::string source = R"(
        title->SetText(Services::Texts().Text("Title"));
        auto s = Services::Texts() . Text( "Hint" ) + "!";
        label.Text("NotALookup");
        Services::Texts().Text(variableKey);
    )";
    EXPECT_EQ(KeysUsedIn(source), (std::set<std::string>{"Title", "Hint"}));
}

}  // namespace
