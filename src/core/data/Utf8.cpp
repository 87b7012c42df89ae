#include "core/data/Utf8.h"

#include <utf8.h>

#include <iterator>

char32_t Utf8::Next(std::string_view text, std::size_t& pos) {
    const auto b0 = static_cast<std::uint8_t>(text[pos++]);
    if (b0 < 0x80) return b0;

    // Well-formed sequences (Unicode table 3-7): the lead byte fixes the
    // number of continuation bytes and the range allowed for the first one.
    int need = 0;
    char32_t cp = 0;
    std::uint8_t lo = 0x80, hi = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1, cp = b0 & 0x1F;
    } else if (b0 == 0xE0) {
        need = 2, lo = 0xA0;
    } else if ((b0 >= 0xE1 && b0 <= 0xEC) || b0 == 0xEE || b0 == 0xEF) {
        need = 2, cp = b0 & 0x0F;
    } else if (b0 == 0xED) {
        need = 2, cp = 0x0D, hi = 0x9F;  // no surrogates
    } else if (b0 == 0xF0) {
        need = 3, lo = 0x90;
    } else if (b0 >= 0xF1 && b0 <= 0xF3) {
        need = 3, cp = b0 & 0x07;
    } else if (b0 == 0xF4) {
        need = 3, cp = 0x04, hi = 0x8F;  // nothing above U+10FFFF
    } else {
        return Replacement;
    }
    for (int i = 0; i < need; ++i) {
        if (pos >= text.size()) return Replacement;
        const auto b = static_cast<std::uint8_t>(text[pos]);
        if (b < lo || b > hi) return Replacement;  // b starts the next character
        lo = 0x80, hi = 0xBF;
        cp = (cp << 6) | (b & 0x3F);
        ++pos;
    }
    return cp;
}

void Utf8::Append(std::string& out, char32_t cp) {
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = Replacement;
    utf8::unchecked::append(cp, std::back_inserter(out));
}

std::u16string Utf8::ToUtf16(std::string_view text) {
    std::u16string units;
    units.reserve(text.size());
    if (utf8::is_valid(text.begin(), text.end())) {
        utf8::unchecked::utf8to16(text.begin(), text.end(), std::back_inserter(units));
        return units;
    }
    // utfcpp replaces an ill-formed stretch by one U+FFFD, or drops the rest
    // of a text that ends inside a sequence; Next replaces each maximal
    // ill-formed subsequence, as the stored formats need.
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char32_t cp = Next(text, pos);
        if (cp < 0x10000) {
            units.push_back(static_cast<char16_t>(cp));
        } else {
            const char32_t v = cp - 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        }
    }
    return units;
}

std::string Utf8::LowBytes(std::string_view text) {
    if (IsAscii(text)) return std::string(text);
    std::string bytes;
    for (const char16_t unit : ToUtf16(text)) bytes.push_back(static_cast<char>(unit & 0xFF));
    return bytes;
}

std::string Utf8::FromLatin1(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const std::uint8_t b : bytes) utf8::unchecked::append(b, std::back_inserter(out));
    return out;
}

bool Utf8::IsAscii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}
