#pragma once

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Notification.h"
#include "platform/engine/Object.h"

namespace Engine {

// Owns every object and runs the frame: start calls, fixed steps, pointer
// routing to controls, frame calls, then at the end of the frame the
// destructions that are due and a requested scene load. Needs no window or
// renderer, so logic tests can step it on their own. One world is current at
// a time (the latest constructed one that still lives).
class World {
public:
    static constexpr double FixedStepSeconds = 0.02;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current();

    // One frame of the given length (seconds).
    void Step(double seconds);
    // Seconds of stepped time until the world next needs a frame when no
    // input arrives: 0 when a component asked for frames in the last step
    // (or since), one was enabled and has not had its first frame, a scene
    // load or work from another thread is pending; the nearest timed wake or
    // delayed destruction otherwise; infinity when nothing is due.
    double NextFrameDue() const;
    // Asks for the next frame (Component::RequestFrames).
    void RequestFrame() { frameRequested = true; }
    // Asks for a frame after this many seconds of stepped time
    // (Component::WakeIn).
    void WakeIn(double seconds);
    long FrameCount() const { return frameCount; }
    bool InFrame() const { return inFrame; }

    std::size_t RootCount() const { return roots.size(); }
    Object& Root(std::size_t index) const { return *roots[index]; }
    // Destroys every object now, kept ones included.
    void DestroyAll();
    // A notification to every active component, in creation order (see
    // Component). A component asked to be destroyed in this frame is
    // active until its end and is told; components a handler creates are
    // not: they are set up in the state the notification announces.
    void Notify(Notification what);
    // The application's notifications (ApplicationPaused or
    // ApplicationResumed, ApplicationQuit).
    void SendApplicationPause(bool paused) {
        Notify(paused ? Notification::ApplicationPaused : Notification::ApplicationResumed);
    }
    void SendApplicationQuit() { Notify(Notification::ApplicationQuit); }
    // First object with this name, depth first over all roots.
    Object* Find(std::string_view name) const;
    // The first component of a kind, depth first over all roots, whose
    // object is not about to be destroyed; nullptr when there is none.
    template <class T>
    T* FindLive() const {
        for (const auto& root : roots) {
            std::vector<T*> found;
            root->GetAllInChildren(found);
            for (T* t : found)
                if (!t->Owner().DestroyRequested()) return t;
        }
        return nullptr;
    }

    // Builds run between BeginBuild and EndBuild defer OnCreate/OnEnable of
    // the new components until the outermost EndBuild.
    void BeginBuild();
    void EndBuild();

    // Scene loading (see SceneManager for the class-wide registry).
    void RequestScene(const std::string& name, bool background);
    void LoadSceneNow(const std::string& name);
    const std::string& SceneName() const { return sceneName; }
    bool SceneLoadPending() const { return !pendingScene.empty(); }

    // The control that took the last pointer press, none after a press on
    // nothing.
    Object* Selected() const { return selected.Get(); }
    void SetSelected(Object* object) { selected = object; }
    // The press in progress ends without a click (a drag took it over): the
    // control gets its pointer-up now and no click later.
    void CancelPress();
    // The control the pointer went down on and is still held over, or none.
    Object* Pressed() const { return pressed.Get(); }
    // The control a pointer press at the screen point would go to: the
    // nearest pointer-taking ancestor of the topmost raycast graphic there,
    // none when there is no such control or it is not interactable.
    Object* ControlAt(Vec2 screenPoint) const;
    // A whole press of the control, as a pointer going down and up on it
    // gives: its pointer-down, pointer-up and click call-ins, now; it
    // becomes the selected control.
    void Press(Object& control);

private:
    friend class Object;
    friend class Component;

    void Register(Component& component);
    void RequestDestroy(Object* object, Component* component, double delay);
    void DestroyNow(Object& object);
    void DestroyComponentNow(Component& component);
    void RunStarts();
    void RunFixedSteps(double seconds);
    void RoutePointer();
    static Component* PointerTaker(Object* object);
    // The interactable control owning the hit object, or none.
    static Object* ControlOver(Object* hit);
    static void SendPointer(Object& object, int what);
    void EndOfFrame();
    void ApplySceneLoad();
    std::vector<std::unique_ptr<Object>>& SiblingsOf(Object& object);
    std::unique_ptr<Object> Detach(Object& object);

    struct PendingDestroy {
        Ref<Object> object;
        Ref<Component> component;
        double due;
    };

    std::vector<std::unique_ptr<Object>> roots;
    std::vector<Component*> components;
    std::vector<Ref<Component>> buildQueue;
    std::vector<PendingDestroy> pending;
    int buildDepth = 0;
    bool inFrame = false;
    long frameCount = 0;
    double fixedAccumulator = 0;
    std::string sceneName;
    std::string pendingScene;
    long pendingSceneFrame = 0;
    // Asked since the current step began: the next frame, and the stepped
    // time of the nearest timed wake (infinity: none).
    bool frameRequested = false;
    double wakeAt = std::numeric_limits<double>::infinity();
    Ref<Object> pressed;
    Ref<Object> selected;
    World* previous = nullptr;
};

} // namespace Engine
