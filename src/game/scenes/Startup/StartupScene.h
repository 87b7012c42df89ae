#pragma once

// The start-up scene "Startup": one object with the Initialize component,
// which loads the main menu as soon as it has run.
class StartupScene {
public:
    static void Register();
    static void Build();
};
