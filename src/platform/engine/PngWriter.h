#pragma once

#include <string>

struct SDL_Surface;

namespace Engine {

// Writes a surface as an 8-bit RGBA PNG through libpng, set for speed: rows
// unfiltered and zlib at level 2. A frame of flat interface colours packs
// about as well so (some 85 KB at 720x1280, against 60 KB with libpng's
// adaptive filters at level 6) in a third of the time.
class PngWriter {
public:
    // False with the reason in error when the file cannot be written.
    static bool Save(const SDL_Surface& surface, const std::string& path, std::string& error);
};

} // namespace Engine
