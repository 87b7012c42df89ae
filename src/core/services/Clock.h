#pragma once

#include <cstdint>
#include <string>

// Local wall-clock time and random identifiers.
class Clock {
public:
    virtual ~Clock() = default;
    // Local time as 100-ns ticks since 0001-01-01 00:00:00.
    virtual std::int64_t NowTicks() const = 0;
    // A random GUID as 36 characters: 8-4-4-4-12 lower-case hex digits.
    virtual std::string NewGuid() = 0;
};
