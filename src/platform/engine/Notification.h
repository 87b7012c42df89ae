#pragma once

namespace Engine {

// What the world tells its active components through World::Notify, at the
// moment it happens rather than for them to find out by looking each frame.
enum class Notification {
    // The app went to the background / came back (also a desktop window
    // minimised or hidden / restored or shown); also delivered as
    // OnApplicationPause(true/false).
    ApplicationPaused,
    ApplicationResumed,
    // The app is about to end; also delivered as OnApplicationQuit.
    ApplicationQuit,
    // The interface language changed: texts shown are to be written anew.
    LanguageChanged,
};

} // namespace Engine
