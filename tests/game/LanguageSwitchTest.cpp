// A language chosen in the options relabels the screen behind them, not
// only the screens opened afterwards.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/GameApp.h"
#include "platform/TempFolder.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"

namespace {

TEST(LanguageSwitchTest, TheMainMenuReadsInTheLanguageChosenInItsOptions) {
    Engine::Time::Reset();
    Engine::Input::Reset();
    TempFolder folder;
    const std::string data = folder.File("data");
    std::filesystem::create_directories(data);
    // Each tap-text fails the run unless a shown control reads its text.
    const std::string tree = folder.File("menu.json");
    folder.Write("switch.txt",
                 "wait 3\ntap-text Options\nwait 40\ntap-text Language: English\nwait 3\ntap-text Schließen\n"
                 "wait 40\ntree " + tree + "\ntap-text Spielen\nwait 30\ntap-text Neues Rätsel\n");
    const std::string script = folder.File("switch.txt");
    std::vector<const char*> args = {"zemra", "--headless", "--window", "720x1280", "--data-dir", data.c_str(),
                                     "--script", script.c_str()};
    EXPECT_EQ(GameApp::Main(static_cast<int>(args.size()), args.data()), 0);
    Engine::Screen::Reset();

    // The version line gives the date in the German form from then on.
    std::ifstream in(tree);
    bool germanDate = false;
    for (const auto& entry : nlohmann::json::parse(in))
        if (entry.contains("text") && entry["text"].get<std::string>().find("31/8/2023") != std::string::npos)
            germanDate = true;
    EXPECT_TRUE(germanDate);
}

}  // namespace
