#pragma once

#include <string>

#include "core/data/IniFile.h"

// The values that ship with a build in settings.ini rather than in code:
//
//   [cipher]  list_key_0 ... list_key_7, key   48 hex digits each (the list
//             keys and the single key of CipherKeys; part of the save format);
//             optional: key_check, the check values of the nine keys in that
//             order (6 hex digits each, the first three bytes of the key's
//             encryption of a zero block), separated by blanks
//   [ads]     app_id, banner_unit_id, interstitial_unit_id; optional:
//             enabled (0 or 1, default 1), load_delay_ms (0-600000,
//             default 0), failure_rate (0 to 1, default 0) of the house ads
//   [store]   package_id, details_uri          (store page = details_uri
//                                               + "?id=" + package_id)
//   [social]  page_url
//
// Load reads and checks the whole file first and changes nothing when any
// value is missing or malformed; on success it installs the cipher keys
// (CipherKeys). Error messages never carry a key; each names the line of
// the value (SettingsError::Located).
class Settings {
public:
    // settings.ini in the asset folder (AssetPaths::Directory()).
    static std::string DefaultPath();
    // Throws SettingsError (file, syntax, missing or malformed value, a key
    // that is not a valid Triple-DES key, repeated list keys, a key that
    // does not match key_check).
    static void Load(const std::string& path);
    static void Apply(const IniFile& ini);
    static bool IsLoaded();
    // Loads DefaultPath() unless the settings are loaded already. False, with
    // the reason in error (the file and line, SettingsError::Located), when
    // they are not loaded and cannot be.
    static bool LoadDefaultIfNeeded(std::string& error);

    static std::string AdAppId();
    static std::string BannerUnitId();
    static std::string InterstitialUnitId();
    static bool AdsEnabled();
    static int AdLoadDelayMs();
    static double AdFailureRate();
    static std::string StorePackageId();
    static std::string StoreDetailsUri();
    static std::string SocialPageUrl();
    // StoreDetailsUri() + "?id=" + StorePackageId().
    static std::string StorePageUri();

    // Forgets the values and the cipher keys (tests).
    static void Reset();
};
