/*
 * Writes ints, bools and durations as texts and reads them back, and reads floats. The parsers
 * trim the text, work on locals, insist that the whole text is used up and assign out last, so a
 * refusal leaves it untouched. Durations are read with ReadNumber and Expect, which move a shared
 * position forward, while ints and floats end in std::from_chars, which ignores the locale. Only
 * the ParseFloat without a separator parameter depends on a service, for the current culture's
 * separator.
 */
#include "core/data/StoredValue.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "core/services/Services.h"

namespace {
// The range from tab to carriage return also covers line feed, vertical tab and form feed.
bool IsBlank(char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// Reads 1 to maxDigits decimal digits at pos.
bool ReadNumber(std::string_view text, std::size_t& pos, std::size_t maxDigits, std::uint64_t& value,
                std::size_t* digitCount = nullptr) {
    std::size_t start = pos;
    value = 0;
    while (pos < text.size() && IsDigit(text[pos])) {
        // One digit too many fails the read instead of ending it: "123" with a limit of 2 is
        // refused. The limits passed here are at most 8, so value cannot overflow.
        if (pos - start == maxDigits) return false;
        value = value * 10 + static_cast<std::uint64_t>(text[pos] - '0');
        ++pos;
    }
    if (digitCount) *digitCount = pos - start;
    return pos > start;
}

bool Expect(std::string_view text, std::size_t& pos, char ch) {
    if (pos >= text.size() || text[pos] != ch) return false;
    ++pos;
    return true;
}

// Right only for 0 to 99; a larger value would give a character that is not a digit.
void AppendTwoDigits(std::string& out, std::int64_t value) {
    out += static_cast<char>('0' + value / 10);
    out += static_cast<char>('0' + value % 10);
}

// The largest number of whole days whose ticks still fit a signed 64-bit count.
constexpr std::uint64_t MaxDays = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) /
                                  static_cast<std::uint64_t>(Duration::TicksPerDay);
}  // namespace

std::string StoredValue::FormatInt(int value) { return std::to_string(value); }

bool StoredValue::ParseInt(std::string_view text, int& out) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') {
        // std::from_chars takes no leading "+", so it is removed here. The test after it keeps
        // "+-5" from being read as -5.
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return false;
    }
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // ec reports a missing number or one outside the int range; the pointer test refuses
    // leftovers, as in "12x".
    if (ec != std::errc() || ptr != text.data() + text.size() || text.empty()) return false;
    out = value;
    return true;
}

std::string StoredValue::FormatBool(bool value) { return value ? "True" : "False"; }

bool StoredValue::ParseBool(std::string_view text, bool& out) {
    text = Trim(text);
    // Only text is lowered, so word has to be given in lower case.
    auto equalsIgnoringCase = [&](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            char ch = text[i];
            if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
            if (ch != word[i]) return false;
        }
        return true;
    };
    if (equalsIgnoringCase("true")) {
        out = true;
        return true;
    }
    if (equalsIgnoringCase("false")) {
        out = false;
        return true;
    }
    return false;
}

std::string StoredValue::FormatDuration(Duration value) {
    std::int64_t ticks = value.Ticks();
    // The magnitude as unsigned, so that the most negative duration works too.
    std::uint64_t t = ticks < 0 ? 0 - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
    std::string out;
    if (ticks < 0) out += '-';
    const auto perDay = static_cast<std::uint64_t>(Duration::TicksPerDay);
    const auto perSecond = static_cast<std::uint64_t>(Duration::TicksPerSecond);
    std::uint64_t days = t / perDay;
    if (days > 0) {
        out += std::to_string(days);
        out += '.';
    }
    // What is left after whole days is under one day, so the hours stay within two digits.
    auto inDay = static_cast<std::int64_t>(t % perDay);
    AppendTwoDigits(out, inDay / Duration::TicksPerHour);
    out += ':';
    AppendTwoDigits(out, inDay / Duration::TicksPerMinute % 60);
    out += ':';
    AppendTwoDigits(out, inDay / Duration::TicksPerSecond % 60);
    std::uint64_t fraction = t % perSecond;
    if (fraction != 0) {
        // Room for seven digits and the terminator. The padding matters: a fraction of 5 ticks
        // must read "0000005", not "5".
        char digits[8];
        std::snprintf(digits, sizeof digits, "%07llu", static_cast<unsigned long long>(fraction));
        out += '.';
        out += digits;
    }
    return out;
}

bool StoredValue::ParseDuration(std::string_view text, Duration& out) {
    text = Trim(text);
    std::size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && text[pos] == '-') {
        negative = true;
        ++pos;
    }
    std::uint64_t first = 0;
    std::size_t firstDigits = 0;
    // The first number may be days or hours, and what follows decides: "5" is five days, "5:30" is
    // five and a half hours, "5.6:30" is five days and six and a half hours.
    if (!ReadNumber(text, pos, 8, first, &firstDigits)) return false;

    std::uint64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
    if (pos == text.size()) {
        days = first;
    } else {
        if (text[pos] == '.') {
            days = first;
            ++pos;
            if (!ReadNumber(text, pos, 2, hours)) return false;
        } else {
            // The first read allows eight digits for days; as hours only two are valid, so
            // "005:00" is refused.
            if (firstDigits > 2) return false;
            hours = first;
        }
        if (!Expect(text, pos, ':') || !ReadNumber(text, pos, 2, minutes)) return false;
        if (pos < text.size()) {
            if (!Expect(text, pos, ':') || !ReadNumber(text, pos, 2, seconds)) return false;
            // Nested so that a fraction can follow only after seconds.
            if (pos < text.size()) {
                std::size_t fractionDigits = 0;
                if (!Expect(text, pos, '.') || !ReadNumber(text, pos, 7, fraction, &fractionDigits)) return false;
                // Scales a short fraction to seven places: "25" becomes 2500000.
                for (std::size_t i = fractionDigits; i < 7; ++i) fraction *= 10;
            }
        }
        if (pos != text.size()) return false;
    }
    // Testing days before the multiplication keeps the product below from wrapping.
    if (hours > 23 || minutes > 59 || seconds > 59 || days > MaxDays) return false;

    std::uint64_t magnitude = days * static_cast<std::uint64_t>(Duration::TicksPerDay) +
                              hours * static_cast<std::uint64_t>(Duration::TicksPerHour) +
                              minutes * static_cast<std::uint64_t>(Duration::TicksPerMinute) +
                              seconds * static_cast<std::uint64_t>(Duration::TicksPerSecond) + fraction;
    const auto limit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    // The negative side reaches one tick further than the positive one, so a magnitude of 2^63 is
    // allowed only with a minus sign.
    if (magnitude > limit + (negative ? 1 : 0)) return false;
    std::int64_t ticks = negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
    out = Duration(ticks);
    return true;
}

bool StoredValue::ParseFloat(std::string_view text, std::string_view decimalSeparator, float& out) {
    text = Trim(text);
    // Rebuilt with "." as the separator for from_chars, which reads the C form.
    std::string plain;
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        if (text[pos] == '-') plain += '-';
        ++pos;
    }
    std::size_t mantissaDigits = 0;
    // One separator at most, whichever kind it is: "1.234,5" stops at the comma and is refused as
    // not used up, so grouped digits are never misread.
    bool separatorSeen = false;
    while (pos < text.size()) {
        char ch = text[pos];
        if (IsDigit(ch)) {
            plain += ch;
            ++mantissaDigits;
            ++pos;
        } else if (!separatorSeen && !decimalSeparator.empty() && text.substr(pos).starts_with(decimalSeparator)) {
            // The culture's separator is tried first and may be longer than one byte, hence the
            // step by its size.
            separatorSeen = true;
            plain += '.';
            pos += decimalSeparator.size();
        } else if (!separatorSeen && (ch == '.' || ch == ',')) {
            separatorSeen = true;
            plain += '.';
            ++pos;
        } else {
            break;
        }
    }
    // ".5" and "5." pass, as one digit on either side is enough; ".", "nan" and "inf" end here.
    if (mantissaDigits == 0) return false;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        plain += 'e';
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            if (text[pos] == '-') plain += '-';
            ++pos;
        }
        std::size_t exponentStart = pos;
        while (pos < text.size() && IsDigit(text[pos])) plain += text[pos++];
        if (pos == exponentStart) return false;
    }
    if (pos != text.size()) return false;
    float value = 0;
    auto [ptr, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // A number too large for a float, such as "1e99", is refused here.
    if (ec != std::errc() || ptr != plain.data() + plain.size() || !std::isfinite(value)) return false;
    out = value;
    return true;
}

bool StoredValue::ParseFloat(std::string_view text, float& out) {
    return ParseFloat(text, Services::CurrentCulture().DecimalSeparator(), out);
}
