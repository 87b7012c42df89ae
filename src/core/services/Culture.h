#pragma once

#include <string>

// The device culture: its name ("de-DE", "en-US", ...) and number format.
class Culture {
public:
    virtual ~Culture() = default;
    virtual std::string Name() const = 0;
    virtual std::string DecimalSeparator() const = 0;
};
