/*
 * Builds a template's object tree inside one World build, so the copy's components wait in the
 * build queue until the whole tree stands.
 */
#include "platform/engine/Template.h"

#include <stdexcept>

#include "platform/engine/World.h"

namespace Engine {

Object& Template::Instantiate(Object* parent, bool keepLocalLayout) const {
    World* world = World::Current();
    if (!world) {
        throw std::logic_error("Template::Instantiate needs a live World");
    }
    world->BeginBuild();
    Object* root = nullptr;
    try {
        root = &Object::Create(name, keepLocalLayout ? parent : nullptr);
        if (builder) {
            builder(*root);
        }
        if (parent && !keepLocalLayout) {
            root->SetParent(parent, true);
        }
    } catch (...) {
        // The build depth must come down on a throw too, or later components would stay queued.
        world->EndBuild();
        throw;
    }
    world->EndBuild();
    return *root;
}

} // namespace Engine
