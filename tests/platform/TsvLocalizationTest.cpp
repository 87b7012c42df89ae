/*
 * Feeds small tables as text to TsvLocalization and checks what it keeps, what it reports and
 * which text a lookup gives. Parse returns whether the whole input was good and puts its messages
 * in the errors vector, so the tests look at both. Lookups depend on the table's current language,
 * which a test sets before it asks for a text. Unescape is static and is checked without a table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/TsvLocalization.h"

namespace {

TEST(TsvLocalizationTest, ReadsTextsPerLanguageAndFallsBack) {
    TsvLocalization table;
    std::vector<std::string> errors;
    // The input opens with a UTF-8 byte order mark, ends its lines in CR LF and has a comment
    // before the header and a blank line after it. None of these may turn into a key, an error or
    // a stray character at the end of a text.
    ASSERT_TRUE(table.Parse("\xEF\xBB\xBF# comment\r\n"
                            "key\tEnglish\tGerman\r\n"
                            "\r\n"
                            "Hint\tHint\tTipp\r\n"
                            "OnlyEnglish\tHello\t\r\n",
                            errors));
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(table.Languages(), (std::vector<std::string>{"English", "German"}));
    EXPECT_EQ(table.Keys(), (std::vector<std::string>{"Hint", "OnlyEnglish"}));

    EXPECT_EQ(table.CurrentLanguage(), "English");
    EXPECT_EQ(table.Text("Hint"), "Hint");
    table.SetCurrentLanguage("German");
    EXPECT_EQ(table.Text("Hint"), "Tipp");
    // An empty German text shows the English one; an unknown key shows itself.
    EXPECT_EQ(table.Text("OnlyEnglish"), "Hello");
    EXPECT_EQ(table.Text("Missing"), "Missing");
    // A language without a column can be set; the lookup then gives Hint and no longer the German
    // Tipp.
    table.SetCurrentLanguage("French");
    EXPECT_EQ(table.Text("Hint"), "Hint");
}

TEST(TsvLocalizationTest, ResolvesEscapes) {
    struct Case {
        const char* field;
        const char* expected;
    };
    // The literals double each backslash, so the field for C:\\dir holds two and must come out
    // with one. The pair before a plain n shows that escapes are read from left to right:
    // replacing \n first would wrongly make a line feed there.
    const Case cases[] = {
        {"a\\nb", "a\nb"},
        {"a\\n\\nb", "a\n\nb"},
        {"col\\tcol", "col\tcol"},
        {"C:\\\\dir", "C:\\dir"},
        {"\\\\n", "\\n"},  // an escaped backslash followed by a plain n
        {"plain", "plain"},
        {"", ""},
    };
    for (const Case& c : cases) {
        std::string out, error;
        EXPECT_TRUE(TsvLocalization::Unescape(c.field, out, error)) << c.field;
        EXPECT_EQ(out, c.expected) << c.field;
    }
    // A backslash with nothing after it, an unknown letter and \r are all refused, and each must
    // leave a message.
    for (const char* bad : {"end\\", "x\\q", "\\r"}) {
        std::string out, error;
        EXPECT_FALSE(TsvLocalization::Unescape(bad, out, error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

TEST(TsvLocalizationTest, ReportsBadLinesAndKeepsTheGoodOnes) {
    TsvLocalization table;
    std::vector<std::string> errors;
    // A bad line makes the result false but does not stop the parsing, so one call reports all six
    // faults and still reads the last line.
    EXPECT_FALSE(table.Parse("key\tEnglish\tGerman\n"
                             "Good\tYes\tJa\n"
                             "TooFew\tonly one\n"                // line 3
                             "TooMany\ta\tb\tc\n"                // line 4
                             "\tno key\tkein Schlüssel\n"        // line 5
                             "Bad Key\ta\tb\n"                   // line 6
                             "Good\tagain\tnochmal\n"            // line 7
                             "Escape\tbad \\x\tgut\n"            // line 8
                             "Last\tLast\tLetzte",               // no final line feed
                             errors));
    ASSERT_EQ(errors.size(), 6u);
    const char* expectedLines[] = {"line 3:", "line 4:", "line 5:", "line 6:", "line 7:", "line 8:"};
    // rfind with position 0 matches only at the start of the message, so this checks that each
    // begins with its line number, in file order.
    for (std::size_t i = 0; i < errors.size(); ++i) {
        EXPECT_EQ(errors[i].rfind(expectedLines[i], 0), 0u) << errors[i];
    }
    // Three fields are the key and the two languages of the header.
    EXPECT_NE(errors[0].find("expected 3"), std::string::npos) << errors[0];
    EXPECT_NE(errors[5].find("\\x"), std::string::npos) << errors[5];

    table.SetCurrentLanguage("German");
    EXPECT_EQ(table.Keys(), (std::vector<std::string>{"Good", "Last"}));
    EXPECT_EQ(table.Text("Good"), "Ja");  // the first of two lines wins
    EXPECT_EQ(table.Text("Last"), "Letzte");
    // One bad escape drops the whole line: its sound German field is not kept either, and the key
    // shows itself.
    EXPECT_EQ(table.Text("Escape"), "Escape");
}

TEST(TsvLocalizationTest, RefusesTablesWithoutAUsableHeader) {
    const char* tables[] = {
        "",
        "# only a comment\n",
        "Hint\tHint\tTipp\n",          // first line is not a header
        "key\n",                       // no language column
        "key\tEnglish\tEnglish\n",     // repeated language
        "key\tEnglish\t\n",            // empty language name
    };
    for (const char* text : tables) {
        TsvLocalization table;
        std::vector<std::string> errors;
        EXPECT_FALSE(table.Parse(text, errors)) << text;
        EXPECT_FALSE(errors.empty()) << text;
        EXPECT_TRUE(table.Keys().empty()) << text;
    }
}

TEST(TsvLocalizationTest, UnreadableFileIsAnErrorAndKeepsTheTable) {
    TsvLocalization table;
    std::vector<std::string> errors;
    ASSERT_TRUE(table.Parse("key\tEnglish\nA\tB\n", errors));
    // A failed load adds one message and must leave the texts parsed before it in place.
    EXPECT_FALSE(table.LoadFile("/nonexistent/localization.tsv", errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("/nonexistent/localization.tsv"), std::string::npos);
    EXPECT_EQ(table.Text("A"), "B");
}

}  // namespace
