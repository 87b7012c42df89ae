/*
 * Turns a parsed ini file into the process-wide settings and the installed cipher keys. Apply
 * reads all keys and values into locals, where the first bad one throws an error naming its
 * section and key, and only then hands the keys to CipherKeys and replaces the shared record. The
 * getters copy out of that record under its mutex, so they can run while another thread applies or
 * resets. Until an Apply succeeds they return the record's defaults: empty texts, ads enabled, no
 * delay, failure rate 0.
 */
#include "core/data/Settings.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <iterator>
#include <mutex>
#include <span>
#include <sstream>

#include "core/data/CipherKeys.h"
#include "core/data/Crypt.h"
#include "core/services/AssetPaths.h"

namespace {

struct Values {
    bool loaded = false;
    std::string adAppId, bannerUnitId, interstitialUnitId;
    bool adsEnabled = true;
    int adLoadDelayMs = 0;
    double adFailureRate = 0.0;
    std::string storePackageId, storeDetailsUri;
    std::string socialPageUrl;
};

// Guards values alone; CipherKeys is called outside it. It is not recursive, so code holding it
// must not call a getter.
std::mutex valuesMutex;
Values values;

CipherKeys::Key ReadKey(const IniFile& ini, const std::string& name) {
    // The copy below checks no length itself and relies on GetHex yielding no more than KeyLength
    // bytes.
    const std::vector<std::uint8_t> bytes = ini.GetHex("cipher", name, CipherKeys::KeyLength);
    CipherKeys::Key key;
    std::copy(bytes.begin(), bytes.end(), key.begin());
    if (!Crypt::IsValidTripleDESKey(key)) throw ini.ValueError("cipher", name, "is not a valid Triple-DES key");
    return key;
}

// The check value of a key: the first three bytes of its encryption of a
// zero block, as six upper-case hex digits.
std::string CheckValue(const CipherKeys::Key& key) {
    const std::array<std::uint8_t, 8> zero{};
    Crypt::Bytes cipher;
    Crypt::TripleDES(zero, cipher, key, true);
    return Crypt::ByteArrayToHexString(std::span(cipher).first(3));
}

// The optional [cipher] key_check: the check values of list_key_0 ...
// list_key_7 and key, in that order, separated by blanks. Keys that are each
// valid but swapped or mistyped fail it on their own line.
void CheckKeys(const IniFile& ini, const CipherKeys::ListKeys& listKeys, const CipherKeys::Key& key) {
    // An absent key_check skips the check, but one present with a blank value yields no words and
    // is refused below.
    if (!ini.Has("cipher", "key_check")) return;
    std::istringstream words(ini.Get("cipher", "key_check"));
    std::vector<std::string> expected{std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
    // The count is tested here so that indexing expected in the loop below stays in range.
    const bool wellFormed =
        expected.size() == CipherKeys::NumOfListKeys + 1 &&
        std::all_of(expected.begin(), expected.end(), [](const std::string& word) {
            return word.size() == 6 && std::all_of(word.begin(), word.end(), [](char c) {
                       return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
                   });
        });
    if (!wellFormed) {
        throw ini.ValueError("cipher", "key_check",
                             "must be " + std::to_string(CipherKeys::NumOfListKeys + 1) +
                                 " check values of 6 hexadecimal digits, separated by blanks");
    }
    // Runs one step past the list keys: the last index stands for the single key, for which
    // listKeys is not indexed.
    for (int i = 0; i <= CipherKeys::NumOfListKeys; ++i) {
        const bool single = i == CipherKeys::NumOfListKeys;
        std::string want = expected[static_cast<std::size_t>(i)];
        // Comparing with 'a' is enough because only hex digits got past the form check: 'b'
        // becomes 'B', while '7' and 'B' stay.
        std::transform(want.begin(), want.end(), want.begin(), [](char c) { return c >= 'a' ? c - 'a' + 'A' : c; });
        if (CheckValue(single ? key : listKeys[static_cast<std::size_t>(i)]) != want) {
            throw ini.ValueError("cipher", single ? "key" : "list_key_" + std::to_string(i),
                                 "does not match its value in key_check");
        }
    }
}

// Refusing empty values here means that after a load no text getter returns an empty string.
std::string ReadText(const IniFile& ini, const std::string& section, const std::string& key) {
    const std::string& value = ini.Get(section, key);
    if (value.empty()) throw ini.ValueError(section, key, "is empty");
    return value;
}

// An optional whole number in [low, high]; fallback when the key is absent.
int ReadWhole(const IniFile& ini, const std::string& section, const std::string& key, int low, int high, int fallback) {
    if (!ini.Has(section, key)) return fallback;
    const std::string& text = ini.Get(section, key);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so the end test is what refuses
    // "12ms" or "1.5". A number too large for int shows up in ec.
    if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) {
        throw ini.ValueError(section, key,
                             "must be a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
                                 ", not '" + text + "'");
    }
    return value;
}

// An optional number in [0, 1] (a dot as the decimal mark); fallback when absent.
double ReadFraction(const IniFile& ini, const std::string& section, const std::string& key, double fallback) {
    if (!ini.Has(section, key)) return fallback;
    const std::string& text = ini.Get(section, key);
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The range test is negated as a whole so that "nan", which from_chars accepts, is refused:
    // each comparison with it is false.
    if (ec != std::errc() || end != text.data() + text.size() || !(value >= 0.0 && value <= 1.0)) {
        throw ini.ValueError(section, key, "must be a number from 0 to 1, not '" + text + "'");
    }
    return value;
}

// Returns by value: the copy is made before the lock is released, so no caller holds a reference
// into values.
template <typename Member>
auto Read(Member member) {
    std::lock_guard lock(valuesMutex);
    return values.*member;
}

}  // namespace

std::string Settings::DefaultPath() { return AssetPaths::Path("settings.ini"); }

void Settings::Load(const std::string& path) { Apply(IniFile::Load(path)); }

bool Settings::LoadDefaultIfNeeded(std::string& error) {
    // Settings already applied from elsewhere are kept, and the default file is not read.
    if (IsLoaded()) return true;
    try {
        Load(DefaultPath());
        return true;
    } catch (const SettingsError& e) {
        error = e.Located();
        return false;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

void Settings::Apply(const IniFile& ini) {
    CipherKeys::ListKeys listKeys;
    for (int i = 0; i < CipherKeys::NumOfListKeys; ++i) {
        const std::string name = "list_key_" + std::to_string(i);
        listKeys[i] = ReadKey(ini, name);
        // Each key is compared with those before it, so the error falls on the later of a pair: if
        // 2 and 5 are equal, list_key_5 is reported as repeating list_key_2.
        for (int j = 0; j < i; ++j) {
            if (listKeys[j] == listKeys[i]) {
                throw ini.ValueError("cipher", name, "repeats list_key_" + std::to_string(j));
            }
        }
    }
    const CipherKeys::Key key = ReadKey(ini, "key");
    CheckKeys(ini, listKeys, key);

    Values read;
    // Set on the local record, so the flag becomes visible together with the values.
    read.loaded = true;
    read.adAppId = ReadText(ini, "ads", "app_id");
    read.bannerUnitId = ReadText(ini, "ads", "banner_unit_id");
    read.interstitialUnitId = ReadText(ini, "ads", "interstitial_unit_id");
    read.adsEnabled = ReadWhole(ini, "ads", "enabled", 0, 1, 1) == 1;
    read.adLoadDelayMs = ReadWhole(ini, "ads", "load_delay_ms", 0, 600000, 0);
    read.adFailureRate = ReadFraction(ini, "ads", "failure_rate", 0.0);
    read.storePackageId = ReadText(ini, "store", "package_id");
    read.storeDetailsUri = ReadText(ini, "store", "details_uri");
    read.socialPageUrl = ReadText(ini, "social", "page_url");

    // Nothing is read from ini past this point. The keys go in before the values, so on a first
    // load IsLoaded turns true only once they are installed.
    CipherKeys::Install(listKeys, key);
    std::lock_guard lock(valuesMutex);
    values = std::move(read);
}

bool Settings::IsLoaded() {
    std::lock_guard lock(valuesMutex);
    return values.loaded;
}

std::string Settings::AdAppId() { return Read(&Values::adAppId); }
std::string Settings::BannerUnitId() { return Read(&Values::bannerUnitId); }
std::string Settings::InterstitialUnitId() { return Read(&Values::interstitialUnitId); }
bool Settings::AdsEnabled() { return Read(&Values::adsEnabled); }
int Settings::AdLoadDelayMs() { return Read(&Values::adLoadDelayMs); }
double Settings::AdFailureRate() { return Read(&Values::adFailureRate); }
std::string Settings::StorePackageId() { return Read(&Values::storePackageId); }
std::string Settings::StoreDetailsUri() { return Read(&Values::storeDetailsUri); }
std::string Settings::SocialPageUrl() { return Read(&Values::socialPageUrl); }

std::string Settings::StorePageUri() {
    // Joins the members directly, under one lock: both parts come from the same load, and calling
    // the two getters here would lock the mutex twice.
    std::lock_guard lock(valuesMutex);
    return values.storeDetailsUri + "?id=" + values.storePackageId;
}

void Settings::Reset() {
    {
        // The inner block releases the mutex before CipherKeys is called; IsLoaded is false before
        // the keys go.
        std::lock_guard lock(valuesMutex);
        values = Values{};
    }
    CipherKeys::Reset();
}
