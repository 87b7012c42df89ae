#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Application.h"

// The desktop window's place and size between launches, in the preference
// store under its own key as "x,y,width,height": the corner of the window's
// frame and its client area's size (Application::FramedArea), the place
// that brings it back to the same spot. The first window, and one
// that no longer fits any display, opens at the default: on a screen wider
// than tall in landscape, else in portrait, about 80% of the screen's
// height, centred. A size given on the command line ("--window") wins and
// is not remembered; a headless run neither reads nor writes the memory.
class WindowMemory {
public:
    using Area = Engine::Application::Area;
    static constexpr const char* Key = "Window";

    static std::string Format(const Area& area);
    // "x,y,width,height" (spaces around the numbers allowed); none for
    // anything else, sides below the minimum and sizes no screen has.
    static std::optional<Area> Parse(const std::string& text);
    // The first window on a display's usable area.
    static Area DefaultArea(const Area& display);
    // Whether the window lies within one of the displays (give or take the
    // slack of window frames) and is not below the minimum size.
    static bool Fits(const Area& window, const std::vector<Area>& displays);
    // Where the window opens: the stored area when it is readable and
    // fits, else the default on the first display; none without displays.
    static std::optional<Area> Choose(const std::optional<std::string>& stored, const std::vector<Area>& displays);

    // Places the application's window from the memory and keeps the
    // memory up to date as the window moves; nothing headless or with the
    // window size given on the command line.
    static void Install(Engine::Application& app);
    // Writes the area to the store unless it already holds it.
    static void Remember(const Area& area);
};
