// PngWriter's files read back as the pictures written: pictures of every
// shape and content, surfaces of other layouts and with padded rows; and a
// file that cannot be written.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include "platform/TempFolder.h"
#include "platform/engine/PngWriter.h"

namespace {

using Engine::PngWriter;

// The colour of pixel (x, y) as 0xAARRGGBB.
using Pattern = std::function<std::uint32_t(int x, int y)>;

// Mixes the coordinates into a repeatable hash: unsigned products wrap modulo 2^32, so a given (x,
// y) has the same colour in every picture, whatever its width. The top byte varies too, so alpha
// is noisy as well; Noise(0, 0) is 0, fully transparent black.
std::uint32_t Noise(int x, int y) {
    std::uint32_t v = static_cast<std::uint32_t>(x) * 2654435761u ^ static_cast<std::uint32_t>(y) * 2246822519u;
    v ^= v >> 13;
    v *= 3266489917u;
    return v ^ (v >> 16);
}

// Fills a new surface from the pattern; the caller frees it. The format must be one of 32 bits,
// since each pixel is stored as a whole Uint32.
SDL_Surface* Paint(int width, int height, Uint32 format, const Pattern& pattern) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t argb = pattern(x, y);
            // SDL_MapRGBA puts the channels in the order of the surface's format, so a pattern
            // means the same colour in each layout: 0x80ff0000 is stored unchanged as ARGB8888 but
            // as 0xff000080 as RGBA8888.
            const Uint32 pixel = SDL_MapRGBA(surface->format, (argb >> 16) & 0xff, (argb >> 8) & 0xff, argb & 0xff,
                                             argb >> 24);
            *reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4) = pixel;
        }
    }
    return surface;
}

struct Case {
    const char* name;
    int width;
    int height;
    Uint32 format;
    Pattern pattern;
};

// Every pixel of surface read back from the file at path, alpha included.
void ExpectReadsBackAs(const std::string& path, SDL_Surface* surface) {
    SDL_Surface* read = IMG_Load(path.c_str());
    ASSERT_NE(read, nullptr) << IMG_GetError();
    // The loader picks the layout of what it reads, so both pictures are converted to one common
    // layout before their bytes are compared.
    SDL_Surface* expected = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_Surface* actual = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ABGR8888, 0);
    // A size mismatch returns here, before the loop below uses the expected size to index the rows
    // of both pictures.
    ASSERT_EQ(actual->w, expected->w);
    ASSERT_EQ(actual->h, expected->h);
    int different = 0;
    for (int y = 0; y < expected->h; ++y) {
        // Each row adds 0 or 1, so this counts rows, not pixels. Only w * 4 bytes are compared, as
        // the two pitches may differ and padding has no defined content.
        different += std::memcmp(static_cast<Uint8*>(expected->pixels) + y * expected->pitch,
                                 static_cast<Uint8*>(actual->pixels) + y * actual->pitch,
                                 static_cast<std::size_t>(expected->w) * 4) != 0;
    }
    EXPECT_EQ(different, 0) << "rows that differ";
    SDL_FreeSurface(actual);
    SDL_FreeSurface(expected);
    SDL_FreeSurface(read);
}

TEST(PngWriterTest, FilesReadBackAsThePicturesWritten) {
    // The sizes matter as much as the patterns: 64 x 63 pixels of four bytes make 16128 bytes,
    // just under 16384, while 512 x 512 pixels of noise make 1 MiB that hardly compresses.
    const Case cases[] = {
        {"flat colour", 720, 1280, SDL_PIXELFORMAT_ARGB8888, [](int, int) { return 0xff203040u; }},
        {"noise (no filter wins everywhere)", 97, 61, SDL_PIXELFORMAT_ARGB8888, Noise},
        {"noisy alpha", 40, 40, SDL_PIXELFORMAT_ARGB8888, [](int x, int y) { return Noise(x, y) | 0x00ffffffu; }},
        {"horizontal ramp (sub)", 300, 50, SDL_PIXELFORMAT_ARGB8888,
         [](int x, int) { return 0xff000000u | static_cast<std::uint32_t>(x * 3 % 256) * 0x010101u; }},
        {"vertical ramp (up)", 50, 300, SDL_PIXELFORMAT_ARGB8888,
         [](int, int y) { return 0xff000000u | static_cast<std::uint32_t>(y * 5 % 256) * 0x010101u; }},
        {"diagonal (average, Paeth)", 256, 256, SDL_PIXELFORMAT_ARGB8888,
         [](int x, int y) {
             // Each channel follows its own rule, so they change at different rates: pixel (200,
             // 100) gets red 300 % 256 = 44, green 20000 % 256 = 32 and blue 200 ^ 100 = 172.
             return 0xff000000u | static_cast<std::uint32_t>((x + y) % 256) << 16 |
                    static_cast<std::uint32_t>((x * y) % 256) << 8 | static_cast<std::uint32_t>((x ^ y) % 256);
         }},
        {"stripes and noise", 640, 480, SDL_PIXELFORMAT_ARGB8888,
         [](int x, int y) { return (y / 8) % 2 ? 0xfff0f0f0u : (x / 16) % 2 ? Noise(x, y) : 0xff102030u; }},
        {"one pixel", 1, 1, SDL_PIXELFORMAT_ARGB8888, [](int, int) { return 0x80ff0000u; }},
        {"one row", 37, 1, SDL_PIXELFORMAT_ARGB8888, Noise},
        {"one column", 1, 37, SDL_PIXELFORMAT_ARGB8888, Noise},
        {"small: a smaller window", 16, 16, SDL_PIXELFORMAT_ARGB8888, Noise},
        {"small, flat: the header rewritten", 9, 5, SDL_PIXELFORMAT_ARGB8888, [](int, int) { return 0xffffffffu; }},
        {"about 16 KiB of data", 64, 63, SDL_PIXELFORMAT_ARGB8888, Noise},
        {"RGBA layout", 50, 30, SDL_PIXELFORMAT_RGBA8888, Noise},
        {"BGRA layout", 50, 30, SDL_PIXELFORMAT_BGRA8888, Noise},
        {"many IDAT chunks", 512, 512, SDL_PIXELFORMAT_ARGB8888, Noise},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_Surface* surface = Paint(c.width, c.height, c.format, c.pattern);
        ASSERT_NE(surface, nullptr);
        std::string error;
        // Every case saves under the same name, so from the second on an existing file has to be
        // replaced.
        ASSERT_TRUE(PngWriter::Save(*surface, folder.File("shot.png"), error)) << error;
        ExpectReadsBackAs(folder.File("shot.png"), surface);
        SDL_FreeSurface(surface);
    }
}

TEST(PngWriterTest, RowsWithPaddingAreWrittenWithout) {
    SDL_Surface* whole = Paint(30, 20, SDL_PIXELFORMAT_ARGB8888, Noise);
    // A view of the left 30 pixels of a 32-pixel-wide picture.
    SDL_Surface* wide = Paint(32, 20, SDL_PIXELFORMAT_ARGB8888, Noise);
    // The view borrows the pixels of wide and keeps its pitch: 120 bytes of picture in each row,
    // then 8 bytes of noise from columns 30 and 31 that must not reach the file.
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(wide->pixels, 30, 20, 32, wide->pitch,
                                                           SDL_PIXELFORMAT_ARGB8888);
    TempFolder folder;
    std::string error;
    ASSERT_TRUE(PngWriter::Save(*whole, folder.File("whole.png"), error)) << error;
    ASSERT_TRUE(PngWriter::Save(*view, folder.File("view.png"), error)) << error;
    // Equal pixels must give equal files byte for byte, whatever the pitch.
    EXPECT_TRUE(folder.Read("whole.png") == folder.Read("view.png"));
    ExpectReadsBackAs(folder.File("view.png"), whole);
    // The view goes first, because its pixels belong to wide.
    SDL_FreeSurface(view);
    SDL_FreeSurface(wide);
    SDL_FreeSurface(whole);
}

TEST(PngWriterTest, AFileThatCannotBeWrittenIsAnError) {
    SDL_Surface* surface = Paint(4, 4, SDL_PIXELFORMAT_ARGB8888, Noise);
    std::string error;
    EXPECT_FALSE(PngWriter::Save(*surface, "/nonexistent-folder/x.png", error));
    // The message is the bare system text, compared through strerror because its wording depends
    // on the C library.
    EXPECT_EQ(error, std::strerror(ENOENT));
    SDL_FreeSurface(surface);
}

} // namespace
