/*
 * Keeps builder functions in one table by scene name and passes load requests to the current
 * World. Build, which World can call as a friend, then looks the name up and runs the builder.
 */
#include "platform/engine/SceneManager.h"

#include <map>
#include <stdexcept>

#include "platform/engine/World.h"

namespace Engine {

namespace {
std::map<std::string, SceneManager::Builder>& Registry() {
    static std::map<std::string, SceneManager::Builder> scenes;
    return scenes;
}

World& CurrentWorld() {
    World* world = World::Current();
    if (!world) {
        throw std::logic_error("SceneManager needs a live World");
    }
    return *world;
}
} // namespace

void SceneManager::Register(const std::string& name, Builder builder) { Registry()[name] = std::move(builder); }

bool SceneManager::Has(const std::string& name) { return Registry().count(name) > 0; }

void SceneManager::Load(const std::string& name) { CurrentWorld().RequestScene(name, false); }

void SceneManager::LoadInBackground(const std::string& name) { CurrentWorld().RequestScene(name, true); }

void SceneManager::LoadNow(const std::string& name) { CurrentWorld().LoadSceneNow(name); }

const std::string& SceneManager::Current() {
    static const std::string none;
    World* world = World::Current();
    return world ? world->SceneName() : none;
}

void SceneManager::Reset() { Registry().clear(); }

void SceneManager::Build(const std::string& name) {
    auto it = Registry().find(name);
    if (it != Registry().end() && it->second) {
        // Runs a copy, so a builder that calls Reset or registers its own name again does not
        // destroy the function being run. An unknown name or an empty builder builds nothing.
        Builder builder = it->second;
        builder();
    }
}

} // namespace Engine
