/*
 * Draws a text from a cached texture, rendering again when something that shapes it changes. Draw
 * works out the font size, wrap width and line pitch in pixels, with FittedPixels lowering the
 * size for a best fit. Ensure then keeps or remakes the texture, through RenderLines when a pitch
 * is set and SDL_ttf's wrapped rendering otherwise, and Draw places it by the alignment. A texture
 * belongs to one renderer generation and is given up with it.
 */
#include "platform/engine/TextBlock.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/RenderTarget.h"

namespace Engine {

namespace {
// 0 is left, 1 centre and 2 right; Ensure uses the number as an index, so the order must match its
// table.
int HorizontalOf(Align a) {
    switch (a) {
    case Align::TopLeft:
    case Align::Left:
    case Align::BottomLeft:
        return 0;
    case Align::TopRight:
    case Align::Right:
    case Align::BottomRight:
        return 2;
    default:
        return 1;
    }
}
int VerticalOf(Align a) {
    switch (a) {
    case Align::TopLeft:
    case Align::Top:
    case Align::TopRight:
        return 0;
    case Align::BottomLeft:
    case Align::Bottom:
    case Align::BottomRight:
        return 2;
    default:
        return 1;
    }
}
} // namespace

TextBlock::~TextBlock() { Release(); }

// SDL destroys a renderer's textures with it, so the texture is destroyed here only while its
// generation is the live one; otherwise the pointer is just dropped.
void TextBlock::Release() {
    if (texture && generation == RenderTarget::LiveGeneration()) {
        SDL_DestroyTexture(texture);
    }
    texture = nullptr;
    width = height = 0;
}

// Opacity is not part of the key, so a fade reuses the texture. The key is stored before
// rendering, but a failed attempt leaves texture null, which the first test turns down, so the
// next call tries again.
bool TextBlock::Ensure(RenderTarget& renderer, int pixelSize, int wrapWidth, int pitchPixels, SDL_Color rgb) {
    if (texture && generation == renderer.Generation() && keyText == text && keyFont == font &&
        keyPixels == pixelSize && keyWrap == wrapWidth && keyPitch == pitchPixels && keyAlign == align &&
        keyColor == rgb) {
        return true;
    }
    if (generation != renderer.Generation()) {
        texture = nullptr;  // went with its renderer
    }
    Release();
    keyText = text;
    keyFont = font;
    keyPixels = pixelSize;
    keyWrap = wrapWidth;
    keyPitch = pitchPixels;
    keyAlign = align;
    keyColor = rgb;
    generation = renderer.Generation();
    TTF_Font* ttf = renderer.Fonts().Get(font, pixelSize);
    if (!ttf) {
        return false;
    }
    static const int wrappedAlign[3] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};
    TTF_SetFontWrappedAlign(ttf, wrappedAlign[HorizontalOf(align)]);
    SDL_Surface* surface =
        pitchPixels > 0 ? RenderLines(ttf, pitchPixels, rgb)
                        : TTF_RenderUTF8_Blended_Wrapped(ttf, text.c_str(), SDL_Color{rgb.r, rgb.g, rgb.b, 255},
                                                         static_cast<Uint32>(wrapWidth));
    ++renders;
    if (!surface) {
        return false;
    }
    texture = SDL_CreateTextureFromSurface(renderer.Target(), surface);
    serial = RenderTarget::NextTextureSerial();
    width = surface->w;
    height = surface->h;
    SDL_FreeSurface(surface);
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return texture != nullptr;
}

// Lines stand pitchPixels apart whatever the font's own spacing. Blank lines keep a null entry so
// that the ones after them keep their place. The caller frees the returned surface, which is null
// when it cannot be made.
SDL_Surface* TextBlock::RenderLines(TTF_Font* ttf, int pitchPixels, SDL_Color rgb) const {
    std::vector<std::string> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // A closing line break starts no line.
    if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
    std::vector<SDL_Surface*> rendered;
    int width = 1;
    for (const std::string& line : lines) {
        SDL_Surface* drawn = nullptr;
        if (!line.empty()) {
            if (SDL_Surface* blended = TTF_RenderUTF8_Blended(ttf, line.c_str(), SDL_Color{rgb.r, rgb.g, rgb.b, 255})) {
                drawn = SDL_ConvertSurfaceFormat(blended, SDL_PIXELFORMAT_ARGB8888, 0);
                SDL_FreeSurface(blended);
            }
        }
        if (drawn) width = std::max(width, drawn->w);
        rendered.push_back(drawn);
    }
    // Three lines at pitch 20 in a font 24 high need 2 * 20 + 24 = 64 rows.
    const int height = static_cast<int>(lines.size() - 1) * pitchPixels + TTF_FontHeight(ttf);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888);
    if (out) {
        // Alpha stays 0, yet the text's colour is filled in everywhere, so linear scaling blends
        // coverage alone and brings no dark edge.
        const Uint32 colour = (static_cast<Uint32>(rgb.r) << 16) | (static_cast<Uint32>(rgb.g) << 8) | rgb.b;
        for (int y = 0; y < out->h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
            std::fill(row, row + out->w, colour);
        }
        const int horizontal = HorizontalOf(align);
        for (std::size_t i = 0; i < rendered.size(); ++i) {
            const SDL_Surface* line = rendered[i];
            if (!line) continue;
            const int left = horizontal == 0 ? 0 : horizontal == 2 ? width - line->w : (width - line->w) / 2;
            const int top = static_cast<int>(i) * pitchPixels;
            // Where the pitch is less than the line height, lines overlap; taking the larger alpha
            // keeps the clear rows of a later line from wiping out the one above.
            for (int y = 0; y < line->h && top + y < out->h; ++y) {
                const auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(line->pixels) + y * line->pitch);
                auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + (top + y) * out->pitch) + left;
                for (int x = 0; x < line->w; ++x) {
                    // One colour everywhere: only the coverage (alpha) adds up.
                    to[x] = std::max(to[x] & 0xFF000000u, from[x] & 0xFF000000u) | colour;
                }
            }
        }
    }
    for (SDL_Surface* line : rendered) SDL_FreeSurface(line);
    return out;
}

// A text measuring 300 by 50 at 40 pixels in a box 150 by 50 scales by 0.5 to 20; a floor of 24
// would give 24. When the font or its measure cannot be had, the result stays at pixels, and that
// is remembered too.
int TextBlock::FittedPixels(RenderTarget& renderer, int pixels, int floorPixels, float boxWidth, float boxHeight) {
    // Measuring shapes the whole text: done again only when something that
    // decides the fit changes.
    if (fit.pixels == pixels && fit.floorPixels == floorPixels && fit.width == boxWidth && fit.height == boxHeight &&
        fit.text == text && fit.font == font) {
        return fit.result;
    }
    fit = {text, font, pixels, floorPixels, boxWidth, boxHeight, pixels};
    if (TTF_Font* ttf = renderer.Fonts().Get(font, pixels)) {
        int w = 0, h = 0;
        if (TTF_SizeUTF8(ttf, text.c_str(), &w, &h) == 0 && w > 0 && h > 0) {
            float scale = std::min(boxWidth / w, boxHeight / h);
            if (scale < 1) {
                fit.result = std::max(floorPixels, static_cast<int>(std::floor(pixels * scale)));
            }
        }
    }
    return fit.result;
}

void TextBlock::Draw(RenderTarget& renderer, const Rect& rect, float pixelsPerUnit, float stretch, Color color) {
    if (text.empty() || color.a <= 0 || stretch <= 0) {
        return;
    }
    int pixels = static_cast<int>(std::lround(size * pixelsPerUnit));
    if (pixels < 1) {
        return;
    }
    // The texture is drawn stretch times larger, so limits are divided by it: a rectangle 200 wide
    // at stretch 2 wraps at 100. Zero breaks lines at line feeds alone.
    int wrapWidth = wrap ? std::max(1, static_cast<int>(std::floor(rect.width / stretch))) : 0;
    // Dividing by narrowest allows for the squeeze below: with a share of 0.8, a text may measure
    // 250 for a width of 200 and is then drawn at 0.8.
    if (bestFit && !wrap) {
        pixels = FittedPixels(renderer, pixels, std::max(1, static_cast<int>(std::lround(minSize * pixelsPerUnit))),
                              rect.width / stretch / narrowest, rect.height / stretch);
    }
    const int pitchPixels = linePitch > 0 ? std::max(1, static_cast<int>(std::lround(linePitch * pixels))) : 0;
    // The colour is rendered into the texture: an unmodulated copy is the
    // software renderer's fast path. Opacity is applied when drawing.
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    if (!Ensure(renderer, pixels, wrapWidth, pitchPixels, {byte(color.r), byte(color.g), byte(color.b), 255})) {
        return;
    }
    // A best-fit text wider than its rectangle at the fitted size is drawn
    // narrower (never below the narrowest share).
    const float squeeze = bestFit && !wrap && width * stretch > rect.width
                              ? std::max(narrowest, rect.width / (width * stretch))
                              : 1.0f;
    float w = width * stretch * squeeze;
    float h = height * stretch;
    int horizontal = HorizontalOf(align);
    int vertical = VerticalOf(align);
    float x = horizontal == 0 ? rect.x : horizontal == 2 ? rect.XMax() - w : rect.x + (rect.width - w) / 2;
    // The y axis points up, so the top edge is YMax: in a rectangle from 100 to 200, a text 30
    // high at the top gets y 170.
    float y = vertical == 0 ? rect.YMax() - h : vertical == 2 ? rect.y : rect.y + (rect.height - h) / 2;
    // Unstretched text goes to whole pixels, as the linear filter would blur it at a fraction.
    if (stretch == 1) {
        x = std::round(x);
        y = std::round(y);
    }
    renderer.DrawTexture(texture, {x, y, w, h}, {1, 1, 1, color.a}, serial);
}

} // namespace Engine
