#pragma once

// The scene "MainMenu": the menu screen and its MainMenu component.
class MainMenuScene {
public:
    static void Register();
    static void Build();
};
