// The checks before the player's data is judged: a settings file that
// cannot be read or fails its checks, and a localization table without a
// text the screens use, stop the start with one line naming the file (and
// the line) and leave the player's folder untouched; keys that pass every
// check but are not the ones the profile was written with run the game on a
// fresh profile that saves nothing, with a notice on the main menu.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/data/PlayerData.h"
#include "core/data/Settings.h"
#include "core/services/SceneName.h"
#include "core/services/Services.h"
#include "game/GameApp.h"
#include "platform/TempFolder.h"
#include "platform/engine/Input.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Text.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace {

namespace fs = std::filesystem;

const fs::path ShippedAssets = fs::path(ZEMRA_SOURCE_DIR) / "assets";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every file of a folder and its subfolders by relative name, with its bytes.
std::map<std::string, std::string> FolderBytes(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).string()] = ReadFile(entry.path());
    }
    return files;
}

// The 1-based number of the first line of text that starts with prefix.
int LineOf(const std::string& text, const std::string& prefix) {
    int line = 1;
    for (std::size_t at = 0; at < text.size(); ++line) {
        if (text.compare(at, prefix.size(), prefix) == 0) return line;
        const std::size_t end = text.find('\n', at);
        if (end == std::string::npos) break;
        at = end + 1;
    }
    ADD_FAILURE() << "no line starts with " << prefix;
    return 0;
}

// text with its line starting with prefix replaced (an empty replacement
// removes it).
std::string ReplaceLine(std::string text, const std::string& prefix, const std::string& replacement) {
    const std::size_t at = text.find("\n" + prefix);
    if (at == std::string::npos) {
        ADD_FAILURE() << "no line starts with " << prefix;
        return text;
    }
    const std::size_t end = text.find('\n', at + 1);
    text.replace(at + 1, end - at, replacement.empty() ? "" : replacement + "\n");
    return text;
}

// The value of the line "name = value".
std::string ValueOf(const std::string& text, const std::string& name) {
    const std::size_t at = text.find("\n" + name + " = ");
    const std::size_t start = at + name.size() + 4;
    return text.substr(start, text.find('\n', start) - start);
}

// An asset folder that is the shipped one but for the files a test writes:
// links to everything else, named by ZEMRA_ASSET_DIR while the test runs.
// A player's folder holds the profile and saved game of one earlier run with
// the shipped settings.
class StartChecksTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Time::Reset();
        Engine::Input::Reset();
        Settings::Reset();
        GameApp::Options first;
        first.size = 5;
        first.seed = 3;
        {
            auto app = GameApp::StartHeadless(first, player.Path());
            app->App().Frame();
            ASSERT_TRUE(PlayerData::CurrentGame.Save());
        }
        Settings::Reset();
        before = FolderBytes(player.Path());
        ASSERT_TRUE(before.contains("prefs.sqlite"));

        for (const auto& entry : fs::directory_iterator(ShippedAssets)) {
            const std::string name = entry.path().filename().string();
            if (name != "settings.ini" && name != "localization.tsv") {
                fs::create_symlink(entry.path(), fs::path(assets.Path()) / name);
            }
        }
        const char* previous = std::getenv("ZEMRA_ASSET_DIR");
        if (previous) keptAssetDir = previous;
        setenv("ZEMRA_ASSET_DIR", assets.Path().c_str(), 1);
        WriteAsset("settings.ini", Shipped("settings.ini"));
        WriteAsset("localization.tsv", Shipped("localization.tsv"));
    }
    void TearDown() override {
        if (keptAssetDir) setenv("ZEMRA_ASSET_DIR", keptAssetDir->c_str(), 1); else unsetenv("ZEMRA_ASSET_DIR");
        Settings::Reset();
        Engine::Screen::Reset();
    }

    static std::string Shipped(const std::string& name) { return ReadFile(ShippedAssets / name); }
    void WriteAsset(const std::string& name, const std::string& content) const {
        fs::remove_all(assets.File(name));
        assets.Write(name, content);
    }
    // The reason the start gave up, or nothing when it started (and closed).
    std::optional<std::string> StartRefusal() {
        GameApp::Options options;
        options.startInMenu = true;
        try {
            auto app = GameApp::StartHeadless(options, player.Path());
        } catch (const std::runtime_error& e) {
            return std::string(e.what());
        }
        return std::nullopt;
    }

    TempFolder assets;
    TempFolder player;
    std::map<std::string, std::string> before;
    std::optional<std::string> keptAssetDir;
};

TEST_F(StartChecksTest, ADamagedSettingsFileStopsTheStartNamingItsLineAndTouchesNoPlayerData) {
    const std::string shipped = Shipped("settings.ini");
    const std::string path = assets.File("settings.ini");
    const std::string key1 = ValueOf(shipped, "list_key_1");
    const std::string key2 = ValueOf(shipped, "list_key_2");
    const std::string repeated = ReplaceLine(shipped, "failure_rate =", "failure_rate = 0.1\nenabled = 0");
    const std::string swapped =
        ReplaceLine(ReplaceLine(shipped, "list_key_1 =", "list_key_1 = " + key2), "list_key_2 =", "list_key_2 = " + key1);

    const struct {
        const char* what;
        std::optional<std::string> text;  // none: settings.ini is a folder
        std::string refusal;
    } cases[] = {
        {"repeated key", repeated,
         path + " line " + std::to_string(LineOf(repeated, "enabled = 0")) + ": key enabled repeated in [ads]"},
        {"[] section", ReplaceLine(shipped, "[social]", "[]"),
         path + " line " + std::to_string(LineOf(shipped, "[social]")) + ": empty section name"},
        {"47 hex digits", ReplaceLine(shipped, "list_key_2 =", "list_key_2 = " + key2.substr(1)),
         path + " line " + std::to_string(LineOf(shipped, "list_key_2 =")) +
             ": [cipher] list_key_2 must be 48 hexadecimal digits"},
        {"swapped keys", swapped,
         path + " line " + std::to_string(LineOf(shipped, "list_key_1 =")) +
             ": [cipher] list_key_1 does not match its value in key_check"},
        {"missing value", ReplaceLine(shipped, "app_id =", ""),
         path + " line " + std::to_string(LineOf(shipped, "[ads]")) + ": [ads] app_id is missing"},
        {"missing file", "", path + ": settings file missing or unreadable"},
        {"unreadable file", std::nullopt, path + ": settings file missing or unreadable"},
    };
    for (const auto& c : cases) {
        fs::remove_all(path);
        if (!c.text) {
            fs::create_directory(path);
        } else if (!c.text->empty()) {
            assets.Write("settings.ini", *c.text);
        }
        EXPECT_EQ(StartRefusal(), c.refusal) << c.what;
        EXPECT_FALSE(Settings::IsLoaded()) << c.what;
        EXPECT_EQ(FolderBytes(player.Path()), before) << c.what;
    }
}

TEST_F(StartChecksTest, ALocalizationTableWithoutAUsedTextIsRefused) {
    const std::string shipped = Shipped("localization.tsv");
    const std::string path = assets.File("localization.tsv");
    const struct {
        const char* what;
        std::string table;
        std::string refusal;
    } cases[] = {
        {"key missing", ReplaceLine(shipped, "Play\t", ""),
         path + ": no text in every language for the key Play"},
        {"German text empty", ReplaceLine(shipped, "Options\t", "Options\tOptions\t"),
         path + ": no text in every language for the key Options"},
        {"table missing", "", path + ": no text in every language for the key AverageErrorViews"},
    };
    for (const auto& c : cases) {
        fs::remove_all(path);
        if (!c.table.empty()) assets.Write("localization.tsv", c.table);
        EXPECT_EQ(StartRefusal(), c.refusal) << c.what;
        EXPECT_EQ(FolderBytes(player.Path()), before) << c.what;
    }
}

// Two list keys swapped, and the check line that would catch it gone: each
// key is valid, but the profile was written under the others.
TEST_F(StartChecksTest, ValidKeysOfAnotherProfileRunFreshSaveNothingAndSaySoOnce) {
    const std::string shipped = Shipped("settings.ini");
    const std::string key1 = ValueOf(shipped, "list_key_1");
    const std::string key2 = ValueOf(shipped, "list_key_2");
    WriteAsset("settings.ini", ReplaceLine(ReplaceLine(ReplaceLine(shipped, "list_key_1 =", "list_key_1 = " + key2),
                                                       "list_key_2 =", "list_key_2 = " + key1),
                                           "key_check =", ""));
    GameApp::Options options;
    options.startInMenu = true;
    {
        auto app = GameApp::StartHeadless(options, player.Path());
        for (int i = 0; i < 4; ++i) app->App().Frame();
        EXPECT_TRUE(PlayerData::WritesRefused());
        EXPECT_EQ(PlayerData::AppStartCount, 1);  // a fresh profile
        EXPECT_FALSE(PlayerData::GameData::DoesSaveGameExist());
        EXPECT_FALSE(Services::Store().HasKey(PlayerData::UnreadableKey));

        Engine::Object* notice = Engine::World::Current()->Find("RefusalNotice");
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->Get<Engine::Text>()->GetText(),
                  "Your saved progress cannot be read with this build's settings; nothing will be saved.");

        // Whatever the run does, nothing reaches the store.
        PlayerData::InitNewGame(4, 11, 0);
        EXPECT_FALSE(PlayerData::CurrentGame.Save());
        EXPECT_FALSE(PlayerData::SavePlayerData());
        PlayerData::ResetPlayerData(true);

        // Once per run: the next visit of the menu is quiet.
        Engine::SceneManager::LoadNow(SceneName::MainMenu);
        app->App().Frame();
        EXPECT_EQ(Engine::World::Current()->Find("RefusalNotice"), nullptr);
    }
    EXPECT_EQ(FolderBytes(player.Path()), before);

    // The build's own keys read the profile and the game again, and save.
    WriteAsset("settings.ini", shipped);
    Settings::Reset();
    {
        auto app = GameApp::StartHeadless(options, player.Path());
        for (int i = 0; i < 4; ++i) app->App().Frame();
        EXPECT_FALSE(PlayerData::WritesRefused());
        EXPECT_EQ(PlayerData::AppStartCount, 2);
        EXPECT_TRUE(PlayerData::GameData::DoesSaveGameExist());
        EXPECT_EQ(Engine::World::Current()->Find("RefusalNotice"), nullptr);
    }
}

}  // namespace
