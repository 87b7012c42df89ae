#pragma once

#include <algorithm>
#include <string>

#include "platform/engine/Math.h"

struct SDL_Texture;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

#include <SDL_pixels.h>

namespace Engine {

class RenderTarget;

enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The text, font and layout shared by Text (screen space) and WorldText, and
// the rendered texture. The texture is anti-aliased (blended) and is
// re-rendered only when the text, font, pixel size, wrapping, line pitch,
// alignment or colour change; opacity is applied when drawing. Sizes are in
// the owner's units (canvas units or world units).
class TextBlock {
public:
    TextBlock() = default;
    TextBlock(const TextBlock&) = delete;
    TextBlock& operator=(const TextBlock&) = delete;
    virtual ~TextBlock();

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    // A font file name without ".ttf", e.g. "DejaVuSans-Bold".
    const std::string& Font() const { return font; }
    void SetFont(std::string name) { font = std::move(name); }
    float FontSize() const { return size; }
    void SetFontSize(float value) { size = value; }
    Align Alignment() const { return align; }
    void SetAlignment(Align value) { align = value; }
    bool Wrap() const { return wrap; }
    void SetWrap(bool value) { wrap = value; }
    // Shrinks a one-line text (down to minSize) until it fits its rectangle.
    bool BestFit() const { return bestFit; }
    void SetBestFit(bool on, float minimum = 8) {
        bestFit = on;
        minSize = minimum;
    }
    // A best-fit text too wide for its rectangle is first drawn narrower,
    // down to this share of its width, and shrinks only beyond that.
    float Narrowest() const { return narrowest; }
    void SetNarrowest(float share) { narrowest = std::clamp(share, 0.1f, 1.0f); }
    // The lines of a text with line breaks stand this many font sizes
    // apart, top to top; 0 keeps the font's own line skip.
    float LinePitch() const { return linePitch; }
    void SetLinePitch(float fontSizes) { linePitch = std::max(0.0f, fontSizes); }

    // Draws into a screen rectangle (pixels, origin bottom left). pixelsPerUnit
    // turns size into font pixels; stretch scales the rendered texture (a
    // tweened scale) without re-rendering.
    void Draw(RenderTarget& renderer, const Rect& screenRect, float pixelsPerUnit, float stretch, Color color);
    // Size in pixels of the last rendering (0 before the first).
    int RenderedWidth() const { return width; }
    int RenderedHeight() const { return height; }
    // How many times the texture was (re)built; for tests of the cache.
    int RenderCount() const { return renders; }

private:
    std::string text;
    std::string font = "DejaVuSans";
    float size = 32;
    Align align = Align::Center;
    bool wrap = false;
    bool bestFit = false;
    float minSize = 8;
    float narrowest = 1;
    float linePitch = 0;

    void Release();
    // The font pixel size at which the text fits the box (best fit).
    int FittedPixels(RenderTarget& renderer, int pixels, int floorPixels, float boxWidth, float boxHeight);
    bool Ensure(RenderTarget& renderer, int pixelSize, int wrapWidth, int pitchPixels, SDL_Color rgb);
    // The lines of the text one under the other, pitchPixels apart, in one
    // colour (overlapping glyphs keep the stronger coverage).
    SDL_Surface* RenderLines(TTF_Font* ttf, int pitchPixels, SDL_Color rgb) const;

    SDL_Texture* texture = nullptr;
    unsigned long long serial = 0;
    unsigned generation = 0;
    int width = 0;
    int height = 0;
    int renders = 0;
    std::string keyText;
    std::string keyFont;
    int keyPixels = 0;
    int keyWrap = 0;
    int keyPitch = 0;
    Align keyAlign = Align::Center;
    SDL_Color keyColor{0, 0, 0, 0};
    // The last best-fit measurement and what it depended on.
    struct Fit {
        std::string text;
        std::string font;
        int pixels = 0;
        int floorPixels = 0;
        float width = 0;
        float height = 0;
        int result = 0;
    } fit;
};

inline bool operator==(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

} // namespace Engine
