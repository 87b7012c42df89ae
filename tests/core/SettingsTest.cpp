/*
 * Checks how INI text turns into the program's settings and cipher keys. Many cases build a
 * complete text with SettingsText, spoil one line of it and send it through IniFile::Parse, which
 * judges the syntax, and Settings::Apply, which judges the values; the SettingsError that comes
 * out is compared word for word. What Apply accepts is static state read back through Settings,
 * Helper and CipherKeys, so the fixture resets it after each test. Other cases read real files,
 * among them the one at Settings::DefaultPath, whose folder follows ZEMRA_ASSET_DIR.
 */
#include "core/data/Settings.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "core/data/CipherKeys.h"
#include "core/data/Crypt.h"
#include "core/data/Helper.h"
#include "core/data/IniFile.h"

namespace {

// A complete settings text; `changes` replaces a line "name = ..." by the
// given line (an empty text removes it).
std::string SettingsText(const std::map<std::string, std::string>& changes = {}) {
    // Nine different keys of 48 hex digits (24 bytes), each made of three unequal 16-digit parts.
    // The first eight become list_key_0 to list_key_7, the last one becomes key.
    const std::string keys[] = {
        "0123456789ABCDEF23456789ABCDEF01456789ABCDEF0123", "133457799BBCDFF10123456789ABCDEF23456789ABCDEF01",
        "0E329232EA6D0D73133457799BBCDFF10123456789ABCDEF", "1F1F1F1F0E0E0E0E0123456789ABCDEF133457799BBCDFF1",
        "23456789ABCDEF010E329232EA6D0D73133457799BBCDFF1", "456789ABCDEF0123133457799BBCDFF10E329232EA6D0D73",
        "0101010101010101FEFEFEFEFEFEFEFE1F1F1F1F0E0E0E0E", "FEFEFEFEFEFEFEFE0123456789ABCDEF0E329232EA6D0D73",
        "133457799BBCDFF1456789ABCDEF012323456789ABCDEF01"};
    std::vector<std::pair<std::string, std::string>> lines = {{"", "[cipher]"}};
    for (int i = 0; i < 8; ++i) lines.push_back({"list_key_" + std::to_string(i), keys[i]});
    lines.push_back({"key", keys[8]});
    lines.push_back({"", "[ads]"});
    lines.push_back({"app_id", "app"});
    lines.push_back({"banner_unit_id", "banner"});
    lines.push_back({"interstitial_unit_id", "interstitial"});
    lines.push_back({"", "[store]"});
    lines.push_back({"package_id", "org.test.zemra"});
    lines.push_back({"details_uri", "https://store.test/details"});
    lines.push_back({"", "[social]"});
    lines.push_back({"page_url", "https://social.test/zemra#top;x"});
    std::string text;
    for (const auto& [name, value] : lines) {
        // Only names listed above are looked up, so a change under an unknown name has no effect.
        // To add a line, a test replaces a known one by a text with a line break inside it.
        const auto change = changes.find(name);
        if (change != changes.end()) {
            if (!change->second.empty()) text += change->second + "\n";
        } else {
            text += name.empty() ? value + "\n" : name + " = " + value + "\n";
        }
    }
    return text;
}

// Gives the message of a refused text, or a marker that no real message equals. A text that is
// accepted stays applied until the next Apply or Reset.
std::string ApplyError(const std::string& text) {
    try {
        Settings::Apply(IniFile::Parse(text, "test.ini"));
    } catch (const SettingsError& e) {
        return e.what();
    }
    return "(no error)";
}

// Stops after parsing, so it shows syntax errors alone and leaves the loaded settings as they are.
std::string ParseError(const std::string& text) {
    try {
        IniFile::Parse(text, "x.ini");
    } catch (const SettingsError& e) {
        return e.what();
    }
    return "(no error)";
}

class SettingsTest : public ::testing::Test {
protected:
    // Settings outlive a test object; without this, the values and keys of one test would still be
    // loaded in the next.
    void TearDown() override { Settings::Reset(); }
};

TEST_F(SettingsTest, TheShippedFileHoldsEverything) {
    Settings::Load(Settings::DefaultPath());
    ASSERT_TRUE(Settings::IsLoaded());
    const auto keys = Helper::Cross2xdata();
    // A set drops duplicates, so a size of 8 proves that no two list keys are equal.
    const std::set<CipherKeys::Key> distinct(keys.begin(), keys.end());
    EXPECT_EQ(distinct.size(), 8u);
    for (const auto& key : keys) EXPECT_TRUE(Crypt::IsValidTripleDESKey(key));
    EXPECT_TRUE(Crypt::IsValidTripleDESKey(Helper::Crossdata()));
    for (const std::string& value : {Settings::AdAppId(), Settings::BannerUnitId(), Settings::InterstitialUnitId(),
                                     Settings::StorePackageId(), Settings::StoreDetailsUri(),
                                     Settings::SocialPageUrl()}) {
        EXPECT_FALSE(value.empty());
    }
}

TEST_F(SettingsTest, ReadsValuesAndInstallsKeys) {
    Settings::Apply(IniFile::Parse(SettingsText(), "test.ini"));
    EXPECT_EQ(Crypt::ByteArrayToHexString(Helper::Cross2xdata()[0]), "0123456789ABCDEF23456789ABCDEF01456789ABCDEF0123");
    EXPECT_EQ(Crypt::ByteArrayToHexString(Helper::Crossdata()), "133457799BBCDFF1456789ABCDEF012323456789ABCDEF01");
    EXPECT_EQ(Settings::AdAppId(), "app");
    EXPECT_EQ(Settings::InterstitialUnitId(), "interstitial");
    // The address is put together from two values: details_uri, then "?id=", then package_id.
    EXPECT_EQ(Settings::StorePageUri(), "https://store.test/details?id=org.test.zemra");
    EXPECT_EQ(Settings::SocialPageUrl(), "https://social.test/zemra#top;x");  // no inline comments

    // Reset withdraws the installed cipher keys along with the values, and a getter then returns
    // an empty text instead of throwing.
    Settings::Reset();
    EXPECT_FALSE(Settings::IsLoaded());
    EXPECT_FALSE(CipherKeys::IsInstalled());
    EXPECT_EQ(Settings::AdAppId(), "");
}

TEST_F(SettingsTest, IniSyntax) {
    // One text mixes a byte order mark, both comment signs, CRLF and LF endings, blanks inside the
    // brackets, a tab before the equals sign and a last line without a line end.
    const IniFile ini = IniFile::Parse(
        "\xEF\xBB\xBF; comment\r\n# another\r\n\r\n[ one ]\r\n  key\t=  a value  \r\nempty =\n[two]\nkey=2", "x.ini");
    EXPECT_EQ(ini.Get("one", "key"), "a value");
    // An empty value counts as present: Get returns it here, while it throws for the absent name
    // below. Parsing lets it pass; refusing empty values is left to Settings::Apply.
    EXPECT_EQ(ini.Get("one", "empty"), "");
    EXPECT_EQ(ini.Get("two", "key"), "2");
    EXPECT_FALSE(ini.Has("one", "missing"));
    EXPECT_FALSE(ini.Has("three", "key"));
    EXPECT_THROW(ini.Get("one", "missing"), SettingsError);

    const struct {
        const char* text;
        const char* message;
    } broken[] = {
        {"[cipher\nkey = 1", "x.ini:1: section header without closing ]"},
        {"[]", "x.ini:1: empty section name"},
        {"; fine\nkey = 1", "x.ini:2: key key before any [section]"},
        {"[a]\njust words", "x.ini:2: expected key = value"},
        {"[a]\n = 5", "x.ini:2: empty key"},
        {"[a]\nk = 1\n\nk = 2", "x.ini:4: key k repeated in [a]"},
    };
    for (const auto& b : broken) EXPECT_EQ(ParseError(b.text), b.message) << b.text;
}

TEST_F(SettingsTest, BadValuesAreRefusedWithoutShowingThem) {
    const std::string key0 = "list_key_0 = 0123456789ABCDEF23456789ABCDEF01456789ABCDEF0123";
    // The three bad list_key_2 values have 47 digits, 50 digits, and 48 characters ending in G.
    // The refused key has equal first and third parts. The refused list_key_1 differs from the
    // good one in a single digit, F1 turned into F0, which leaves that byte with an even number of
    // one bits.
    const struct {
        std::string name, line, message;
    } cases[] = {
        {"list_key_3", "", "test.ini: [cipher] list_key_3 is missing"},
        {"list_key_2", "list_key_2 = 0E329232EA6D0D73133457799BBCDFF10123456789ABCDE",
         "test.ini: [cipher] list_key_2 must be 48 hexadecimal digits"},
        {"list_key_2", "list_key_2 = 0E329232EA6D0D73133457799BBCDFF10123456789ABCDEFF0",
         "test.ini: [cipher] list_key_2 must be 48 hexadecimal digits"},
        {"list_key_2", "list_key_2 = 0E329232EA6D0D73133457799BBCDFF10123456789ABCDEG",
         "test.ini: [cipher] list_key_2 must be 48 hexadecimal digits"},
        {"key", "key = 0123456789ABCDEF23456789ABCDEF010123456789ABCDEF",
         "test.ini: [cipher] key is not a valid Triple-DES key"},
        {"list_key_1", "list_key_1 = 133457799BBCDFF00123456789ABCDEF23456789ABCDEF01",
         "test.ini: [cipher] list_key_1 is not a valid Triple-DES key"},
        {"list_key_5", "list_key_5 = 0123456789ABCDEF23456789ABCDEF01456789ABCDEF0123",
         "test.ini: [cipher] list_key_5 repeats list_key_0"},
        {"app_id", "", "test.ini: [ads] app_id is missing"},
        {"page_url", "page_url =", "test.ini: [social] page_url is empty"},
    };
    // A good text goes in first, so that the checks after the loop can tell whether any of the
    // refused ones replaced part of it.
    Settings::Apply(IniFile::Parse(SettingsText(), "test.ini"));
    const auto keysBefore = Helper::Cross2xdata();
    for (const auto& c : cases) {
        const std::string message = ApplyError(SettingsText({{c.name, c.line}}));
        EXPECT_EQ(message, c.message) << c.name;
        // no part of any key (16 digits and more) reaches the message
        EXPECT_EQ(message.find("0123456789ABCDEF"), std::string::npos);
        // The last two digits of this key part are left off so that the search finds both the good
        // form ending in F1 and the spoiled one ending in F0.
        EXPECT_EQ(message.find("133457799BBCDF"), std::string::npos);
    }
    // A refused file changes nothing.
    EXPECT_EQ(Helper::Cross2xdata(), keysBefore);
    EXPECT_EQ(Settings::AdAppId(), "app");
}

// The check value of a 48-hex-digit key, from OpenSSL: the first three
// bytes of its Triple-DES encryption of a zero block.
std::string ReferenceCheckValue(const std::string& hex) {
    unsigned char key[24];
    // Each byte comes from two digits: i = 1 reads the digits at positions 2 and 3, i = 23 those
    // at 46 and 47.
    for (int i = 0; i < 24; ++i) key[i] = static_cast<unsigned char>(std::stoi(hex.substr(2 * i, 2), nullptr, 16));
    const unsigned char zero[8] = {};
    unsigned char out[16];
    int length = 0;
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(context, EVP_des_ede3_ecb(), nullptr, key, nullptr);
    EVP_CIPHER_CTX_set_padding(context, 0);
    // The input is exactly one 8-byte block, so this call already delivers the whole result and no
    // final call is needed.
    EVP_EncryptUpdate(context, out, &length, zero, 8);
    EVP_CIPHER_CTX_free(context);
    // Six hex digits and the closing NUL. The format keeps leading zeros, so a byte of 8 gives
    // "08" and the length stays fixed.
    char text[7];
    std::snprintf(text, sizeof text, "%02X%02X%02X", out[0], out[1], out[2]);
    return text;
}

TEST_F(SettingsTest, KeyCheckValuesCatchKeysSwappedOrMistyped) {
    const IniFile plain = IniFile::Parse(SettingsText(), "test.ini");
    std::vector<std::string> names;
    for (int i = 0; i < 8; ++i) names.push_back("list_key_" + std::to_string(i));
    names.push_back("key");
    // The check values must stand in the order of names, list_key_0 to list_key_7 and then key,
    // because key_check matches them to the keys by position.
    std::vector<std::string> checks;
    for (const std::string& name : names) checks.push_back(ReferenceCheckValue(plain.Get("cipher", name)));
    auto join = [](const std::vector<std::string>& words) {
        std::string line;
        for (const std::string& word : words) line += (line.empty() ? "" : " ") + word;
        return line;
    };
    // key_check follows key, on line 11 (after [cipher] and the nine keys).
    auto withCheck = [&](const std::string& check, std::map<std::string, std::string> changes = {}) {
        // The replacement for key is two lines long, which is how key_check gets into the text. It
        // overwrites a change the caller made to key itself; changes to other names are kept.
        changes["key"] = "key = " + plain.Get("cipher", "key") + "\nkey_check = " + check;
        return SettingsText(changes);
    };
    EXPECT_EQ(ApplyError(withCheck(join(checks))), "(no error)");
    // Lower-case digits and extra blanks around the list must be accepted as well.
    std::string lower = join(checks);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(ApplyError(withCheck("  " + lower + "  ")), "(no error)");

    auto lastWrong = checks;
    // Picks a value sure to differ from the real one, even if the real one happened to be 000000.
    lastWrong.back() = lastWrong.back() == "000000" ? "000001" : "000000";
    const struct {
        const char* what;
        std::string text;
        std::string located;
    } cases[] = {
        {"list keys 3 and 4 swapped",
         withCheck(join(checks), {{"list_key_3", "list_key_3 = " + plain.Get("cipher", "list_key_4")},
                                  {"list_key_4", "list_key_4 = " + plain.Get("cipher", "list_key_3")}}),
         "test.ini line 5: [cipher] list_key_3 does not match its value in key_check"},
        {"single key mistyped", withCheck(join(lastWrong)),
         "test.ini line 10: [cipher] key does not match its value in key_check"},
        {"eight values", withCheck(join({checks.begin(), checks.end() - 1})),
         "test.ini line 11: [cipher] key_check must be 9 check values of 6 hexadecimal digits, separated by blanks"},
        {"not hex", withCheck(join(checks).replace(0, 6, "GGGGGG")),
         "test.ini line 11: [cipher] key_check must be 9 check values of 6 hexadecimal digits, separated by blanks"},
        {"seven digits", withCheck(join(checks).replace(0, 6, "0000000")),
         "test.ini line 11: [cipher] key_check must be 9 check values of 6 hexadecimal digits, separated by blanks"},
    };
    // The two accepted texts above left settings loaded, which would make the IsLoaded checks in
    // the loop fail.
    Settings::Reset();
    for (const auto& c : cases) {
        try {
            Settings::Apply(IniFile::Parse(c.text, "test.ini"));
            ADD_FAILURE() << c.what;
        } catch (const SettingsError& e) {
            EXPECT_EQ(e.Located(), c.located) << c.what;
            // what() names the file and the reason without the line; Located() is the form that
            // adds it.
            EXPECT_EQ(std::string(e.what()), "test.ini: " + e.Reason()) << c.what;
        }
        EXPECT_FALSE(Settings::IsLoaded()) << c.what;
    }
}

// The start names the line of every error: the broken line, the value's
// line, or for a missing key the line of its section; a file as a whole
// has none.
TEST_F(SettingsTest, ErrorsNameTheirLine) {
    const struct {
        std::string text;
        std::string located;
    } cases[] = {
        {"[a]\nk = 1\n\nk = 2", "x.ini line 4: key k repeated in [a]"},
        {"; x\n[]", "x.ini line 2: empty section name"},
        {SettingsText({{"list_key_2", "list_key_2 = 0E329232EA6D0D73133457799BBCDFF10123456789ABCDE"}}),
         "x.ini line 4: [cipher] list_key_2 must be 48 hexadecimal digits"},
        {SettingsText({{"list_key_5", "list_key_5 = 0123456789ABCDEF23456789ABCDEF01456789ABCDEF0123"}}),
         "x.ini line 7: [cipher] list_key_5 repeats list_key_0"},
        {SettingsText({{"banner_unit_id", ""}}), "x.ini line 11: [ads] banner_unit_id is missing"},
        {SettingsText({{"page_url", "page_url ="}}), "x.ini line 19: [social] page_url is empty"},
        {SettingsText().substr(0, SettingsText().find("[social]")), "x.ini: [social] page_url is missing"},
        {SettingsText({{"interstitial_unit_id", "interstitial_unit_id = i\nenabled = 2"}}),
         "x.ini line 15: [ads] enabled must be a whole number from 0 to 1, not '2'"},
    };
    for (const auto& c : cases) {
        try {
            // Both calls belong inside the try: the first two cases already fail in Parse, the
            // others in Apply.
            Settings::Apply(IniFile::Parse(c.text, "x.ini"));
            ADD_FAILURE() << c.located;
        } catch (const SettingsError& e) {
            EXPECT_EQ(e.Located(), c.located);
            EXPECT_EQ(e.File(), "x.ini");
        }
    }
}

TEST_F(SettingsTest, LoadFromDisk) {
    const std::string missing = ::testing::TempDir() + "/no-such-settings.ini";
    try {
        Settings::Load(missing);
        ADD_FAILURE();
    } catch (const SettingsError& e) {
        EXPECT_EQ(std::string(e.what()), missing + ": settings file missing or unreadable");
    }
    EXPECT_FALSE(Settings::IsLoaded());

    const std::string path = ::testing::TempDir() + "/zemra-settings-test.ini";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load opens it.
    std::ofstream(path) << SettingsText();
    Settings::Load(path);
    EXPECT_EQ(Settings::BannerUnitId(), "banner");
    std::remove(path.c_str());
}

// The game's lazy loads of the shipped file: values already there are kept,
// else the file beside the program is read; a folder without it is a reason.
TEST_F(SettingsTest, LoadDefaultIfNeededKeepsLoadedValuesAndReportsAMissingFile) {
    std::string error;
    Settings::Apply(IniFile::Parse(SettingsText(), "test.ini"));
    EXPECT_TRUE(Settings::LoadDefaultIfNeeded(error));
    EXPECT_EQ(Settings::AdAppId(), "app");  // not the shipped file's
    EXPECT_EQ(error, "");

    Settings::Reset();
    const char* previous = std::getenv("ZEMRA_ASSET_DIR");
    // The text is copied because a later setenv may overwrite what getenv pointed to. Afterwards
    // the pointer serves only to tell whether the variable was set at all.
    const std::string kept = previous ? previous : "";
    std::string empty = ::testing::TempDir() + "/zemra-no-settings-XXXXXX";
    // mkdtemp replaces the six X in place, so it needs the string's own writable buffer; empty
    // then holds the name of a new, empty folder.
    ASSERT_NE(mkdtemp(empty.data()), nullptr);
    setenv("ZEMRA_ASSET_DIR", empty.c_str(), 1);
    EXPECT_FALSE(Settings::LoadDefaultIfNeeded(error));
    EXPECT_EQ(error, Settings::DefaultPath() + ": settings file missing or unreadable");
    EXPECT_FALSE(Settings::IsLoaded());
    // The variable must be restored before the load below, which expects to find the shipped file
    // again.
    if (previous) setenv("ZEMRA_ASSET_DIR", kept.c_str(), 1); else unsetenv("ZEMRA_ASSET_DIR");
    rmdir(empty.c_str());

    // Emptied so that the last check shows that a successful load puts no text into error.
    error.clear();
    EXPECT_TRUE(Settings::LoadDefaultIfNeeded(error));
    // Compared with a separate reading of the file, not a fixed text, so the shipped value may
    // change without breaking this test.
    EXPECT_EQ(Settings::AdAppId(), IniFile::Load(Settings::DefaultPath()).Get("ads", "app_id"));
    EXPECT_EQ(error, "");
}

TEST_F(SettingsTest, IniEdgeLines) {
    // Long lines, long names and the characters a looser reader would take as
    // comments, continuations or separators.
    const std::string longValue(5000, 'v');
    const std::string longSection(80, 's');
    // In "v = w" the first equals sign ends the name and the second belongs to the value. Form
    // feed, vertical tab and a stray carriage return count as white space.
    const IniFile ini = IniFile::Parse("[" + longSection + "]\nk = " + longValue + "\n[a]\nurl = x ; y # z\n" +
                                           "indented =   v = w\n\f spaced\v=\r v \f\n",
                                       "x.ini");
    EXPECT_EQ(ini.Get(longSection, "k"), longValue);
    EXPECT_EQ(ini.Get("a", "url"), "x ; y # z");
    EXPECT_EQ(ini.Get("a", "indented"), "v = w");
    EXPECT_EQ(ini.Get("a", "spaced"), "v");  // all white space is trimmed

    const struct {
        std::string text;
        std::string message;
    } broken[] = {
        {"[a] b\nk = 1", "x.ini:1: section header without closing ]"},
        {"[a]\nk: 1", "x.ini:2: expected key = value"},
        {"[a]\nk:1 = 2", "x.ini:2: key k:1 holds ':'"},
        {"[a]\nk = 1\n  more", "x.ini:3: expected key = value"},
        {std::string("[a]\nk = 1\0 2", 12), "x.ini:2: NUL byte in line"},
        {"[a]\n" + std::string(3000, 'k') + "\n", "x.ini:2: expected key = value"},
        {"[a]\nk = 1\n[b]\n[a]\nk = 2", "x.ini:5: key k repeated in [a]"},
    };
    for (const auto& b : broken) EXPECT_EQ(ParseError(b.text), b.message) << b.text;
}

}  // namespace
