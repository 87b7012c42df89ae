#pragma once

#include <cstdint>

namespace Engine::PixelRows {

// Rows of 32-bit ARGB pixels (alpha in the top byte), as the headless
// renderer's off-screen surface holds them.

// c over d at opacity a (0..255), each channel rounded to the nearest value;
// the result is opaque. The one blend of every direct fill, so all paths
// agree to the bit.
inline std::uint32_t Blend(std::uint32_t d, std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    const std::uint32_t keep = 255u - a;
    std::uint32_t dr = (d >> 16) & 0xFF, dg = (d >> 8) & 0xFF, db = d & 0xFF;
    dr = (r * a + dr * keep + 127) / 255;
    dg = (g * a + dg * keep + 127) / 255;
    db = (b * a + db * keep + 127) / 255;
    return 0xFF000000u | (dr << 16) | (dg << 8) | db;
}

// count pixels of one value.
void Fill(std::uint32_t* row, int count, std::uint32_t pixel);

// Blend of the colour at opacity a over each of count pixels, the very
// values Blend gives, several pixels at a time where the processor can.
void BlendRow(std::uint32_t* row, int count, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);

} // namespace Engine::PixelRows
