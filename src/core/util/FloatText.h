#pragma once

#include <string>
#include <string_view>

// A float as the program writes it for people and in the stored lists: the
// general form with at most 7 significant digits (scientific as
// 1.234568E+07 for large and tiny values), "NaN", "Infinity" and
// "-Infinity", no group separators. StoredValue::ParseFloat reads it back.
class FloatText {
public:
    // With the decimal separator given.
    static std::string Format(float value, std::string_view decimalSeparator);
    // In the current culture's number format.
    static std::string Format(float value);
};
