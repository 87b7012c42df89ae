#pragma once

#include <string>

namespace Engine {

class World;

// What a ScriptRunner plays its lines on: the world it looks at and the
// screen it resizes, minimises, closes and takes screenshots of. The
// Application is the one host.
class ScriptHost {
public:
    virtual World& GetWorld() = 0;
    // Headless: a new screen size; windowed: resizes the window.
    virtual void Resize(int width, int height) = 0;
    // Closes the window as the user would.
    virtual void CloseWindow() = 0;
    // Minimises (true) or restores the window as the platform reports it.
    virtual void SetWindowMinimised(bool minimised) = 0;
    // PNG of the last drawn frame.
    virtual bool SaveScreenshot(const std::string& path, std::string& error) = 0;

protected:
    ~ScriptHost() = default;
};

} // namespace Engine
