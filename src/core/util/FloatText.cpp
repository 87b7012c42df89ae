/*
 * Prints a float through snprintf, then swaps each '.' for the wanted decimal separator, which the
 * one-argument form takes from the current culture.
 */
#include "core/util/FloatText.h"

#include <cmath>
#include <cstdio>

#include "core/services/Services.h"

std::string FloatText::Format(float value, std::string_view decimalSeparator) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
    std::string out;
    for (const char* p = buffer; *p; ++p) {
        // With "," as separator, 1234.5 becomes "1234,5"; this relies on snprintf writing '.', as
        // the "C" numeric locale does.
        if (*p == '.')
            out += decimalSeparator;
        else
            out += *p;
    }
    return out;
}

std::string FloatText::Format(float value) { return Format(value, Services::CurrentCulture().DecimalSeparator()); }
