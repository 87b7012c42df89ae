/*
 * Implements the object tree: creation, parenting, visibility, lookup and placement. Each object
 * is owned by a unique_ptr, either in its parent's children or in the roots of its World, and
 * moving it between them transfers that ownership. Position and scale are stored relative to the
 * parent, and world values are computed by walking up the chain. Changes to visibility or parent
 * end in RefreshActiveTree, which lets the components of the whole subtree update.
 */
#include "platform/engine/Object.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/World.h"

namespace Engine {

Object::Object(World& world, std::string name) : world(world), name(std::move(name)) {}

Object::~Object() = default;

Object& Object::Create(std::string name, Object* parent) {
    World* world = World::Current();
    if (!world) {
        throw std::logic_error("Object::Create needs a live World");
    }
    auto object = std::unique_ptr<Object>(new Object(*world, std::move(name)));
    // The reference stays valid after the move below, because only the pointer changes hands and
    // not the object.
    Object& ref = *object;
    if (parent) {
        ref.parent = parent;
        parent->children.push_back(std::move(object));
    } else {
        world->roots.push_back(std::move(object));
    }
    return ref;
}

void Object::SetShown(bool value) {
    if (shown == value) {
        return;
    }
    shown = value;
    RefreshActiveTree();
}

// One hidden ancestor is enough to hide the object, whatever its own flag says.
bool Object::ShownInTree() const {
    for (const Object* o = this; o; o = o->parent) {
        if (!o->shown) {
            return false;
        }
    }
    return true;
}

void Object::RefreshActiveTree() {
    for (auto& c : components) {
        c->RefreshActive();
    }
    // Goes by index and reads the size each time, so children appended during the walk are visited
    // too.
    for (std::size_t i = 0; i < children.size(); ++i) {
        children[i]->RefreshActiveTree();
    }
}

void Object::SetParent(Object* newParent, bool keepWorld) {
    if (newParent == parent) {
        return;
    }
    // The check comes before any change, so a refused move leaves the tree as it was.
    for (Object* p = newParent; p; p = p->parent) {
        if (p == this) {
            throw std::logic_error("Object::SetParent would make a cycle");
        }
    }
    // Read before detaching, while the old parent still determines them.
    Vec3 worldPos = WorldPosition();
    Vec3 worldScale = WorldScale();
    std::unique_ptr<Object> self = world.Detach(*this);
    parent = newParent;
    if (newParent) {
        newParent->children.push_back(std::move(self));
        // The keep flag belongs to roots only; KeepAcrossScenes sets it after moving the object
        // there.
        keep = false;
    } else {
        world.roots.push_back(std::move(self));
    }
    if (keepWorld) {
        Vec3 ps = parent ? parent->WorldScale() : Vec3{1, 1, 1};
        auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
        // A world scale of 2 under a parent of scale 4 becomes a local 0.5; a zero parent scale
        // yields 0 instead of a division by zero.
        localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
        SetWorldPosition(worldPos);
    }
    // The new ancestors may be shown or hidden differently from the old ones.
    RefreshActiveTree();
}

// An empty path returns the object itself. Among children of equal name the first one is followed,
// with no return to the others if the rest of the path fails there.
Object* Object::Find(std::string_view path) const {
    const Object* current = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Object* next = nullptr;
        for (auto& child : current->children) {
            if (child->name == part) {
                next = child.get();
                break;
            }
        }
        if (!next) {
            return nullptr;
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(current);
}

int Object::SiblingIndex() const {
    auto& list = world.SiblingsOf(const_cast<Object&>(*this));
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Object::SetAsLastSibling() {
    auto& list = world.SiblingsOf(*this);
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
    if (it != list.end()) {
        // Moves this object to the end and keeps the order of the rest: A in [A, B, C] gives [B,
        // C, A].
        std::rotate(it, it + 1, list.end());
    }
}

Vec3 Object::WorldPosition() const {
    if (!parent) {
        return localPosition;
    }
    // A local 3 under a parent at 10 with scale 2 lies at 10 + 3 * 2 = 16.
    return parent->WorldPosition() + localPosition.Scaled(parent->WorldScale());
}

void Object::SetWorldPosition(Vec3 value) {
    if (!parent) {
        localPosition = value;
        return;
    }
    Vec3 origin = parent->WorldPosition();
    Vec3 scale = parent->WorldScale();
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    localPosition = {div(value.x - origin.x, scale.x), div(value.y - origin.y, scale.y),
                     div(value.z - origin.z, scale.z)};
}

Vec3 Object::WorldScale() const {
    return parent ? parent->WorldScale().Scaled(localScale) : localScale;
}

void Object::KeepAcrossScenes() {
    if (parent) {
        // Keeps the world placement, so leaving the parent causes no visible jump.
        SetParent(nullptr, true);
    }
    keep = true;
}

void Object::Destroy(double delaySeconds) { world.RequestDestroy(this, nullptr, delaySeconds); }

Component& Object::Attach(std::unique_ptr<Component> component) {
    component->owner = this;
    Component& ref = *component;
    components.push_back(std::move(component));
    // Registered last, when the owner is set and the component is already in the list.
    world.Register(ref);
    return ref;
}

} // namespace Engine
