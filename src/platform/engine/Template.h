#pragma once

#include <functional>
#include <string>

#include "platform/engine/Object.h"

namespace Engine {

// A recipe for an object tree: the builder receives a fresh root object
// (named after the template) and gives it its layout, children and
// components. Copies share the builder.
class Template {
public:
    using Builder = std::function<void(Object& root)>;

    Template() = default;
    Template(std::string name, Builder builder) : name(std::move(name)), builder(std::move(builder)) {}

    explicit operator bool() const { return static_cast<bool>(builder); }
    const std::string& Name() const { return name; }

    // Builds a copy under parent. keepLocalLayout: the template's local
    // position and scale become the copy's local ones under parent;
    // otherwise they are taken as world values and kept in the world.
    // OnCreate and OnEnable of the copy's components run once it is built.
    Object& Instantiate(Object* parent = nullptr, bool keepLocalLayout = true) const;

private:
    std::string name;
    Builder builder;
};

} // namespace Engine
