#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Conversions between the UTF-8 text the game keeps in std::string and the
// 16-bit character codes that the stored formats are defined on.
//
// Ill-formed UTF-8 never stops a conversion: each maximal ill-formed
// subsequence (the longest prefix of a valid sequence, or one stray byte)
// decodes to U+FFFD, the replacement character, as Unicode recommends.
// utfcpp converts and writes well-formed text; the replacement of ill-formed
// input is ours, since utfcpp's replaces a whole ill-formed stretch at once.
class Utf8 {
public:
    static constexpr char32_t Replacement = 0xFFFD;

    // Decodes the code point starting at `pos` and moves `pos` past it.
    // Requires pos < text.size().
    static char32_t Next(std::string_view text, std::size_t& pos);

    // Appends the UTF-8 form of a code point (surrogates and values above
    // U+10FFFF are written as U+FFFD).
    static void Append(std::string& out, char32_t codePoint);

    // The UTF-16 code units of a text: one per code point, two (a surrogate
    // pair) above U+FFFF.
    static std::u16string ToUtf16(std::string_view text);

    // The low 8 bits of every UTF-16 code unit, one byte per unit.
    static std::string LowBytes(std::string_view text);

    // One character per byte, its code the byte value (0-255), as UTF-8.
    static std::string FromLatin1(std::span<const std::uint8_t> bytes);

    static bool IsAscii(std::string_view text);
};
