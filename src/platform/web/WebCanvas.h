#pragma once

struct SDL_Rect;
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
    // Copies the changed area of the frame (SDL pixels, origin top left) to
    // the canvas, which keeps the rest from the frames before; a canvas of
    // another size, or one that has lost its picture, takes the frame whole.
    static void Present(const SDL_Surface* frame, const SDL_Rect& changed);
};

} // namespace Engine
