#pragma once

#include <functional>
#include <string>

// Opening a URI (web page, mailto:) in the platform's handler.
// Class-wide; the default opens it with SDL_OpenURL. Headless runs and tests
// install their own opener so that nothing is launched.
class Uri {
public:
    using Opener = std::function<bool(const std::string&)>;
    // Opens uri; false (and an error log line) when the platform could not.
    static bool Open(const std::string& uri);
    // Replaces the opener; an empty one restores SDL_OpenURL.
    static void SetOpener(Opener opener);
};
