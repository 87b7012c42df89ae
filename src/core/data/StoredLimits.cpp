/*
 * Checks a stored text against the values its field may hold and answers with a reason, or with an
 * empty string when it has no objection. Refusal picks the check by field name, and the helpers
 * parse the text through StoredValue and word the reason. A number or time that does not parse
 * also gives an empty answer, so a caller has to test the form separately.
 */
#include "core/data/StoredLimits.h"

#include <cstdio>
#include <initializer_list>
#include <limits>

#include "core/data/Helper.h"
#include "core/data/StoredValue.h"
#include "core/data/Utf8.h"

namespace {

bool OneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    for (std::string_view n : names)
        if (name == n) return true;
    return false;
}

// A whole number from low to high; what says what high stands for.
std::string IntBetween(std::string_view text, int low, int high, const std::string& what = "") {
    int value = 0;
    if (!StoredValue::ParseInt(text, value)) return {};
    if (value < low) return std::to_string(value) + " is below " + std::to_string(low);
    if (value > high) return std::to_string(value) + " is above " + std::to_string(high) + what;
    return {};
}

std::string DurationFromZero(std::string_view text) {
    Duration value;
    // The parse runs first, so value is compared only once it is set. The message shows the normal
    // form: "-0:05" gives "-00:05:00 is below 00:00:00".
    if (!StoredValue::ParseDuration(text, value) || value >= Duration::Zero()) return {};
    return StoredValue::FormatDuration(value) + " is below 00:00:00";
}

std::string FloatFromZero(std::string_view text) {
    float value = 0;
    if (!StoredValue::ParseFloat(text, value) || value >= 0) return {};
    return std::string(text) + " is below 0";
}

// C0 controls, DEL and the C1 controls.
std::string ControlCharacter(std::string_view text) {
    for (char16_t unit : Utf8::ToUtf16(std::string(text))) {
        // Tests UTF-16 units, not bytes, because UTF-8 continuation bytes overlap the C1 range:
        // U+00C9 is stored as C3 89, and its 89 would pass for a control.
        if (unit >= 0x20 && (unit < 0x7F || unit > 0x9F)) continue;
        char code[8];
        std::snprintf(code, sizeof code, "%04X", static_cast<unsigned>(unit));
        return std::string("holds the control character U+") + code;
    }
    return {};
}

// The text is shown unless it holds a control character, which would break
// the one line of the message.
std::string Language(std::string_view text) {
    if (OneOf(text, {"English", "German", "Null"})) return {};
    std::string shown = ControlCharacter(text);
    if (shown.empty()) {
        shown.append(1, '"').append(text).append(1, '"');
    } else {
        // Joins up as "a text that holds the control character U+0009 is not English, German or
        // Null".
        shown.insert(0, "a text that ");
    }
    return shown + " is not English, German or Null";
}

}  // namespace

std::string StoredLimits::Refusal(std::string_view name, std::string_view text, Use use, int size) {
    const bool restoring = use == Use::Restore;
    constexpr int most = std::numeric_limits<int>::max();
    if (name == "Name") return ControlCharacter(text);
    if (name == "PreferredLanguage") return Language(text);
    // Both ends are allowed: 120 passes and 121 is refused.
    if (OneOf(name, {"LevelPointer", "Level"})) return IntBetween(text, 0, LevelsPerSize, ", the levels of a size");
    if (OneOf(name, {"HintsLeft", "ErrorViewsLeft"})) {
        // A load has no upper bound here, since no int exceeds most; only negative counts are
        // refused.
        if (!restoring) return IntBetween(text, 0, most);
        const std::string board = std::to_string(size) + "x" + std::to_string(size);
        // For size 6 the range is 0 to 5. The default size of 0 would make the upper end -1 and
        // refuse 0 as well, so a restore must pass the real board size.
        return IntBetween(text, 0, size - 1, ", what a " + board + " game starts with");
    }
    if (OneOf(name, {"AppStartCount", "PuzzlesOfTypeCompleted", "HintsUsed", "ErrorViewsUsed"}))
        return IntBetween(text, 0, most);
    if (OneOf(name, {"TotalTime", "TimeSinceStart"})) return DurationFromZero(text);
    // A load accepts whatever the fields below hold; their checks run only for a restore.
    if (!restoring) return {};
    if (name == "CountryCode") return IntBetween(text, 0, Helper::NumOfCountries - 1, ", the last country");
    if (OneOf(name, {"AverageTimeForType", "BestTimeForType"})) return DurationFromZero(text);
    if (OneOf(name, {"AverageHintsUsedForType", "AverageErrorViewsUsedForType"})) return FloatFromZero(text);
    // A field name without a check is accepted.
    return {};
}
