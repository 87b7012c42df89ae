/*
 * Reads the wall clock as 100-nanosecond ticks in local time and formats random version 4 GUIDs;
 * neither call keeps state for the next.
 */
#include "core/services/SystemClock.h"

#include <chrono>
#include <ctime>
#include <random>

namespace {
// Ticks between 0001-01-01 and 1970-01-01.
constexpr std::int64_t UnixEpochTicks = 621355968000000000LL;
}  // namespace

std::int64_t SystemClock::NowTicks() const {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    auto sinceEpoch = duration_cast<nanoseconds>(now.time_since_epoch()).count();
    // Nanoseconds divide by 100 to give ticks, and the zone offset in seconds is scaled up to
    // ticks: one hour ahead of UTC adds 3600 * 10,000,000.
    return UnixEpochTicks + sinceEpoch / 100 + static_cast<std::int64_t>(local.tm_gmtoff) * 10000000LL;
}

std::string SystemClock::NewGuid() {
    static const char* hex = "0123456789abcdef";
    std::random_device rd;
    std::mt19937_64 gen((static_cast<std::uint64_t>(rd()) << 32) ^ rd());
    std::uint64_t a = gen(), b = gen();
    unsigned char bytes[16];
    for (int i = 0; i < 8; ++i) {
        bytes[i] = static_cast<unsigned char>(a >> (8 * i));
        bytes[8 + i] = static_cast<unsigned char>(b >> (8 * i));
    }
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    std::string out;
    out.reserve(36);
    for (int i = 0; i < 16; ++i) {
        // Dashes before bytes 4, 6, 8 and 10 split the digits 8-4-4-4-12, which makes up the 36
        // characters reserved.
        if (i == 4 || i == 6 || i == 8 || i == 10) out.push_back('-');
        out.push_back(hex[bytes[i] >> 4]);
        out.push_back(hex[bytes[i] & 0x0F]);
    }
    return out;
}
