#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A puzzle seed as people type it: a decimal 32-bit integer from
// -2147483648 to 4294967295, an optional leading "+" or "-" and nothing
// else. Values of 2^31 and more are taken as unsigned and wrap to the signed
// seed they share their bits with, so 4294967295 is the seed -1. The game's
// and the tool's command lines both read seeds this way.
class SeedText {
public:
    static constexpr std::int64_t Lowest = -2147483648LL;
    static constexpr std::int64_t Highest = 4294967295LL;
    // The range as the error messages name it.
    static constexpr const char* RangeText = "-2147483648 to 4294967295";

    // The number as written, when it is a seed; nullopt otherwise.
    static std::optional<std::int64_t> ParseNumber(std::string_view text);
    // The seed the text stands for, wrapped to 32 signed bits.
    static std::optional<std::int32_t> Parse(std::string_view text);
    // The signed seed with the bits of a number in the range.
    static std::int32_t Wrap(std::int64_t number);
};
