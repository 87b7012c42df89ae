#pragma once

// The scene "MainMenu": the menu screen and its MainMenu component.
class MainMenuScene {
public:
    static constexpr const char* Name = "MainMenu";

    static void Register();
    static void Build();
};
