#include "platform/engine/PngWriter.h"

#include <SDL.h>
#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

namespace Engine {

namespace {

constexpr int CompressionLevel = 2;

// libpng reports a failure by a long jump after this has kept its text.
void KeepError(png_structp png, png_const_charp message) {
    auto* error = static_cast<std::string*>(png_get_error_ptr(png));
    if (error && error->empty()) *error = message;
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

// The rows of an R, G, B, A (bgr: B, G, R, A) picture into an open file;
// false with the reason in error.
bool WriteRows(std::FILE* file, const SDL_Surface& picture, bool bgr, std::string& error) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, KeepError, IgnoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        error = "out of memory";
        return false;
    }
    std::vector<png_bytep> rows(static_cast<std::size_t>(picture.h));
    for (int y = 0; y < picture.h; ++y) {
        rows[static_cast<std::size_t>(y)] = static_cast<png_bytep>(picture.pixels) + y * picture.pitch;
    }
    bool written = false;
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, static_cast<png_uint_32>(picture.w), static_cast<png_uint_32>(picture.h), 8,
                     PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        png_set_compression_level(png, CompressionLevel);
        png_write_info(png, info);
        if (bgr) png_set_bgr(png);
        png_write_image(png, rows.data());
        png_write_end(png, nullptr);
        written = true;
    }
    png_destroy_write_struct(&png, &info);
    return written;
}

} // namespace

bool PngWriter::Save(const SDL_Surface& surface, const std::string& path, std::string& error) {
    error.clear();
    // The frames (ARGB8888: B, G, R, A bytes in memory) are written as they
    // are; other layouts are first turned to R, G, B, A bytes.
    SDL_Surface* converted = nullptr;
    const bool frame = surface.format->format == SDL_PIXELFORMAT_ARGB8888;
    if (!frame) {
        converted = SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&surface), SDL_PIXELFORMAT_ABGR8888, 0);
        if (!converted) {
            error = SDL_GetError();
            return false;
        }
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    bool written = false;
    if (!file) {
        error = std::strerror(errno);
    } else {
        written = WriteRows(file, converted ? *converted : surface, frame, error);
        if (std::fclose(file) != 0 && written) {
            error = std::strerror(errno);
            written = false;
        }
    }
    if (converted) SDL_FreeSurface(converted);
    return written;
}

} // namespace Engine
