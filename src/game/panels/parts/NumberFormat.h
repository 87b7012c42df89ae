#pragma once

#include <string>

// Number texts of the panels.
namespace NumberFormat {

// The custom format "#.##": at most two decimals rounded half away from
// zero (after rounding to 15 significant digits, so 2.345 gives 2.35), no
// trailing zeros, no zero before the separator (0.5 gives ",5" with a comma),
// no separator without decimals (2 gives "2"); zero gives "".
std::string UpToTwoDecimals(double value, const std::string& separator);

// The custom format "0.##": as UpToTwoDecimals but with at least one
// integer digit (one third gives "0.33", zero gives "0").
std::string AtLeastOneDigit(double value, const std::string& separator);

// An average of the statistics screens: "-" when it is not above 0,
// otherwise AtLeastOneDigit of its seven significant digits (as a float is
// formatted) with the current culture's decimal separator.
std::string AverageOrDash(float value);

// An average of the statistics: "0.00" when it is not above 0, otherwise
// UpToTwoDecimals with the current culture's decimal separator.
std::string Average(float value);

}  // namespace NumberFormat
