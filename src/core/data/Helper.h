#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/CipherKeys.h"
#include "core/services/AdService.h"
#include "core/util/DateTime.h"
#include "core/util/Duration.h"

// Class-wide shared utilities of the game: the clock text, the country list
// behind PlayerData.CountryCode, hex and date helpers, a line splitter, the
// string-list cipher, and the seed-resource reader.
class Helper {
public:
    static constexpr int NumOfHMSStrings = 60;
    static constexpr int NumOfCountries = 249;

    // "00", "01", ..., "59".
    static const std::array<std::string_view, NumOfHMSStrings> HMSValues;
    static constexpr std::string_view hexDigits = "0123456789ABCDEF";
    // Two-letter lower-case codes in alphabetical order; the index is the
    // stored country code, so order and content are part of the save format.
    static const std::array<std::string_view, NumOfCountries> Countries;

    // ---- Clock, countries, dates ----------------------------------------
    // "HH:MM:SS" of the hours (days dropped), minutes and whole seconds;
    // "00:00:00" for a negative time. Builds in a reused 8-character buffer
    // (one per thread) and allocates nothing but the result.
    static std::string GetTimeString(Duration time);
    // Index in Countries of the first two characters, lower-cased; 0 when
    // they are not in the list.
    static int GetCountryCode(std::string_view culture);
    // Countries[countrycode] in upper case, "" outside 0-248.
    static std::string GetCulture(int countrycode);
    // Whole days to add to startDate until it is no longer earlier than
    // today (a partial day counts as one); 0 when it is not earlier.
    static int GetDayDifference(DateTime startDate, DateTime today);
    // "MM/DD/YYYY": month and day with a leading "0" below 10.
    static std::string GetDateString(int day, int month, int year);
    // (seed mod 10000) * size, the remainder taking the sign of seed.
    static int GetPuzzleNumber(int seed, int size);

    // ---- Hex and lines -----------------------------------------------------
    // Two upper-case digits per byte.
    static std::string ToHexString(std::span<const std::uint8_t> bytes);
    // Upper-case hex of the low byte of every UTF-16 code unit of str.
    static std::string StringToHexString(std::string_view str);
    // Decodes UTF-8 (each ill-formed sequence becomes U+FFFD) and splits it
    // into lines at line feeds, skipping NULs and stopping at the first "<";
    // a leading NUL gives one empty line, an empty last line is dropped, so
    // an empty array gives no lines.
    static std::vector<std::string> ByteArrayToStringList(std::span<const std::uint8_t> array);

    // ---- String-list cipher --------------------------------------------------
    // Replaces each element in place: element i with list key i mod 8,
    // encrypt: StringToHex(TripleDES(element, key, true)),
    // decrypt: TripleDES(HexToString(element), key, false).
    // Errors (CryptError) propagate; the elements before the failing one are
    // already converted, the rest untouched. When no keys are installed (see
    // CipherKeys), the first call loads Settings::DefaultPath(), which
    // installs them (and throws CryptError when it cannot).
    static void CryptStrings(std::vector<std::string>& data, bool encrypt);
    static void CryptStrings(std::span<std::string> data, bool encrypt);
    // One element's conversion of CryptStrings under the list key given.
    static std::string CryptString(const std::string& text, const CipherKeys::Key& key, bool encrypt);

    // The eight list keys (Cross2xdata) and the single key (Crossdata) in
    // use, loaded as for CryptStrings when none are installed.
    static CipherKeys::ListKeys Cross2xdata();
    static CipherKeys::Key Crossdata();

    // ---- Seed resources ----------------------------------------------------------
    // Reads the resource `path` (by name through Services::Resources()) into
    // the seed texts and their difficulty digits: a line feed starts a new
    // text, NUL is skipped, a blank is followed by the difficulty digit, any
    // other character joins the current text. False when the resource is
    // missing, or, with a line in the ordinary log (as for a seed that does
    // not parse), when a blank is not followed by a decimal digit; both
    // lists are then empty.
    static bool ReadDataFromFile(const std::string& path, std::vector<std::string>& seedData,
                                 std::vector<int>& diffData);

    // ---- Full-screen advertisement ----------------------------------------------
    // The loaded interstitial, or none. Written only on the main thread (the
    // advertising layer hands its completions there).
    static std::shared_ptr<AdInterstitial> interstitialAd;
    // Loads the scene of a name; the game installs the engine's scene
    // loading. The interstitial's closed event loads SceneName::LevelSelection
    // by it.
    static std::function<void(const std::string&)> SceneLoader;
    // Destroys a held interstitial and loads a new one for the interstitial
    // unit of Settings through AdService::Current(); nothing without a
    // service or with ads switched off. The completion logs and keeps the ad.
    static void RequestInterstitial();
    // Forgets the interstitial and the scene loader (tests).
    static void ResetAds();

private:
    // The interstitial's event handlers, created once and shared by every ad.
    static std::shared_ptr<const InterstitialEvents> InterstitialHandlers();
};
