#pragma once

#include <string>
#include <string_view>

#include "core/util/Duration.h"

// The text forms of the values inside the stored lists ("PlayerData",
// "SaveGame"). Every Parse* returns false on a text that is not of its kind
// and then leaves `out` unchanged.
class StoredValue {
public:
    // Decimal digits, "-" when negative. Reading allows surrounding blanks
    // and a leading "+" or "-"; values outside the int range are refused.
    static std::string FormatInt(int value);
    static bool ParseInt(std::string_view text, int& out);

    // "True" / "False". Reading ignores letter case and surrounding blanks.
    static std::string FormatBool(bool value);
    static bool ParseBool(std::string_view text, bool& out);

    // The constant form [-][d.]hh:mm:ss[.fffffff]: days only when there are
    // whole days, the seven tick digits only when the fraction is not zero.
    // Reading also takes one-digit hours, minutes and seconds, a shorter
    // fraction, hh:mm without seconds and a bare count of days; hours run
    // 0-23, minutes and seconds 0-59. Every tick count round-trips.
    static std::string FormatDuration(Duration value);
    static bool ParseDuration(std::string_view text, Duration& out);

    // Floats are written as FloatText::Format writes them. Reading takes
    // the given separator, "." or "," (what was written in another culture
    // still reads: the written form has no group separators), an optional
    // exponent and surrounding blanks; it refuses a second separator, NaN
    // and infinities.
    static bool ParseFloat(std::string_view text, std::string_view decimalSeparator, float& out);
    // The same in the current culture's number format.
    static bool ParseFloat(std::string_view text, float& out);
};
