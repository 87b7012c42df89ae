#pragma once

#include <memory>

namespace Engine {

// Base of everything a Ref can point at (objects and components). The shared
// token is cleared when the thing is destroyed, so every Ref to it reads as
// none from then on, even though the Ref outlives it.
class Tracked {
public:
    Tracked() : token(std::make_shared<Tracked*>(this)) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { *token = nullptr; }

protected:
    void Expire() { *token = nullptr; }

private:
    std::shared_ptr<Tracked*> token;
    template <class T>
    friend class Ref;
};

// A weak reference to an object or component. It converts to false once its
// target has been destroyed (at the end of the frame in which Destroy was
// asked), and Get() then returns nullptr.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr(target) {
        if (target) {
            token = static_cast<const Tracked*>(target)->token;
        }
    }
    Ref(T& target) : Ref(&target) {}

    T* Get() const { return token && *token ? ptr : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    void Reset() {
        token.reset();
        ptr = nullptr;
    }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    std::shared_ptr<Tracked*> token;
    T* ptr = nullptr;
};

} // namespace Engine
