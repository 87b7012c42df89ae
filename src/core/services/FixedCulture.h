#pragma once

#include <string>

#include "core/services/Culture.h"

// A culture with a given name and decimal separator.
class FixedCulture : public Culture {
public:
    explicit FixedCulture(std::string name = "en-US", std::string separator = ".")
        : name(std::move(name)), separator(std::move(separator)) {}
    std::string Name() const override { return name; }
    std::string DecimalSeparator() const override { return separator; }

private:
    std::string name;
    std::string separator;
};
