/*
 * Reads a seed in two steps: ParseNumber checks the text and the range in 64 bits, then Wrap
 * reduces the number to 32 bits.
 */
#include "core/util/SeedText.h"

#include <charconv>

std::optional<std::int64_t> SeedText::ParseNumber(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // "+-5" and "+" alone are not numbers.
        if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so comparing end refuses "12x"; a
    // number too large for 64 bits comes back as an error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < Lowest || value > Highest) return std::nullopt;
    return value;
}

std::optional<std::int32_t> SeedText::Parse(std::string_view text) {
    const std::optional<std::int64_t> number = ParseNumber(text);
    if (!number) return std::nullopt;
    return Wrap(*number);
}

std::int32_t SeedText::Wrap(std::int64_t number) {
    // Going through unsigned keeps the low 32 bits: 2147483648 becomes -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(number));
}
