/*
 * Keeps a component's live flag in step with its enabled, created and destroyed flags and its
 * object's visibility, and passes its requests for destruction and frames to the owner's world.
 */
#include "platform/engine/Component.h"

#include "platform/engine/World.h"

namespace Engine {

void Component::SetEnabled(bool value) {
    if (enabled == value) {
        return;
    }
    enabled = value;
    RefreshActive();
}

void Component::Destroy() { owner->world.RequestDestroy(nullptr, this, 0); }

void Component::RequestFrames() { owner->world.RequestFrame(); }

void Component::WakeIn(double seconds) { owner->world.WakeIn(seconds); }

void Component::RefreshActive() {
    bool want = created && !destroyed && enabled && owner->ShownInTree();
    if (want == live) {
        return;
    }
    // Stored before the call-in runs, so a SetEnabled(false) made inside OnEnable sees live as
    // true and leads to OnDisable at once.
    live = want;
    if (live) {
        // Its start and first frame are still to come.
        owner->world.RequestFrame();
        OnEnable();
    } else {
        OnDisable();
    }
}

void Component::Deliver(Notification what) {
    switch (what) {
    case Notification::ApplicationPaused:
    case Notification::ApplicationResumed:
        OnApplicationPause(what == Notification::ApplicationPaused);
        break;
    case Notification::ApplicationQuit:
        OnApplicationQuit();
        break;
    // Has no call-in of its own; OnNotification below still gets it.
    case Notification::LanguageChanged:
        break;
    }
    OnNotification(what);
}

} // namespace Engine
