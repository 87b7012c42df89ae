// Scene changes leave nothing behind: going from the main menu to a level
// list and back many times, and through a game, keeps the objects and
// components of the world (and with them the text textures, one at most per
// text) at what the first round left.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "core/services/SceneName.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Text.h"

namespace {

class SceneChangeTest : public GameHarness<> {
protected:
    // The objects of the whole tree, every root included.
    static std::size_t ObjectCount() {
        std::size_t count = 0;
        Engine::World* world = Engine::World::Current();
        for (std::size_t i = 0; world && i < world->RootCount(); ++i) count += Below(world->Root(i));
        return count;
    }
    static std::size_t Below(const Engine::Object& object) {
        std::size_t count = 1;
        for (std::size_t i = 0; i < object.ChildCount(); ++i) count += Below(object.Child(i));
        return count;
    }
    void Go(const SceneName& scene) {
        Engine::SceneManager::Load(scene);
        Frame(3);
        ASSERT_EQ(Engine::SceneManager::Current(), std::string(scene));
    }
};

TEST_F(SceneChangeTest, ManyRoundsKeepTheWorldAsTheFirstLeftIt) {
    Launch(4, 1);
    Frame(3);
    const SceneName round[] = {SceneName::MainMenu, SceneName::LevelSelection, SceneName::Game};
    for (const SceneName& scene : round) {
        ASSERT_NO_FATAL_FAILURE(Go(scene));
    }
    const std::size_t objects = ObjectCount();
    const int components = Count<Engine::Component>();
    const int texts = Count<Engine::Text>();
    for (int i = 0; i < 40; ++i) {
        SCOPED_TRACE("round " + std::to_string(i + 2));
        for (const SceneName& scene : round) {
            ASSERT_NO_FATAL_FAILURE(Go(scene));
        }
        ASSERT_EQ(ObjectCount(), objects);
        ASSERT_EQ(Count<Engine::Component>(), components);
        ASSERT_EQ(Count<Engine::Text>(), texts);
    }
}

} // namespace
