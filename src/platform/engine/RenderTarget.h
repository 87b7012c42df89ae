#pragma once

#include "platform/engine/FontCache.h"
#include "platform/engine/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

// What textures are made for and drawn on: an SDL renderer with its opened
// fonts. Every target has a generation of its own, and the one made last is
// live until it goes, so that a texture cached for a former target is known
// to have gone with it. The Renderer is the one kind; the text blocks build
// and draw their textures through it.
class RenderTarget {
public:
    virtual ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // serial: changes whenever the texture's pixels change (0: never).
    virtual void DrawTexture(SDL_Texture* texture, const Rect& rect, Color color, unsigned long long serial = 0) = 0;
    // A fresh serial for a texture whose pixels were just made.
    static unsigned long long NextTextureSerial();

    SDL_Renderer* Target() const { return target; }
    FontCache& Fonts() { return fonts; }
    // Changes whenever a renderer goes away, so cached textures of a former
    // renderer are known to be gone.
    unsigned Generation() const { return generation; }
    static unsigned LiveGeneration();

protected:
    // Does not own the SDL renderer.
    explicit RenderTarget(SDL_Renderer* target);

    SDL_Renderer* target;

private:
    unsigned generation;
    FontCache fonts;
};

} // namespace Engine
