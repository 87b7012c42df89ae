#pragma once

namespace Engine {

// The rendering size of the display in pixels, class-wide. The application
// keeps it current (window resizes, the headless size); tests may set it.
class Screen {
public:
    static int Width() { return width; }
    static int Height() { return height; }
    static void SetSize(int w, int h);
    static void Reset();

    static constexpr int DefaultWidth = 720;
    static constexpr int DefaultHeight = 1280;

private:
    static int width;
    static int height;
};

} // namespace Engine
