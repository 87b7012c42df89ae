#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Surface;

namespace Engine {

// Writes a surface as an 8-bit RGBA PNG, byte for byte the file SDL_image's
// IMG_SavePNG writes through libpng with its defaults: the same row filters
// (libpng's choice of the one with the least sum of absolute values, the
// first of equals), one zlib stream at level 6 with the filtered strategy,
// IDAT chunks of 8192 bytes. The pictures the tests keep stay the same
// files; the filters are chosen in a few plain loops instead of libpng's
// row-by-row machinery, which took more time than the compression itself.
class PngWriter {
public:
    // False with the reason in error when the file cannot be written.
    static bool Save(const SDL_Surface& surface, const std::string& path, std::string& error);

    // The order of a pixel's four bytes in memory.
    enum class ByteOrder { Rgba, Bgra };

    // The PNG file of width x height pixels held as rows from the top, pitch
    // bytes apart, of 4-byte pixels in the order given.
    static std::vector<std::uint8_t> Encode(const std::uint8_t* pixels, int width, int height, std::size_t pitch,
                                            ByteOrder order);
};

} // namespace Engine
