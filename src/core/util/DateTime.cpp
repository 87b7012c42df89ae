/*
 * Converts between calendar fields and ticks by counting days in years that begin on March 1, so
 * the leap day falls last. Civil undoes FromDate with the same constants, so the two must change
 * together. Year, Month and Day each run the whole conversion.
 */
#include "core/util/DateTime.h"

namespace {
// Days from 0001-01-01 to the given civil date (Howard Hinnant's algorithm,
// shifted from the 1970 epoch).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // The sum counts from 0000-03-01, and the two constants take off the 306 days up to
    // 0001-01-01: that date gives doe 306 and so day 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468 + 719162;
}
}  // namespace

DateTime DateTime::FromDate(int year, int month, int day, int hour, int minute, int second) {
    std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    return DateTime(days * Duration::TicksPerDay + hour * Duration::TicksPerHour + minute * Duration::TicksPerMinute +
                    second * Duration::TicksPerSecond);
}

void DateTime::Civil(int& year, int& month, int& day) const {
    std::int64_t z = ticks / Duration::TicksPerDay - 719162 + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Leap days are taken out before the division: doe 1460, a leap day, gives 1459 / 365 = 3,
    // where 1460 / 365 would already be year 4.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2));
}

int DateTime::Year() const { int y, m, d; Civil(y, m, d); return y; }
int DateTime::Month() const { int y, m, d; Civil(y, m, d); return m; }
int DateTime::Day() const { int y, m, d; Civil(y, m, d); return d; }
