#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace Engine {

class Component;
class World;

// A node of the scene tree: a name, shown or hidden, a parent and children,
// a local position and scale (no rotation), and components. Objects belong to
// the current World; create them with Object::Create or from a Template.
class Object : public Tracked {
public:
    // Creates an object under parent (or as a root of the current scene).
    static Object& Create(std::string name, Object* parent = nullptr);
    ~Object() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    bool Shown() const { return shown; }
    // Does nothing when the object already is as asked.
    void SetShown(bool value);
    // SetShown on object, when there is one.
    static void SetShown(Object* object, bool value) {
        if (object) object->SetShown(value);
    }
    // Shown itself and every ancestor shown.
    bool ShownInTree() const;

    Object* Parent() const { return parent; }
    // keepWorld: the world position and scale stay as they are; otherwise the
    // local ones do.
    void SetParent(Object* newParent, bool keepWorld = false);
    std::size_t ChildCount() const { return children.size(); }
    Object& Child(std::size_t index) const { return *children[index]; }
    // Descendant by a '/'-separated path of names ("Views/LevelText").
    Object* Find(std::string_view path) const;
    int SiblingIndex() const;
    void SetAsLastSibling();

    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 value) { localPosition = value; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 value) { localScale = value; }
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 value);
    Vec3 WorldScale() const;

    // Adds a component. Inside a template or scene build its OnCreate and
    // OnEnable run when the build ends, else at once.
    template <class T, class... Args>
    T& Add(Args&&... args);
    template <class T>
    T* Get() const;
    // This object first, then its descendants depth first.
    template <class T>
    T* GetInChildren() const;
    template <class T>
    void GetAllInChildren(std::vector<T*>& out) const;

    // Survives scene loads (a child is moved to the roots first).
    void KeepAcrossScenes();
    bool KeptAcrossScenes() const { return keep; }

    // Destroys the object and its subtree at the end of the frame in which
    // the delay has run out; Refs to them read as none from then on.
    void Destroy(double delaySeconds = 0);
    bool DestroyRequested() const { return destroyRequested; }

    std::size_t ComponentCount() const { return components.size(); }
    Component& ComponentAt(std::size_t index) const { return *components[index]; }

private:
    friend class World;
    friend class Component;
    Object(World& world, std::string name);
    Component& Attach(std::unique_ptr<Component> component);
    void RefreshActiveTree();

    World& world;
    std::string name;
    bool shown = true;
    bool keep = false;
    bool destroyRequested = false;
    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    Vec3 localPosition;
    Vec3 localScale{1, 1, 1};
};

template <class T, class... Args>
T& Object::Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
}

template <class T>
T* Object::Get() const {
    for (auto& c : components) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            return t;
        }
    }
    return nullptr;
}

template <class T>
T* Object::GetInChildren() const {
    if (auto* t = Get<T>()) {
        return t;
    }
    for (auto& child : children) {
        if (auto* t = child->GetInChildren<T>()) {
            return t;
        }
    }
    return nullptr;
}

template <class T>
void Object::GetAllInChildren(std::vector<T*>& out) const {
    for (auto& c : components) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
        }
    }
    for (auto& child : children) {
        child->GetAllInChildren(out);
    }
}

} // namespace Engine

#include "platform/engine/Component.h"
