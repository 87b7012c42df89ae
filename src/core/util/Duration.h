/*
 * Keeps a time span as one tick count and derives every other unit from it by integer or floating
 * division. The factories multiply into ticks, the component getters split the count up again, and
 * the Total getters give the whole span in one unit. Nothing checks for overflow, so callers keep
 * values within 64-bit ticks.
 */
#pragma once

#include <compare>
#include <cstdint>

// A span of time: a signed 64-bit count of 100-nanosecond ticks. Components
// (days, hours, ...) take the sign of the whole, as a clock would show them.
class Duration {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10000;
    static constexpr std::int64_t TicksPerSecond = 10000000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr Duration() = default;
    constexpr explicit Duration(std::int64_t ticks) : ticks(ticks) {}

    static constexpr Duration Zero() { return Duration(); }
    static constexpr Duration FromTicks(std::int64_t t) { return Duration(t); }
    static constexpr Duration FromSeconds(std::int64_t s) { return Duration(s * TicksPerSecond); }
    static constexpr Duration FromMilliseconds(std::int64_t ms) { return Duration(ms * TicksPerMillisecond); }
    // Rounds to the nearest tick.
    static Duration FromSecondsF(double seconds);
    // The parts are simply added and need not be in clock range: FromHMS(0, 90, 0) reads back as
    // Hours() 1 and Minutes() 30.
    static constexpr Duration FromHMS(std::int64_t h, std::int64_t m, std::int64_t s) {
        return Duration(h * TicksPerHour + m * TicksPerMinute + s * TicksPerSecond);
    }

    constexpr std::int64_t Ticks() const { return ticks; }
    constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    // Division and remainder both truncate toward zero, so a span of -90 seconds gives Minutes()
    // -1 and Seconds() -30.
    constexpr int Hours() const { return static_cast<int>((ticks / TicksPerHour) % 24); }
    constexpr int Minutes() const { return static_cast<int>((ticks / TicksPerMinute) % 60); }
    constexpr int Seconds() const { return static_cast<int>((ticks / TicksPerSecond) % 60); }
    constexpr int Milliseconds() const { return static_cast<int>((ticks / TicksPerMillisecond) % 1000); }
    // The division is done in double and keeps the fraction: 15000000 ticks give 1.5, while
    // Seconds() gives 1.
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }

    constexpr Duration operator+(Duration o) const { return Duration(ticks + o.ticks); }
    constexpr Duration operator-(Duration o) const { return Duration(ticks - o.ticks); }
    constexpr Duration operator-() const { return Duration(-ticks); }
    constexpr Duration& operator+=(Duration o) { ticks += o.ticks; return *this; }
    constexpr Duration& operator-=(Duration o) { ticks -= o.ticks; return *this; }
    constexpr auto operator<=>(const Duration&) const = default;

private:
    std::int64_t ticks = 0;
};
