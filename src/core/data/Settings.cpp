#include "core/data/Settings.h"

#include <algorithm>
#include <mutex>

#include "core/data/Crypt.h"
#include "core/data/Helper.h"

namespace {

struct Values {
    bool loaded = false;
    std::string adAppId, bannerUnitId, interstitialUnitId;
    std::string storePackageId, storeDetailsUri;
    std::string socialPageUrl;
};

std::mutex valuesMutex;
Values values;

Helper::CipherKey ReadKey(const IniFile& ini, const std::string& name) {
    const std::vector<std::uint8_t> bytes = ini.GetHex("cipher", name, Helper::KeyLength);
    Helper::CipherKey key;
    std::copy(bytes.begin(), bytes.end(), key.begin());
    if (!Crypt::IsValidTripleDESKey(key)) {
        throw SettingsError(ini.Source() + ": [cipher] " + name + " is not a valid Triple-DES key");
    }
    return key;
}

std::string ReadText(const IniFile& ini, const std::string& section, const std::string& key) {
    const std::string& value = ini.Get(section, key);
    if (value.empty()) throw SettingsError(ini.Source() + ": [" + section + "] " + key + " is empty");
    return value;
}

template <typename Member>
std::string Read(Member member) {
    std::lock_guard lock(valuesMutex);
    return values.*member;
}

}  // namespace

std::string Settings::DefaultPath() { return std::string(ZEMRA_ASSET_DIR) + "/settings.ini"; }

void Settings::Load(const std::string& path) { Apply(IniFile::Load(path)); }

void Settings::Apply(const IniFile& ini) {
    Helper::ListKeys listKeys;
    for (int i = 0; i < Helper::NumOfListKeys; ++i) {
        const std::string name = "list_key_" + std::to_string(i);
        listKeys[i] = ReadKey(ini, name);
        for (int j = 0; j < i; ++j) {
            if (listKeys[j] == listKeys[i]) {
                throw SettingsError(ini.Source() + ": [cipher] " + name + " repeats list_key_" + std::to_string(j));
            }
        }
    }
    const Helper::CipherKey key = ReadKey(ini, "key");

    Values read;
    read.loaded = true;
    read.adAppId = ReadText(ini, "ads", "app_id");
    read.bannerUnitId = ReadText(ini, "ads", "banner_unit_id");
    read.interstitialUnitId = ReadText(ini, "ads", "interstitial_unit_id");
    read.storePackageId = ReadText(ini, "store", "package_id");
    read.storeDetailsUri = ReadText(ini, "store", "details_uri");
    read.socialPageUrl = ReadText(ini, "social", "page_url");

    Helper::SetCipherKeys(listKeys, key);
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
std::string Settings::StorePackageId() { return Read(&Values::storePackageId); }
std::string Settings::StoreDetailsUri() { return Read(&Values::storeDetailsUri); }
std::string Settings::SocialPageUrl() { return Read(&Values::socialPageUrl); }

std::string Settings::StorePageUri() {
    std::lock_guard lock(valuesMutex);
    return values.storeDetailsUri + "?id=" + values.storePackageId;
}

void Settings::Reset() {
    {
        std::lock_guard lock(valuesMutex);
        values = Values{};
    }
    Helper::ResetCipherKeys();
}
