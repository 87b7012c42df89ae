#pragma once

#include "platform/engine/Notification.h"
#include "platform/engine/Ref.h"

namespace Engine {

class Object;
class World;

// Behaviour attached to an object. The world calls, in this order:
//   OnCreate    once, when the component exists (for a template instance or a
//               scene: after the whole tree has been built)
//   OnEnable    whenever it becomes active (enabled, object shown in the tree)
//   OnStart     once, before its first OnFrame, at the start of a frame
//   OnFixedStep at each fixed step (50 per second of stepped time)
//   OnFrame     once per frame
//   OnDisable   whenever it stops being active (also before destruction)
//   OnDestroy   once, at the end of the frame in which it was destroyed
// and, through World::Notify, to every active component:
//   OnNotification(what)  see Notification; the application's ones come
//               first as their own call-ins:
//   OnApplicationPause(true / false)  the app went to the background / came
//               back (also a desktop window minimised or hidden / restored)
//   OnApplicationQuit once, when the app is about to end (window closed,
//               Application::Quit, the last frame asked for, the end of a
//               headless script), before the world is torn down
// Components taking the pointer (TakesPointer) receive OnPointerDown/Up and
// OnClick when the primary pointer works on their object's rectangle.
// A still window sleeps between input events: a component whose picture or
// state changes without input says so with RequestFrames (every frame while
// it moves) or WakeIn (once, after a while); see World::NextFrameDue.
class Component : public Tracked {
public:
    ~Component() override = default;

    Object& Owner() const { return *owner; }
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, created, not destroyed and its object shown in the tree.
    bool IsActive() const { return live; }
    // Destroys this component alone, at the end of the frame.
    void Destroy();

    template <class T>
    T* Get() const;

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnStart() {}
    virtual void OnFrame() {}
    virtual void OnFixedStep() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnNotification(Notification /*what*/) {}

    // The next frame is wanted (this one changed something that goes on
    // changing without input: a tween, a scroll gliding, a count of frames).
    void RequestFrames();
    // A frame is wanted once this many seconds of stepped time from now.
    void WakeIn(double seconds);

    virtual bool TakesPointer() const { return false; }
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}
    virtual void OnClick() {}

private:
    friend class Object;
    friend class World;
    // Finds controls for tap-text.
    friend class ScriptRunner;
    void RefreshActive();
    // Hands a notification to the call-ins that take it.
    void Deliver(Notification what);

    Object* owner = nullptr;
    bool enabled = true;
    bool created = false;
    bool live = false;
    bool started = false;
    bool destroyed = false;
};

} // namespace Engine

#include "platform/engine/Object.h"

namespace Engine {
template <class T>
T* Component::Get() const {
    return owner->Get<T>();
}
} // namespace Engine
