/*
 * Rounds on a string of decimal digits instead of the binary value, so that halves round the way
 * they read. UpToTwoDecimals does the rounding and trimming, and AtLeastOneDigit puts back the
 * zero it leaves out before the separator. The two averages pass their float through Reading first
 * and then use one of these.
 */
#include "game/panels/parts/NumberFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/services/Services.h"

std::string NumberFormat::UpToTwoDecimals(double value, const std::string& separator) {
    if (!std::isfinite(value)) return std::string();
    // Fifteen significant digits d0.d1...d14 times 10^exponent.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    std::string digits;
    const char* p = buffer;
    // Taking digits alone drops the decimal point, whatever character the C locale uses for it.
    for (; *p && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') digits += *p;
    }
    int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    if (digits.find_first_not_of('0') == std::string::npos) return std::string();

    // Keep the digits down to the hundredths, rounding the rest away.
    const int kept = exponent + 1 + 2;
    // 0.005 has exponent -3, so kept is 0 and its first digit still decides the rounding. 0.0009
    // has exponent -4 and kept -1: too small to reach a hundredth.
    if (kept < 0) return std::string();
    if (kept < static_cast<int>(digits.size())) {
        const bool up = digits[static_cast<std::size_t>(kept)] >= '5';
        digits.resize(static_cast<std::size_t>(kept));
        if (up) {
            int i = kept - 1;
            for (; i >= 0; --i) {
                if (digits[static_cast<std::size_t>(i)] == '9') {
                    digits[static_cast<std::size_t>(i)] = '0';
                } else {
                    ++digits[static_cast<std::size_t>(i)];
                    break;
                }
            }
            // The carry ran past the front. 9.999 keeps 999, which turns to 000 and then 1000 with
            // exponent 1, read as 10. With no digit kept the loop is skipped: 0.005 becomes 1 with
            // exponent -2, read as 0.01.
            if (i < 0) {
                digits.insert(digits.begin(), '1');
                ++exponent;
            }
        }
    }
    // Integer part: the first exponent + 1 digits (none below 1).
    const int integerCount = exponent + 1;
    std::string integer, fraction;
    for (int i = 0; i < integerCount; ++i)
        integer += i < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(i)] : '0';
    // A negative i stands for a zero right after the separator: 0.05 has integerCount -1, so i =
    // -1 gives 0 and i = 0 gives 5.
    for (int i = integerCount; i < integerCount + 2; ++i) {
        const char d = i >= 0 && i < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(i)] : '0';
        fraction += d;
    }
    integer.erase(0, integer.find_first_not_of('0') == std::string::npos ? integer.size()
                                                                          : integer.find_first_not_of('0'));
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    std::string text = fraction.empty() ? integer : integer + separator + fraction;
    // The sign needs digits to stand before: -0.001 gives an empty text.
    if (!text.empty() && value < 0) text.insert(text.begin(), '-');
    return text;
}

namespace {

// A float as its seven significant digits read back.
double Reading(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6e", static_cast<double>(value));
    return std::strtod(buffer, nullptr);
}

}  // namespace

std::string NumberFormat::Average(float value) {
    // The negated test sends NaN here as well.
    if (!(value > 0)) return "0.00";
    const std::string text = UpToTwoDecimals(Reading(value), Services::CurrentCulture().DecimalSeparator());
    return text.empty() ? std::string("0") : text;
}

std::string NumberFormat::AtLeastOneDigit(double value, const std::string& separator) {
    std::string text = UpToTwoDecimals(value, separator);
    if (!std::isfinite(value)) return text;
    const std::size_t digits = !text.empty() && text[0] == '-' ? 1 : 0;
    // True for an empty text and for one that starts at the separator after any sign: "-,5"
    // becomes "-0,5".
    if (text.size() == digits || text.compare(digits, separator.size(), separator) == 0) {
        const std::string sign = text.substr(0, digits);
        text = sign == "-" && text.size() == 1 ? std::string("0") : sign + "0" + text.substr(digits);
    }
    return text;
}

std::string NumberFormat::AverageOrDash(float value) {
    if (!(value > 0)) return "-";
    return AtLeastOneDigit(Reading(value), Services::CurrentCulture().DecimalSeparator());
}
