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

// Both averages below round the same way: the float read from its seven
// significant digits (as a float is formatted, so 0.005f, stored as
// 0.00499999988..., reads as 0.005), then to two decimals half away from
// zero; the current culture's decimal separator.

// An average of the statistics screens: "-" when it is not above 0,
// otherwise AtLeastOneDigit of it.
std::string AverageOrDash(float value);

// An average of the winning panel: "0.00" when it is not above 0, otherwise
// UpToTwoDecimals of it, or "0" when that rounds to zero.
std::string Average(float value);

}  // namespace NumberFormat
