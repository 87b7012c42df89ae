// The stored profile and saved game, read back without any of our own
// cipher or encoding code: the keys straight from assets/settings.ini, the
// string-array value split by hand, Base64 and Triple-DES (DES-EDE3-CBC,
// zero IV, PKCS#5 padding) from OpenSSL.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "PersistenceFixture.h"

namespace {

using Bytes = std::vector<unsigned char>;

// The 48-hex-digit values list_key_0 ... list_key_7 of the [cipher] section.
std::vector<Bytes> ListKeysFromSettingsFile() {
    // The path comes from the source folder, so the keys are read without going through Settings
    // or IniFile.
    std::ifstream in(std::string(ZEMRA_SOURCE_DIR) + "/assets/settings.ini");
    EXPECT_TRUE(in) << "assets/settings.ini";
    std::vector<Bytes> keys(8);
    std::string line, section;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == ';') continue;
        if (line[0] == '[') {
            section = line;
            continue;
        }
        if (section != "[cipher]" || !line.starts_with("list_key_")) continue;
        // "list_key_" has nine characters, so line[9] is the key's number. A character below '0'
        // wraps to a huge index, which the check reports and at() refuses.
        const std::size_t index = static_cast<std::size_t>(line[9] - '0');
        // Relies on exactly one blank after the equals sign: the digits start two characters past
        // it.
        const std::string hex = line.substr(line.find('=') + 2, 48);
        EXPECT_LT(index, keys.size());
        for (std::size_t i = 0; i < hex.size(); i += 2)
            keys.at(index).push_back(static_cast<unsigned char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    // Catches a missing key, which leaves 0 bytes, and a repeated line, whose bytes would be
    // appended to make 48.
    for (const auto& k : keys) EXPECT_EQ(k.size(), 24u);
    return keys;
}

Bytes OpenSslBase64Decode(const std::string& text) {
    // Three bytes for each four characters, and three spare ones.
    Bytes out(text.size() / 4 * 3 + 3);
    const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<int>(text.size()));
    EXPECT_GE(n, 0) << text;
    // EVP_DecodeBlock counts the padding as data. For "TQ==" it returns 3, and the two equals
    // signs bring that down to the one real byte.
    std::size_t padding = 0;
    for (std::size_t i = text.size(); i > 0 && text[i - 1] == '='; --i) ++padding;
    out.resize(static_cast<std::size_t>(n) - padding);
    return out;
}

std::string OpenSslDecipher(const Bytes& cipher, const Bytes& key) {
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    const unsigned char iv[8] = {};
    EXPECT_EQ(EVP_DecryptInit_ex(ctx.get(), EVP_des_ede3_cbc(), nullptr, key.data(), iv), 1);
    // One block more than the input, as OpenSSL may ask for that much room when deciphering with
    // padding.
    Bytes plain(cipher.size() + 8);
    int n = 0, tail = 0;
    EXPECT_EQ(EVP_DecryptUpdate(ctx.get(), plain.data(), &n, cipher.data(), static_cast<int>(cipher.size())), 1);
    // Removes the padding and fails if it is malformed, as it usually is after a wrong key. For
    // the 12-character name below, 16 cipher bytes go in: the update returns 8 bytes, holds back
    // the last block, and this call adds the remaining 4.
    EXPECT_EQ(EVP_DecryptFinal_ex(ctx.get(), plain.data() + n, &tail), 1);
    return std::string(plain.begin(), plain.begin() + n + tail);
}

// value = Base64(3, length of each entry) + "|" + the entries joined; each
// entry the lower-case hex of the Base64 text of its cipher bytes.
std::vector<std::string> DecipherStoredValue(const std::string& value, const std::vector<Bytes>& keys) {
    const std::size_t bar = value.find('|');
    EXPECT_NE(bar, std::string::npos);
    const Bytes header = OpenSslBase64Decode(value.substr(0, bar));
    EXPECT_FALSE(header.empty());
    EXPECT_EQ(header.at(0), 3);
    std::vector<std::string> plain;
    std::size_t r = bar + 1;
    // Byte 0 is the marker 3, so entry i has its length in header[i]. The 12-character name gives
    // 16 cipher bytes, 24 Base64 characters and 48 hex digits, hence a length of 48.
    for (std::size_t i = 1; i < header.size(); ++i) {
        const std::string hex = value.substr(r, header[i]);
        r += header[i];
        EXPECT_EQ(hex.find_first_not_of("0123456789abcdef"), std::string::npos) << hex;
        std::string base64;
        for (std::size_t k = 0; k + 1 < hex.size(); k += 2)
            base64 += static_cast<char>(std::stoi(hex.substr(k, 2), nullptr, 16));
        // The eight keys are used in turn: entries 1 and 9 both take list_key_0.
        plain.push_back(OpenSslDecipher(OpenSslBase64Decode(base64), keys[(i - 1) % 8]));
    }
    // The lengths must add up to the whole text, with nothing left over after the last entry.
    EXPECT_EQ(r, value.size());
    return plain;
}

class StoredDataAcceptanceTest : public PersistenceFixture {};

}  // namespace

TEST_F(StoredDataAcceptanceTest, ProfileAndSavedGameDecipherWithOpenSslAndTheShippedKeys) {
    const auto keys = ListKeysFromSettingsFile();
    // Makes the comma the decimal sign, which the averages below must show as "0,3333333" and
    // "2,5".
    SetCulture("de-DE", ",");

    PlayerData::Name = "Spieler 0f8f";
    PlayerData::ID = "0f8fad5b-d9cb-469f-a165-70867728950e";
    PlayerData::Device = "Android";
    PlayerData::CountryCode = 82;
    PlayerData::AppStartCount = 12;
    PlayerData::UserHasRatedGame = true;
    // One day and two hours, to bring out the day part of the stored form, "1.02:00:00".
    PlayerData::TotalTime = Duration(Duration::TicksPerDay + 2 * Duration::TicksPerHour);
    PlayerData::SoundVolume = 60;
    PlayerData::ErrorViewsLimited = false;
    PlayerData::LevelPointer = {7, 0, 3, 0, 0, 120};
    PlayerData::PuzzlesOfTypeCompleted = {9, 0, 3, 0, 0, 1};
    PlayerData::AverageTimeForType[0] = Duration::FromSeconds(155);
    // 615 tenths of a second are 61.5 seconds, stored as "00:01:01.5000000". Multiplying before
    // dividing keeps the half second in whole ticks.
    PlayerData::AverageTimeForType[5] = Duration(615 * Duration::TicksPerSecond / 10);
    PlayerData::AverageHintsUsedForType[0] = 1.0f / 3.0f;
    PlayerData::AverageErrorViewsUsedForType[2] = 2.5f;
    PlayerData::BestTimeForType[0] = Duration::FromSeconds(100);
    PlayerData::PreferredLanguage = "German";
    ASSERT_TRUE(PlayerData::SavePlayerData());

    PlayerData::InitNewGame(4, -77, 8);
    GameData& game = PlayerData::CurrentGame;
    game.HintsLeft = 1;
    game.TimeSinceStart = Duration(61 * Duration::TicksPerSecond + 5'000'000);
    // A row is stored as one text of its digits: this one as "1004", and the single 2 in row 3,
    // column 2 as "0020".
    game.BoardInput[0] = {1, 0, 0, 4};
    game.BoardInput[3][2] = 2;
    // The notes of a cell become one digit each, 1 for set, so this cell is stored as "0110".
    game.BoardNotes[1] = {false, true, true, false};
    game.BoardNotes[15] = {true, true, true, true};
    game.HintsUsed = 2;
    game.ErrorViewsUsed = 1;
    ASSERT_TRUE(game.Save());

    // The order is part of the stored format, as entries carry no names. Each array takes six
    // entries in a row, one for each type.
    const std::vector<std::string> profile{
        "Spieler 0f8f", "0f8fad5b-d9cb-469f-a165-70867728950e", "Android", "82", "12", "True", "False",
        "1.02:00:00", "60", "True", "True", "False",
        "7", "0", "3", "0", "0", "120",                                                    // LevelPointer
        "9", "0", "3", "0", "0", "1",                                                      // completed
        "00:02:35", "00:00:00", "00:00:00", "00:00:00", "00:00:00", "00:01:01.5000000",  // average time
        "0,3333333", "0", "0", "0", "0", "0",                                              // average hints
        "0", "0", "2,5", "0", "0", "0",                                                    // average error views
        "00:01:40", "00:00:00", "00:00:00", "00:00:00", "00:00:00", "00:00:00",          // best time
        "German"};
    EXPECT_EQ(DecipherStoredValue(Stored("PlayerData"), keys), profile);

    std::vector<std::string> saved{"1", "3", "00:01:01.5000000", "4", "-77", "8", "False",
                                   "1004", "0000", "0000", "0020"};
    // One entry for each of the 16 cells; only the two cells given notes above differ from "0000".
    for (int i = 0; i < 16; ++i) saved.push_back(i == 1 ? "0110" : i == 15 ? "1111" : "0000");
    saved.insert(saved.end(), {"2", "1"});  // hints and error views used
    EXPECT_EQ(DecipherStoredValue(Stored("SaveGame"), keys), saved);
}
