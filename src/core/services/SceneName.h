#pragma once

#include <string>

// The name of one of the game's scenes, as the scenes register themselves
// with the scene manager and as every scene load asks for them. Only the
// four constants exist, so a load cannot name a scene that is not there.
// Lives in the core, below the scenes and the panels, so a panel (or the
// interstitial's closed event) loads a scene without knowing its folder.
class SceneName {
public:
    // The first scene of a run: its Initialize component opens the menu.
    static const SceneName Startup;
    static const SceneName MainMenu;
    static const SceneName LevelSelection;
    static const SceneName Game;

    // The scene manager takes names as text.
    operator std::string() const { return text; }

private:
    constexpr explicit SceneName(const char* value) : text(value) {}

    const char* text;
};

inline constexpr SceneName SceneName::Startup{"Startup"};
inline constexpr SceneName SceneName::MainMenu{"MainMenu"};
inline constexpr SceneName SceneName::LevelSelection{"LevelSelection"};
inline constexpr SceneName SceneName::Game{"Game"};
