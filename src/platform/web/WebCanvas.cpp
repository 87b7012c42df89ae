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
EM_JS(void, PutCanvasPixels, (const unsigned char* pixels, int width, int height), {
    var canvas = Module['canvas'];
    if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
    }
    if (!Module['zemraContext']) Module['zemraContext'] = canvas.getContext('2d', {alpha: false});
    var bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
    Module['zemraContext'].putImageData(new ImageData(bytes, width, height), 0, 0);
    if (!Module['zemraFrames']) Module['zemraFirstFrameAt'] = performance.now();
    Module['zemraFrames'] = (Module['zemraFrames'] || 0) + 1;
});
// clang-format on

// The frame in the canvas's byte order (R, G, B, A), kept between frames.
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

void WebCanvas::Present(const SDL_Surface* frame) {
    const std::size_t size = static_cast<std::size_t>(frame->w) * static_cast<std::size_t>(frame->h) * 4;
    std::vector<unsigned char>& pixels = CanvasBytes();
    pixels.resize(size);
    // ABGR8888 is R, G, B, A in memory on a little-endian machine.
    SDL_ConvertPixels(frame->w, frame->h, frame->format->format, frame->pixels, frame->pitch,
                      SDL_PIXELFORMAT_ABGR8888, pixels.data(), frame->w * 4);
    for (std::size_t i = 3; i < size; i += 4) pixels[i] = 255;
    PutCanvasPixels(pixels.data(), frame->w, frame->h);
}

} // namespace Engine
