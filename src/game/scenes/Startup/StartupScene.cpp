/*
 * Sets up the little that the start-up work needs: a camera that fills the screen with the
 * background colour, and an object whose Initialize component does the work when it starts.
 */
#include "game/scenes/Startup/StartupScene.h"

#include "core/services/SceneName.h"
#include "game/GameLayout.h"
#include "game/scenes/Startup/Initialize.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"

void StartupScene::Register() { Engine::SceneManager::Register(SceneName::Startup, [] { Build(); }); }

void StartupScene::Build() {
    Engine::Object& cameraObject = Engine::Object::Create("Main Camera");
    cameraObject.SetLocalPosition({0, 0, GameLayout::CameraZ});
    cameraObject.Add<Engine::Camera>().SetBackground(GameLayout::Palette::Background);
    Engine::Object::Create("Initialize").Add<Initialize>();
}
