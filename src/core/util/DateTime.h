#pragma once

#include <compare>
#include <cstdint>

#include "core/util/Duration.h"

// A local date and time: 100-ns ticks since 0001-01-01 00:00:00 in the
// proleptic Gregorian calendar (the form the platform clock gives).
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3155378975999999999LL;  // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks) : ticks(ticks) {}
    // From calendar fields; fields are not range-checked beyond what the
    // arithmetic needs (month 1-12, day 1-31).
    static DateTime FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    constexpr std::int64_t Ticks() const { return ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>((ticks / Duration::TicksPerHour) % 24); }
    int Minute() const { return static_cast<int>((ticks / Duration::TicksPerMinute) % 60); }
    int Second() const { return static_cast<int>((ticks / Duration::TicksPerSecond) % 60); }

    constexpr DateTime operator+(Duration d) const { return DateTime(ticks + d.Ticks()); }
    constexpr DateTime operator-(Duration d) const { return DateTime(ticks - d.Ticks()); }
    constexpr Duration operator-(DateTime o) const { return Duration(ticks - o.ticks); }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    void Civil(int& year, int& month, int& day) const;
    std::int64_t ticks = 0;
};
