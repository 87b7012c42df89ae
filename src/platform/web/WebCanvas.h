#pragma once

struct SDL_Surface;
struct SDL_Window;

namespace Engine {

// The page's canvas, which shows the frames the software rasterizer draws
// into an off-screen surface (as a headless run does), pixel for pixel at
// the device's pixel ratio.
class WebCanvas {
public:
    // The window's size in device pixels.
    static void PixelSize(SDL_Window* window, int& width, int& height);
    // Copies the frame to the canvas, which takes its size.
    static void Present(const SDL_Surface* frame);
};

} // namespace Engine
