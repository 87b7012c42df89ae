#pragma once

// The scene "Game": the camera with the stretched background, the board
// (cells and lines under one object, the texts in a layer under it), the
// screen canvas with the information panel and the buttons, the audio
// manager, the resize watcher and the controller ZemraGame that builds the
// board of PlayerData::CurrentGame at start.
class GameScene {
public:
    // Registers the scene's builder with the scene manager.
    static void Register();
    // Creates the scene's objects (the scene manager runs this inside one
    // build).
    static void Build();
};
