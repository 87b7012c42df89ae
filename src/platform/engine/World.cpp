// The world: current world and teardown, notifications, lookup,
// deferred builds and registration, destruction, the frame's phases (starts,
// fixed steps, pointer routing with ControlAt and Press, frame calls, end of
// frame), the next frame due (NextFrameDue) and scene loads.
#include "platform/engine/World.h"

#include <algorithm>
#include <limits>

#include "core/services/MainThread.h"
#include "core/services/Services.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/Component.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

namespace Engine {

namespace {
World* current = nullptr;
// Fixed steps owed beyond this many in one frame are dropped, so a long
// stall does not make the next frames run nothing but fixed steps.
constexpr int MaxFixedStepsPerFrame = 8;
} // namespace

// Worlds nest: each remembers the one it replaced, and the destructor puts that one back if this
// world is still current.
World::World() : previous(current) { current = this; }

World::~World() {
    // Runs before current is restored, so the OnDisable and OnDestroy calls still find this world
    // through Current().
    DestroyAll();
    if (current == this) {
        current = previous;
    }
}

World* World::Current() { return current; }

void World::DestroyAll() {
    // The usual call-ins, newest roots first.
    while (!roots.empty()) {
        DestroyNow(*roots.back());
    }
    pending.clear();
    components.clear();
}

void World::Notify(Notification what) {
    // Components created meanwhile wait for the next notification.
    std::size_t n = components.size();
    // Indexes rather than iterators, because a handler may create components and make the vector
    // reallocate. Null slots belong to components destroyed since the last end of frame.
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = components[i];
        if (c && c->live) {
            c->Deliver(what);
        }
    }
}

Object* World::Find(std::string_view name) const {
    struct Local {
        static Object* Search(Object& o, std::string_view n) {
            if (o.Name() == n) {
                return &o;
            }
            for (std::size_t i = 0; i < o.ChildCount(); ++i) {
                if (Object* hit = Search(o.Child(i), n)) {
                    return hit;
                }
            }
            return nullptr;
        }
    };
    for (auto& root : roots) {
        if (Object* hit = Local::Search(*root, name)) {
            return hit;
        }
    }
    return nullptr;
}

void World::BeginBuild() { ++buildDepth; }

// Only the outermost call runs the queue: at depth 2 the first EndBuild just lowers it to 1. A
// call without a matching BeginBuild does nothing.
void World::EndBuild() {
    if (buildDepth == 0 || --buildDepth > 0) {
        return;
    }
    // Components created by OnCreate of others join the same pass.
    for (std::size_t i = 0; i < buildQueue.size(); ++i) {
        Component* c = buildQueue[i].Get();
        // The created flag prevents a second OnCreate when a build opened inside an OnCreate walks
        // this same queue.
        if (c && !c->destroyed && !c->created) {
            c->created = true;
            c->OnCreate();
            c->RefreshActive();
        }
    }
    buildQueue.clear();
}

// The component is listed at once, even during a build; only OnCreate and RefreshActive wait for
// EndBuild.
void World::Register(Component& component) {
    components.push_back(&component);
    if (buildDepth > 0) {
        buildQueue.emplace_back(&component);
        return;
    }
    component.created = true;
    component.OnCreate();
    component.RefreshActive();
}

// Only records the request; EndOfFrame carries it out. The object is marked straight away even
// when the delay is long, so FindLive skips it from now on. A negative delay counts as 0, and at
// 3.0 s of stepped time a delay of 0.5 is due at 3.5.
void World::RequestDestroy(Object* object, Component* component, double delay) {
    if (object) {
        object->destroyRequested = true;
    }
    pending.push_back({object, component, Time::Seconds() + std::max(0.0, delay)});
}

std::vector<std::unique_ptr<Object>>& World::SiblingsOf(Object& object) {
    return object.parent ? object.parent->children : roots;
}

// Takes ownership out of the parent's list or the roots. The object must be in that list.
std::unique_ptr<Object> World::Detach(Object& object) {
    auto& list = SiblingsOf(object);
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &object; });
    std::unique_ptr<Object> owned = std::move(*it);
    list.erase(it);
    return owned;
}

// Tears down a whole subtree in passes, parents before children. Every component is disabled
// before the first OnDestroy runs, and the memory is freed last, so the call-ins can still reach
// the other objects of the tree.
void World::DestroyNow(Object& object) {
    std::vector<Object*> tree;
    tree.push_back(&object);
    for (std::size_t i = 0; i < tree.size(); ++i) {
        for (auto& child : tree[i]->children) {
            tree.push_back(child.get());
        }
    }
    for (Object* o : tree) {
        for (auto& c : o->components) {
            if (!c->destroyed) {
                c->destroyed = true;
                if (c->live) {
                    c->live = false;
                    c->OnDisable();
                }
            }
        }
    }
    for (Object* o : tree) {
        for (auto& c : o->components) {
            // A component still waiting in the build queue never had OnCreate, so it gets no
            // OnDestroy either.
            if (c->created) {
                c->created = false;
                c->OnDestroy();
            }
            c->Expire();
            // The slot is set to null instead of erased, because Notify, RunStarts or Step may be
            // walking this vector by index. EndOfFrame removes the nulls.
            auto it = std::find(components.begin(), components.end(), c.get());
            if (it != components.end()) {
                *it = nullptr;
            }
        }
        o->Expire();
    }
    std::unique_ptr<Object> owned = Detach(object);
    owned.reset();
}

// The same order as DestroyNow for one component, whose owner stays alive. The reference must not
// be used after the erase at the end.
void World::DestroyComponentNow(Component& component) {
    if (!component.destroyed) {
        component.destroyed = true;
        if (component.live) {
            component.live = false;
            component.OnDisable();
        }
    }
    if (component.created) {
        component.created = false;
        component.OnDestroy();
    }
    component.Expire();
    auto it = std::find(components.begin(), components.end(), &component);
    if (it != components.end()) {
        *it = nullptr;
    }
    auto& list = component.owner->components;
    auto own = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &component; });
    if (own != list.end()) {
        list.erase(own);
    }
}

void World::RunStarts() {
    // Index loop: components created by an OnStart start in the same pass.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i];
        if (c && c->live && !c->started) {
            // Set before the call so that OnStart cannot run twice.
            c->started = true;
            c->OnStart();
        }
    }
}

// Turns variable frame lengths into fixed steps and carries the remainder over: a 0.05 s frame
// runs two steps and keeps 0.01 s for the next.
void World::RunFixedSteps(double seconds) {
    fixedAccumulator += seconds;
    int steps = 0;
    // The tolerance lets a sum that rounding left just under 0.02 count as a full step.
    while (fixedAccumulator >= FixedStepSeconds - 1e-9) {
        fixedAccumulator -= FixedStepSeconds;
        // A 1 s frame owes 50 steps: eight run, and the ninth pass discards the rest.
        if (++steps > MaxFixedStepsPerFrame) {
            fixedAccumulator = 0;
            break;
        }
        std::size_t n = components.size();
        for (std::size_t i = 0; i < n; ++i) {
            Component* c = components[i];
            if (c && c->live && c->started) {
                c->OnFixedStep();
            }
        }
    }
}

// Searches the object itself first, then its ancestors, and returns the first live component that
// takes the pointer.
Component* World::PointerTaker(Object* object) {
    for (Object* o = object; o; o = o->Parent()) {
        for (auto& c : o->components) {
            if (c->live && c->TakesPointer()) {
                return c.get();
            }
        }
    }
    return nullptr;
}

// Sends pointer-down for 0, pointer-up for 1 and a click for any other value. The targets are
// gathered as Refs first, because a handler may destroy components or change the object's list.
void World::SendPointer(Object& object, int what) {
    std::vector<Ref<Component>> targets;
    for (auto& c : object.components) {
        if (c->live && c->TakesPointer()) {
            targets.emplace_back(c.get());
        }
    }
    for (auto& ref : targets) {
        if (Component* c = ref.Get()) {
            if (what == 0) {
                c->OnPointerDown();
            } else if (what == 1) {
                c->OnPointerUp();
            } else if (c->live) {
                c->OnClick();
            }
        }
    }
}

void World::CancelPress() {
    if (Object* p = pressed.Get()) {
        // Cleared before the pointer-up, so a handler that cancels again finds no press, and the
        // later release gives no click.
        pressed.Reset();
        SendPointer(*p, 1);
    }
}

Object* World::ControlAt(Vec2 screenPoint) const { return ControlOver(Canvas::FindAt(*this, screenPoint)); }

// If the nearest taker is not interactable the result is none; the search does not go on to a
// control further up.
Object* World::ControlOver(Object* hit) {
    Component* taker = PointerTaker(hit);
    if (!taker || !Canvas::Layout(taker->Owner()).interactable) {
        return nullptr;
    }
    return &taker->Owner();
}

// Does no hit test and no interactable check of its own; SendPointer still passes over components
// that do not take the pointer.
void World::Press(Object& control) {
    selected = &control;
    SendPointer(control, 0);
    SendPointer(control, 1);
    SendPointer(control, 2);
}

// Press and release are tested separately, so a tap that begins and ends within one frame still
// gives down, up and click.
void World::RoutePointer() {
    if (Input::PointerPressed()) {
        Object* hit = Canvas::FindAt(*this, Input::PointerPosition());
        // True for any graphic hit, even one that belongs to no control.
        Input::SetPointerOverControl(hit != nullptr);
        pressed = ControlOver(hit);
        selected = pressed;
        if (Object* p = pressed.Get()) {
            SendPointer(*p, 0);
        }
    }
    if (Input::PointerReleased()) {
        if (Object* p = pressed.Get()) {
            SendPointer(*p, 1);
            // The click needs the release to land on the same control; a pointer dragged elsewhere
            // gives only the pointer-up.
            Component* again = PointerTaker(Canvas::FindAt(*this, Input::PointerPosition()));
            if (again && &again->Owner() == p) {
                SendPointer(*p, 2);
            }
        }
        pressed.Reset();
    }
}

// Keeps the earliest request. Step resets it to infinity, so a component that still needs a wake
// must ask again.
void World::WakeIn(double seconds) { wakeAt = std::min(wakeAt, Time::Seconds() + std::max(0.0, seconds)); }

double World::NextFrameDue() const {
    if (frameRequested || SceneLoadPending() || MainThread::Pending() > 0) {
        return 0;
    }
    double due = wakeAt;
    for (const PendingDestroy& d : pending) {
        due = std::min(due, d.due);
    }
    // Overdue work gives 0, and infinity stays infinity when nothing is due.
    return std::max(0.0, due - Time::Seconds());
}

void World::Step(double seconds) {
    inFrame = true;
    Time::BeginFrame(seconds);
    // Requests made from here on are for the frames after this one.
    frameRequested = false;
    wakeAt = std::numeric_limits<double>::infinity();
    Input::NewFrame();
    // Work other threads handed over (advertising completions) runs first.
    MainThread::Drain();
    RunStarts();
    RunFixedSteps(seconds);
    RoutePointer();
    // A second pass, so components created by fixed steps or pointer handlers are started before
    // the frame calls below.
    RunStarts();
    std::size_t n = components.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = components[i];
        if (c && c->live && c->started) {
            c->OnFrame();
        }
    }
    EndOfFrame();
    ++frameCount;
    inFrame = false;
}

void World::EndOfFrame() {
    // Destructions due now; OnDestroy may ask for more, which join the loop.
    double now = Time::Seconds();
    for (bool again = true; again;) {
        again = false;
        std::vector<PendingDestroy> due;
        for (auto it = pending.begin(); it != pending.end();) {
            if (it->due <= now + 1e-9) {
                // Due entries are moved out first, because OnDestroy can add to pending and
                // invalidate its iterators.
                due.push_back(std::move(*it));
                it = pending.erase(it);
            } else {
                ++it;
            }
        }
        for (auto& d : due) {
            again = true;
            // An entry whose target is already gone, such as a second request for the same object,
            // resolves to nothing and is skipped.
            if (Object* o = d.object.Get()) {
                DestroyNow(*o);
            } else if (Component* c = d.component.Get()) {
                DestroyComponentNow(*c);
            }
        }
    }
    ApplySceneLoad();
    // The frame's index loops have finished, so slots can now move.
    components.erase(std::remove(components.begin(), components.end(), nullptr), components.end());
}

// Remembers the scene for EndOfFrame; a newer request replaces an older one, and an unknown name
// leaves the pending one alone. Asked during frame 10, a normal load happens at the end of frame
// 10 and a background load at the end of frame 11.
void World::RequestScene(const std::string& name, bool background) {
    if (!SceneManager::Has(name)) {
        Services::Logger().Error("Unknown scene: " + name);
        return;
    }
    pendingScene = name;
    pendingSceneFrame = background ? frameCount + 1 : frameCount;
}

void World::ApplySceneLoad() {
    if (pendingScene.empty() || frameCount < pendingSceneFrame) {
        return;
    }
    // Emptied before loading, so a scene requested while this one is being built stays pending for
    // a later frame.
    std::string name = std::move(pendingScene);
    pendingScene.clear();
    LoadSceneNow(name);
}

void World::LoadSceneNow(const std::string& name) {
    if (!SceneManager::Has(name)) {
        Services::Logger().Error("Unknown scene: " + name);
        return;
    }
    for (std::size_t i = roots.size(); i-- > 0;) {
        // The bound is checked again because call-ins during a destruction may change the number
        // of roots.
        if (i < roots.size() && !roots[i]->keep) {
            DestroyNow(*roots[i]);
        }
    }
    // Drops requests whose targets went with the old scene; delayed destructions of kept objects
    // remain.
    pending.erase(std::remove_if(pending.begin(), pending.end(),
                                 [](const PendingDestroy& d) { return !d.object && !d.component; }),
                  pending.end());
    sceneName = name;
    // With the build deferred, OnCreate runs only once SceneManager::Build has returned, so
    // components can find the others in the scene.
    BeginBuild();
    SceneManager::Build(name);
    EndBuild();
}

} // namespace Engine
