#pragma once

#include <functional>
#include <string>

namespace Engine {

// Scenes by name, class-wide. A scene is a builder function that creates the
// scene's objects; the world runs it inside one build, so every OnCreate and
// OnEnable comes after the whole scene exists. Loading replaces every object
// not kept across scenes.
class SceneManager {
public:
    using Builder = std::function<void()>;

    static void Register(const std::string& name, Builder builder);
    static bool Has(const std::string& name);
    // At the end of the current frame (or of the next one, between frames).
    static void Load(const std::string& name);
    // On a later frame: the current frame ends first and the next one runs
    // with the old scene.
    static void LoadInBackground(const std::string& name);
    // At once; for start-up and tests, never from inside a frame call.
    static void LoadNow(const std::string& name);
    static const std::string& Current();

    // Forgets every registered scene.
    static void Reset();

private:
    friend class World;
    static void Build(const std::string& name);
};

} // namespace Engine
