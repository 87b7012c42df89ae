/*
 * Checks text conversion between UTF-8, UTF-16, single code points and Latin-1 bytes. Decoding is
 * tested on whole strings through ToUtf16 and step by step through Next, where the caller's
 * position carries the progress between calls. Append covers the opposite direction, and the last
 * test chains FromLatin1, ToUtf16 and LowBytes over the 256 byte values. The tests keep no common
 * state, so their order does not matter.
 */
#include "core/data/Utf8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr char16_t R = 0xFFFD;

// The number of replacements matters, not just their presence. F0 9F 98 is a valid beginning and
// gives one R when cut short, whereas ED A0 80 gives three: A0 may not follow ED, so ED fails
// alone and the other two bytes are strays.
TEST(Utf8Test, ToUtf16ReplacesEachMaximalIllFormedSubsequence) {
    const struct {
        std::string in;
        std::u16string out;
    } cases[] = {
        {"", u""},
        {"Az", u"Az"},
        {"\xC3\xA9\xE2\x82\xAC\xEF\xBF\xBD", u"\u00E9\u20AC\uFFFD"},
        {"\xF0\x9F\x98\x80", u"\xD83D\xDE00"},
        {"\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},  // U+10FFFF
        {"a\xFF" "b", {u'a', R, u'b'}},
        {"\x80\xBF", {R, R}},                       // stray continuation bytes
        {"\xC0\xAF", {R, R}},                       // overlong lead
        {"\xE0\x80\x80", {R, R, R}},                // overlong: E0 needs A0-BF next
        {"\xED\xA0\x80", {R, R, R}},                // a surrogate
        {"\xF4\x90\x80\x80", {R, R, R, R}},         // above U+10FFFF
        {"\xF8\x88\x80\x80\x80", {R, R, R, R, R}},  // no five-byte forms
        {"\xE2\x82" "A", {R, u'A'}},                // cut short before a character
        {"\xF0\x9F\x98\xE2\x82\xAC", {R, u'\u20AC'}},
        {"x\xF0\x9F\x98", {u'x', R}},               // cut short by the end
        {"\xC3", {R}},
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8::ToUtf16(c.in), c.out) << c.in;
}

TEST(Utf8Test, NextStopsBeforeTheByteThatBreaksASequence) {
    // The literal is split because a hex escape takes all the hex digits after it, so "\x82A"
    // would be read as one number.
    const std::string text = "\xE2\x82" "A\xF0\x9F\x98\x80";
    std::size_t pos = 0;
    EXPECT_EQ(Utf8::Next(text, pos), Utf8::Replacement);
    // Only E2 82 is consumed; the 'A' at index 2 must stay for the next call.
    EXPECT_EQ(pos, 2u);
    EXPECT_EQ(Utf8::Next(text, pos), U'A');
    EXPECT_EQ(Utf8::Next(text, pos), U'\U0001F600');
    EXPECT_EQ(pos, text.size());
}

TEST(Utf8Test, AppendWritesShortestFormsAndReplacesNonCharacters) {
    const struct {
        char32_t cp;
        // The zero case uses the counted constructor, as a plain "\0" literal would become an
        // empty string.
        std::string out;
    } cases[] = {
        {0x00, std::string(1, '\0')}, {0x7F, "\x7F"},          {0x80, "\xC2\x80"},
        {0x7FF, "\xDF\xBF"},          {0x800, "\xE0\xA0\x80"}, {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"}, {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {0xD800, "\xEF\xBF\xBD"},      {0xDFFF, "\xEF\xBF\xBD"}, {0x110000, "\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        // The prefix shows that Append adds to the string and keeps what it already held.
        std::string out = "<";
        Utf8::Append(out, c.cp);
        EXPECT_EQ(out, "<" + c.out) << static_cast<std::uint32_t>(c.cp);
    }
}

TEST(Utf8Test, Latin1BytesRoundTripThroughLowBytes) {
    std::vector<std::uint8_t> bytes(256);
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would
    // never end.
    for (int i = 0; i < 256; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    const std::string text = Utf8::FromLatin1(bytes);
    // Bytes 0 to 127 take one UTF-8 byte and 128 to 255 take two, 384 in total.
    EXPECT_EQ(text.size(), 128u + 2 * 128u);
    EXPECT_FALSE(Utf8::IsAscii(text));
    const std::u16string units = Utf8::ToUtf16(text);
    ASSERT_EQ(units.size(), 256u);
    for (int i = 0; i < 256; ++i) EXPECT_EQ(units[static_cast<std::size_t>(i)], static_cast<char16_t>(i));
    EXPECT_EQ(Utf8::LowBytes(text), std::string(bytes.begin(), bytes.end()));
    EXPECT_TRUE(Utf8::IsAscii("plain text"));
}

}  // namespace
