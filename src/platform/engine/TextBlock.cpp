#include "platform/engine/TextBlock.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/engine/RenderTarget.h"

namespace Engine {

namespace {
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

void TextBlock::Release() {
    if (texture && generation == RenderTarget::LiveGeneration()) {
        SDL_DestroyTexture(texture);
    }
    texture = nullptr;
    width = height = 0;
}

bool TextBlock::Ensure(RenderTarget& renderer, int pixelSize, int wrapWidth, SDL_Color rgb) {
    if (texture && generation == renderer.Generation() && keyText == text && keyFont == font &&
        keyPixels == pixelSize && keyWrap == wrapWidth && keyAlign == align && keyColor == rgb) {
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
        TTF_RenderUTF8_Blended_Wrapped(ttf, text.c_str(), SDL_Color{rgb.r, rgb.g, rgb.b, 255}, static_cast<Uint32>(wrapWidth));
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
    int wrapWidth = wrap ? std::max(1, static_cast<int>(std::floor(rect.width / stretch))) : 0;
    if (bestFit && !wrap) {
        pixels = FittedPixels(renderer, pixels, std::max(1, static_cast<int>(std::lround(minSize * pixelsPerUnit))),
                              rect.width / stretch, rect.height / stretch);
    }
    // The colour is rendered into the texture: an unmodulated copy is the
    // software renderer's fast path. Opacity is applied when drawing.
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    if (!Ensure(renderer, pixels, wrapWidth, {byte(color.r), byte(color.g), byte(color.b), 255})) {
        return;
    }
    float w = width * stretch;
    float h = height * stretch;
    int horizontal = HorizontalOf(align);
    int vertical = VerticalOf(align);
    float x = horizontal == 0 ? rect.x : horizontal == 2 ? rect.XMax() - w : rect.x + (rect.width - w) / 2;
    float y = vertical == 0 ? rect.YMax() - h : vertical == 2 ? rect.y : rect.y + (rect.height - h) / 2;
    if (stretch == 1) {
        x = std::round(x);
        y = std::round(y);
    }
    renderer.DrawTexture(texture, {x, y, w, h}, {1, 1, 1, color.a}, serial);
}

} // namespace Engine
