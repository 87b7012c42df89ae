#include "platform/engine/PixelRows.h"

#include <algorithm>
#include <cwchar>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Engine::PixelRows {

void Fill(std::uint32_t* row, int count, std::uint32_t pixel) {
    if (count <= 0) {
        return;
    }
    // glibc's wmemset stores whole vector registers, where a plain loop over
    // 32-bit pixels is stored one pixel at a time.
    if constexpr (sizeof(wchar_t) == sizeof(std::uint32_t)) {
        std::wmemset(reinterpret_cast<wchar_t*>(row), static_cast<wchar_t>(pixel), static_cast<std::size_t>(count));
    } else {
        std::fill_n(row, count, pixel);
    }
}

void BlendRow(std::uint32_t* row, int count, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    int x = 0;
#if defined(__SSE2__)
    // Four pixels at once in 16-bit lanes. A channel's sum c*a + d*(255-a)
    // + 127 is at most 65152, and for every v up to 65535 - 256,
    // (v + 1 + (v >> 8)) >> 8 is v / 255 exactly, without overflowing 16 bits.
    const int keep = 255 - a;
    const auto lane = [a](std::uint8_t c) { return static_cast<short>(c * a + 127); };
    const __m128i keeps = _mm_set1_epi16(static_cast<short>(keep));
    const __m128i adds = _mm_setr_epi16(lane(b), lane(g), lane(r), 0, lane(b), lane(g), lane(r), 0);
    const __m128i ones = _mm_set1_epi16(1);
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const auto divide = [ones](__m128i v) {
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, ones), _mm_srli_epi16(v, 8)), 8);
    };
    for (; x + 4 <= count; x += 4) {
        auto* at = reinterpret_cast<__m128i*>(row + x);
        const __m128i d = _mm_loadu_si128(at);
        const __m128i low = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), keeps), adds);
        const __m128i high = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), keeps), adds);
        _mm_storeu_si128(at, _mm_or_si128(_mm_packus_epi16(divide(low), divide(high)), opaque));
    }
#endif
    for (; x < count; ++x) {
        row[x] = Blend(row[x], r, g, b, a);
    }
}

} // namespace Engine::PixelRows
