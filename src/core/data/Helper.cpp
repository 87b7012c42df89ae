// Helper: the clock text, countries and dates, puzzle numbers; hex and
// lines; the string-list cipher and the keys it uses; the seed resources;
// and the full-screen advertisement's requests and handlers.
#include "core/data/Helper.h"

#include <algorithm>
#include <climits>
#include <memory>

#include "core/data/Crypt.h"
#include "core/data/Settings.h"
#include "core/data/Utf8.h"
#include "core/services/SceneName.h"
#include "core/services/Services.h"

namespace {

// Two digits for each value from 0 to 59, laid end to end; the extra element holds the literal's
// terminating NUL. A literal longer than this size would not compile, while a shorter one would
// leave NULs in the last values.
constexpr char HMSDigits[2 * Helper::NumOfHMSStrings + 1] =
    "00010203040506070809101112131415161718192021222324252627282930"
    "3132333435363738394041424344454647484950515253545556575859";

constexpr std::array<std::string_view, Helper::NumOfHMSStrings> BuildHMSValues() {
    std::array<std::string_view, Helper::NumOfHMSStrings> values{};
    // Value i starts at offset 2 * i, so 7 reads "07" from offset 14. The views point into
    // HMSDigits, which has static storage, and so stay valid for the whole run.
    for (int i = 0; i < Helper::NumOfHMSStrings; ++i) values[i] = std::string_view(HMSDigits + 2 * i, 2);
    return values;
}

// The clock text is built here; one buffer per thread, so that callers off
// the main thread cannot tear each other's text.
thread_local std::array<char, 8> timeString = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};

// The installed keys; without any, first loads the settings file shipped
// with the build, which installs them.
std::shared_ptr<const CipherKeys::Set> CurrentKeys() {
    // Returning a shared pointer keeps the set alive for as long as the caller works with it.
    if (auto keys = CipherKeys::Current()) return keys;
    try {
        Settings::Load(Settings::DefaultPath());
    } catch (const std::exception& e) {
        // Callers handle CryptError as the sign that no keys are available, so any standard
        // exception from loading, such as a missing settings file, is turned into one.
        throw CryptError(std::string("Cipher keys are not available: ") + e.what());
    }
    // Asked again because Load returning normally does not by itself show that a set was
    // installed.
    auto keys = CipherKeys::Current();
    if (!keys) throw CryptError("Cipher keys are not available.");
    return keys;
}

// ASCII only and independent of the locale: other bytes, those of multi-byte UTF-8 characters
// included, pass unchanged.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Pads but never cuts: 7 gives "07", 12 gives "12" and a year-sized 2024 would keep its four
// digits.
void AppendTwoDigits(std::string& out, int value) {
    if (value < 10) out.push_back('0');
    out += std::to_string(value);
}

}  // namespace

constexpr std::array<std::string_view, Helper::NumOfHMSStrings> Helper::HMSValues = BuildHMSValues();

// The initializer must fill all the places: one left over would hold an empty view, which an empty
// code in GetCountryCode would match instead of falling back to 0.
constexpr std::array<std::string_view, Helper::NumOfCountries> Helper::Countries = {
    "ad", "ae", "af", "ag", "ai", "al", "am", "an", "ao", "ar", "as", "at", "au", "aw", "ax", "az",
    "ba", "bb", "bd", "be", "bf", "bg", "bh", "bi", "bj", "bl", "bm", "bn", "bo", "br", "bs", "bt",
    "bv", "bw", "by", "bz", "ca", "cc", "cd", "cf", "cg", "ch", "ci", "ck", "cl", "cm", "cn", "co",
    "cr", "cs", "cu", "cv", "cx", "cy", "cz", "de", "dj", "dk", "dm", "do", "dz", "ec", "ee", "eg",
    "eh", "er", "es", "et", "fi", "fj", "fk", "fm", "fo", "fr", "fx", "ga", "gb", "gd", "ge", "gf",
    "gg", "gh", "gi", "gl", "gm", "gn", "gp", "gq", "gr", "gs", "gt", "gu", "gw", "gy", "hk", "hm",
    "hn", "hr", "ht", "hu", "id", "ie", "il", "in", "io", "iq", "ir", "is", "it", "je", "jm", "jo",
    "jp", "ke", "kg", "kh", "ki", "km", "kn", "kp", "kr", "kw", "ky", "kz", "la", "lb", "lc", "li",
    "lk", "lr", "ls", "lt", "lu", "lv", "ly", "ma", "mc", "md", "me", "mf", "mg", "mh", "mk", "ml",
    "mm", "mn", "mo", "mp", "mq", "mr", "ms", "mt", "mu", "mv", "mw", "mx", "my", "mz", "na", "nc",
    "ne", "nf", "ng", "ni", "nl", "no", "np", "nr", "nu", "nz", "om", "pa", "pe", "pf", "pg", "ph",
    "pk", "pl", "pm", "pn", "pr", "ps", "pt", "pw", "py", "qa", "re", "ro", "rs", "ru", "rw", "sa",
    "sb", "sc", "sd", "se", "sg", "sh", "si", "sj", "sk", "sl", "sm", "sn", "so", "sr", "st", "sv",
    "sy", "sz", "tc", "td", "tf", "tg", "th", "tj", "tk", "tl", "tm", "tn", "to", "tp", "tr", "tt",
    "tv", "tw", "tz", "ua", "ug", "um", "us", "uy", "uz", "va", "vc", "ve", "vg", "vi", "vn", "vu",
    "wf", "ws", "xt", "ye", "yt", "yu", "za", "zm", "zw",
};

// ---- Clock, countries, dates ------------------------------------------------

std::string Helper::GetTimeString(Duration time) {
    int h = 0, m = 0, s = 0;
    // The three numbers index HMSValues directly, so the parts of a negative time, which could
    // fall before its start, are not taken and the zeros stand.
    if (time.Ticks() >= 0) {
        h = time.Hours();
        m = time.Minutes();
        s = time.Seconds();
    }
    const std::string_view parts[3] = {HMSValues[h], HMSValues[m], HMSValues[s]};
    std::size_t n = 0;
    // Three pairs and two colons fill the eight characters exactly, so each call overwrites
    // whatever the last one left. There is no terminating NUL, which is why the result is made
    // with an explicit size.
    for (int i = 0; i < 3; ++i) {
        if (i > 0) timeString[n++] = ':';
        timeString[n++] = parts[i][0];
        timeString[n++] = parts[i][1];
    }
    return std::string(timeString.data(), timeString.size());
}

int Helper::GetCountryCode(std::string_view culture) {
    // An empty or one-letter culture gives a shorter code that matches no entry and ends as 0,
    // which is also the index of "ad". A full culture name has to be cut to its region first: for
    // "en-US" the caller passes "US".
    std::string code(culture.substr(0, 2));
    std::transform(code.begin(), code.end(), code.begin(), AsciiLower);
    const auto found = std::find(Countries.begin(), Countries.end(), code);
    return found == Countries.end() ? 0 : static_cast<int>(found - Countries.begin());
}

std::string Helper::GetCulture(int countrycode) {
    if (countrycode < 0 || countrycode >= NumOfCountries) return {};
    std::string culture(Countries[countrycode]);
    std::transform(culture.begin(), culture.end(), culture.begin(), AsciiUpper);
    return culture;
}

int Helper::GetDayDifference(DateTime startDate, DateTime today) {
    if (startDate >= today) return 0;
    // Unsigned, so that any two tick counts give the exact positive difference.
    const auto difference = static_cast<std::uint64_t>(today.Ticks()) - static_cast<std::uint64_t>(startDate.Ticks());
    constexpr auto day = static_cast<std::uint64_t>(Duration::TicksPerDay);
    // Rounds up without adding to the difference first, which could overflow: exactly two days
    // give 2, two days and one tick give 3.
    const std::uint64_t days = difference / day + (difference % day != 0 ? 1 : 0);
    return days > INT_MAX ? INT_MAX : static_cast<int>(days);
}

// The month is written first although the day is the first parameter: day 5, month 3, year 2024
// gives "03/05/2024".
std::string Helper::GetDateString(int day, int month, int year) {
    std::string text;
    AppendTwoDigits(text, month);
    text.push_back('/');
    AppendTwoDigits(text, day);
    text.push_back('/');
    text += std::to_string(year);
    return text;
}

// Seed 123456 with size 9 gives 3456 * 9 = 31104; seed -12345 gives -2345 * 9 = -21105.
int Helper::GetPuzzleNumber(int seed, int size) {
    // In 64 bits, then wrapped to int, so that no size overflows.
    return static_cast<int>(static_cast<std::int64_t>(seed % 10000) * size);
}

// ---- Hex and lines -------------------------------------------------------------

std::string Helper::ToHexString(std::span<const std::uint8_t> bytes) { return Crypt::ByteArrayToHexString(bytes); }

std::string Helper::StringToHexString(std::string_view str) {
    // "A€" becomes "41AC": the euro sign is U+20AC and only its low byte is kept, so the text
    // cannot be recovered from the hex in general.
    const std::string low = Utf8::LowBytes(str);
    return ToHexString(std::span(reinterpret_cast<const std::uint8_t*>(low.data()), low.size()));
}

std::vector<std::string> Helper::ByteArrayToStringList(std::span<const std::uint8_t> array) {
    const std::string_view text(reinterpret_cast<const char*>(array.data()), array.size());
    std::vector<std::string> lines(1);
    // Tested before the loop, which would otherwise skip the NUL and read on. The one empty line
    // returned here also escapes the removal of an empty last line below.
    if (!text.empty() && text[0] == '\0') return lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char32_t c = Utf8::Next(text, pos);
        if (c == U'\0') continue;
        if (c == U'<') break;
        // Only the line feed splits; a carriage return before it stays at the end of its line.
        if (c == U'\n') {
            lines.emplace_back();
        } else {
            Utf8::Append(lines.back(), c);
        }
    }
    // Drops one empty line at most: "a\n" gives just "a", but "a\n\n" gives "a" and an empty line.
    // The list starts with one line and only grows in the loop, so back() is valid here.
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

// ---- String-list cipher ------------------------------------------------------------

void Helper::CryptStrings(std::vector<std::string>& data, bool encrypt) {
    // The explicit span selects the other overload; passing the vector itself would call this one
    // again without end.
    CryptStrings(std::span<std::string>(data), encrypt);
}

void Helper::CryptStrings(std::span<std::string> data, bool encrypt) {
    // An empty list returns before the keys are asked for, so it neither loads the settings nor
    // fails for lack of keys.
    if (data.empty()) return;
    // One set is held for the whole list, so all elements are converted under keys that belong
    // together.
    const auto keys = CurrentKeys();
    for (std::size_t i = 0; i < data.size(); ++i) {
        // The key follows from the position alone: elements 1 and 9 both use list key 1. An
        // element moved to another index after encryption would in general be deciphered with the
        // wrong key.
        data[i] = CryptString(data[i], keys->listKeys[i % CipherKeys::NumOfListKeys], encrypt);
    }
}

std::string Helper::CryptString(const std::string& text, const CipherKeys::Key& key, bool encrypt) {
    // The cipher's output is arbitrary bytes, so it is stored as hex; decryption undoes the two
    // steps in reverse order. PlayerData also calls this text by text to judge which keys a stored
    // list was written with, so it must convert exactly as CryptStrings does.
    if (encrypt) return Crypt::StringToHex(Crypt::TripleDES(text, key, true));
    return Crypt::TripleDES(Crypt::HexToString(text), key, false);
}

CipherKeys::ListKeys Helper::Cross2xdata() { return CurrentKeys()->listKeys; }

CipherKeys::Key Helper::Crossdata() { return CurrentKeys()->key; }

// ---- Seed resources ---------------------------------------------------------------------

bool Helper::ReadDataFromFile(const std::string& path, std::vector<std::string>& seedData,
                              std::vector<int>& diffData) {
    // Cleared before loading, so that a missing resource does not leave the caller with the
    // results of an earlier read.
    seedData.clear();
    diffData.clear();
    const std::optional<std::string> resource = Services::Resources().LoadText(path);
    if (!resource) return false;
    const std::string& text = *resource;
    // The first text exists before any character is read, so back() is always valid. An empty
    // resource therefore succeeds with one empty text and no digit, and a final line feed adds an
    // empty last text.
    seedData.emplace_back();
    int line = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            seedData.emplace_back();
            ++line;
        } else if (c == '\0') {
            continue;
        } else if (c == ' ') {
            // The bounds test comes first, so a blank at the very end of the resource fails
            // without reading past it.
            if (i + 1 >= text.size() || text[i + 1] < '0' || text[i + 1] > '9') {
                Services::Logger().Info("Error reading " + path + ": line " + std::to_string(line) +
                                         " has no difficulty digit after the blank");
                seedData.clear();
                diffData.clear();
                return false;
            }
            // Steps over the digit so that it does not also join the seed: "12 3\n45 6" gives the
            // texts "12" and "45" with digits 3 and 6. Digits are added per blank, not per line,
            // so a line without a blank leaves the two lists different in length.
            diffData.push_back(text[++i] - '0');
        } else {
            seedData.back().push_back(c);
        }
    }
    return true;
}

// ---- Full-screen advertisement -------------------------------------------------

std::shared_ptr<AdInterstitial> Helper::interstitialAd;
std::function<void(const std::string&)> Helper::SceneLoader;

std::shared_ptr<const InterstitialEvents> Helper::InterstitialHandlers() {
    // Built on the first call and kept for the run. The handlers capture nothing and read
    // SceneLoader when an event arrives, so a loader installed later is still the one used.
    static const std::shared_ptr<const InterstitialEvents> handlers = [] {
        auto events = std::make_shared<InterstitialEvents>();
        events->paid = [](std::int64_t value, const std::string& currency) {
            Services::Logger().Info("Interstitial ad paid " + std::to_string(value) + " " + currency + ".");
        };
        events->impression = [] { Services::Logger().Info("Interstitial ad recorded an impression."); };
        events->clicked = [] { Services::Logger().Info("Interstitial ad was clicked."); };
        events->opened = [] { Services::Logger().Info("Interstitial ad full screen content opened."); };
        events->closed = [] {
            Services::Logger().Info("Interstitial ad full screen content closed.");
            // Calling an empty std::function throws, so without an installed loader the event is
            // only logged.
            if (SceneLoader) SceneLoader(SceneName::LevelSelection);
        };
        events->failedToOpen = [](const std::string& error) {
            Services::Logger().Error("Interstitial ad failed to open full screen content with error : " + error);
        };
        return events;
    }();
    return handlers;
}

void Helper::RequestInterstitial() {
    // The held ad goes before the checks below, so it is released even when ads are switched off
    // or there is no service to load another.
    if (interstitialAd) {
        interstitialAd->Destroy();
        interstitialAd.reset();
    }
    AdService* service = AdService::Current();
    if (!service || !Settings::AdsEnabled()) return;
    // interstitialAd stays empty until the completion stores a loaded ad, so users of it must
    // expect none after this call returns.
    service->LoadInterstitial(Settings::InterstitialUnitId(),
                              [](std::shared_ptr<AdInterstitial> ad, const std::string& error) {
                                  // A missing ad or a non-empty error text each count as failure,
                                  // and nothing is stored.
                                  if (!ad || !error.empty()) {
                                      Services::Logger().Info("Error loading interstitial: " + error);
                                      return;
                                  }
                                  Services::Logger().Info("Interstitial loaded with response : " + ad->ResponseInfo());
                                  // Logging and subscribing come before the move, which leaves ad
                                  // null; the ad is thus published with its handlers attached.
                                  ad->Subscribe(InterstitialHandlers());
                                  interstitialAd = std::move(ad);
                              });
}

void Helper::ResetAds() {
    // Only drops this reference, without the Destroy call that RequestInterstitial makes. The
    // shared handlers remain, and find no scene loader until one is installed again.
    interstitialAd.reset();
    SceneLoader = nullptr;
}
