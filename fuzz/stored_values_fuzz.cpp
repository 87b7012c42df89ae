// libFuzzer target for everything that reads stored data: the string-array
// decoder, the cipher's text conversions, the stored text forms, and the
// profile and saved-game loads on top of them. Built and run by
// ./scripts/fuzz.
//
// The first input byte picks what the rest is:
//   0  a raw value under "PlayerData" and "SaveGame"
//   1  plain entries, one per line, enciphered and stored as a save would,
//      so that the field parsers see arbitrary texts
//   2  one text for the int, bool, duration and float readers
//   3  text for HexToString, FromBase64 and Triple-DES deciphering
// Besides not crashing, every load must keep what it could not read (the
// original and its ".unreadable" copy), and whatever loads must save and
// load back to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/Crypt.h"
#include "core/data/Helper.h"
#include "core/data/PlayerData.h"
#include "core/data/SaveSnapshot.h"
#include "core/data/Settings.h"
#include "core/data/StoredValue.h"
#include "core/data/StringArray.h"
#include "core/services/FixedCulture.h"
#include "core/services/MemoryLog.h"
#include "core/services/MemoryPreferenceStore.h"
#include "core/services/Services.h"
#include "core/util/FloatText.h"

namespace {

std::shared_ptr<MemoryPreferenceStore> store;

void Require(bool condition) {
    if (!condition) std::abort();
}

void Setup() {
    Settings::Load(Settings::DefaultPath());
    store = std::make_shared<MemoryPreferenceStore>();
    Services::SetStore(store);
    Services::SetLogger(std::make_shared<MemoryLog>());
}

// A fresh store and records; the log is emptied so it cannot grow.
void Fresh(const std::string& separator) {
    store->Values().clear();
    Services::SetLogger(std::make_shared<MemoryLog>());
    Services::SetCulture(std::make_shared<FixedCulture>(separator == "," ? "de-DE" : "en-US", separator));
    PlayerData::ResetToDefaults();
}

std::string Value(const std::string& key) {
    auto v = store->GetString(key);
    return v ? *v : std::string("(absent)");
}

// Loads both lists from the store and checks what the loads promise.
void LoadBoth() {
    const std::string profile = Value(PlayerData::StoreKey);
    const std::string game = Value(PlayerData::GameData::StoreKey);

    SaveSnapshot snapshot;
    std::string error;
    const bool snapshotRead = SaveSnapshot::Read(snapshot, error);

    PlayerData::ResetToDefaults();
    const bool profileLoaded = PlayerData::LoadPlayerData();
    Require(Value(PlayerData::StoreKey) == profile);
    if (!profileLoaded && profile != "(absent)") Require(Value(PlayerData::UnreadableKey) == profile);

    PlayerData::GameData loaded;
    const bool gameLoaded = loaded.Load();
    Require(Value(PlayerData::GameData::StoreKey) == game);
    if (!gameLoaded) {
        Require(loaded.BoardInput.empty() && loaded.BoardNotes.empty());
        if (game != "(absent)") Require(Value(PlayerData::GameData::UnreadableKey) == game);
    }
    // The snapshot refuses exactly what the loads refuse.
    Require(snapshotRead == (profileLoaded && (game == "(absent)" || gameLoaded)));

    if (profileLoaded) {
        const auto entries = PlayerData::StoredEntries();
        Require(PlayerData::SavePlayerData());
        PlayerData::ResetToDefaults();
        Require(PlayerData::LoadPlayerData());
        Require(PlayerData::StoredEntries() == entries);
    }
    if (gameLoaded) {
        Require(loaded.Save());
        PlayerData::GameData again;
        Require(again.Load());
        Require(again == loaded);
    }
}

void RawValue(std::string_view text) {
    Fresh(".");
    store->SetString(PlayerData::StoreKey, std::string(text));
    store->SetString(PlayerData::GameData::StoreKey, std::string(text));
    LoadBoth();
}

void PlainEntries(std::string_view text) {
    const std::string separator = !text.empty() && (text[0] & 1) ? "," : ".";
    Fresh(separator);
    std::vector<std::string> entries;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        entries.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    Helper::CryptStrings(entries, true);
    // Long entries are refused by the writer; then there is nothing to read.
    StringArray::WriteStringArray(PlayerData::StoreKey, entries);
    StringArray::WriteStringArray(PlayerData::GameData::StoreKey, entries);
    LoadBoth();
}

void TextForms(std::string_view text) {
    int i = 0;
    if (StoredValue::ParseInt(text, i)) {
        int back = 0;
        Require(StoredValue::ParseInt(StoredValue::FormatInt(i), back) && back == i);
    }
    bool b = false;
    if (StoredValue::ParseBool(text, b)) {
        bool back = !b;
        Require(StoredValue::ParseBool(StoredValue::FormatBool(b), back) && back == b);
    }
    Duration d;
    if (StoredValue::ParseDuration(text, d)) {
        Duration back;
        Require(StoredValue::ParseDuration(StoredValue::FormatDuration(d), back) && back == d);
    }
    for (const char* separator : {".", ","}) {
        float f = 0;
        if (StoredValue::ParseFloat(text, separator, f)) {
            const std::string written = FloatText::Format(f, separator);
            float back = 0;
            Require(StoredValue::ParseFloat(written, separator, back));
            Require(FloatText::Format(back, separator) == written);
        }
    }
}

void CipherText(std::string_view text) {
    const auto keys = Helper::Cross2xdata();
    try {
        (void)Crypt::HexToString(text);
    } catch (const CryptError&) {
    }
    try {
        (void)Crypt::FromBase64(text);
    } catch (const CryptError&) {
    }
    try {
        (void)Crypt::TripleDES(text, keys[0], false);
    } catch (const CryptError&) {
    }
    std::string error;
    (void)StringArray::Decode(text, "PlayerData", error);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (Setup(), true);
    (void)ready;
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 4) {
        case 0: RawValue(text); break;
        case 1: PlainEntries(text); break;
        case 2: TextForms(text); break;
        default: CipherText(text); break;
    }
    return 0;
}
