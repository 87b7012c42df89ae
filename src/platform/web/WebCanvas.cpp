#include "platform/web/WebCanvas.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include <cstddef>
#include <vector>

namespace Engine {

namespace {
// clang-format off
// Whether the canvas has shown a frame of this size (a canvas set to a new
// size has lost its picture).
EM_JS(int, CanvasHoldsFrame, (int width, int height), {
    var canvas = Module['canvas'];
    return Module['zemraContext'] && canvas.width === width && canvas.height === height ? 1 : 0;
});

// The area's pixels (R, G, B, A rows) at (x, y) of a canvas of the frame's
// size.
EM_JS(void, PutCanvasPixels, (const unsigned char* pixels, int frameWidth, int frameHeight, int x, int y,
                              int width, int height), {
    var canvas = Module['canvas'];
    if (canvas.width !== frameWidth || canvas.height !== frameHeight) {
        canvas.width = frameWidth;
        canvas.height = frameHeight;
    }
    if (!Module['zemraContext']) Module['zemraContext'] = canvas.getContext('2d', {alpha: false});
    var bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
    Module['zemraContext'].putImageData(new ImageData(bytes, width, height), x, y);
    if (!Module['zemraFrames']) Module['zemraFirstFrameAt'] = performance.now();
    Module['zemraFrames'] = (Module['zemraFrames'] || 0) + 1;
});
// clang-format on

// The changed area in the canvas's byte order (R, G, B, A), kept between
// frames.
std::vector<unsigned char>& CanvasBytes() {
    static std::vector<unsigned char> bytes;
    return bytes;
}
} // namespace

void WebCanvas::PixelSize(SDL_Window* window, int& width, int& height) {
    // The window's size is in the page's (CSS) pixels.
    SDL_GetWindowSize(window, &width, &height);
    const double ratio = emscripten_get_device_pixel_ratio();
    width = std::max(1, static_cast<int>(std::lround(width * ratio)));
    height = std::max(1, static_cast<int>(std::lround(height * ratio)));
}

void WebCanvas::Present(const SDL_Surface* frame, const SDL_Rect& changed) {
    const SDL_Rect whole{0, 0, frame->w, frame->h};
    SDL_Rect area = whole;
    if (CanvasHoldsFrame(frame->w, frame->h) && !SDL_IntersectRect(&changed, &whole, &area)) return;
    const std::size_t size = static_cast<std::size_t>(area.w) * static_cast<std::size_t>(area.h) * 4;
    std::vector<unsigned char>& pixels = CanvasBytes();
    pixels.resize(size);
    // ABGR8888 is R, G, B, A in memory on a little-endian machine.
    const auto* from = static_cast<const unsigned char*>(frame->pixels) + area.y * frame->pitch +
                       area.x * frame->format->BytesPerPixel;
    SDL_ConvertPixels(area.w, area.h, frame->format->format, from, frame->pitch, SDL_PIXELFORMAT_ABGR8888,
                      pixels.data(), area.w * 4);
    for (std::size_t i = 3; i < size; i += 4) pixels[i] = 255;
    PutCanvasPixels(pixels.data(), frame->w, frame->h, area.x, area.y, area.w, area.h);
}

} // namespace Engine
