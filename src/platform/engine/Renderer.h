#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <SDL_rect.h>

#include "platform/engine/Math.h"
#include "platform/engine/RenderTarget.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace Engine {

class World;
class Picture;
class WorldText;
class Camera;

// Draws a world onto an SDL renderer: the main camera's background, the
// world pictures and texts, then the canvases. Shapes come from cached
// textures (a corner mask per radius) and text from cached text textures, so
// a steady frame builds nothing new. Drawing primitives take screen pixels
// with the origin at the bottom left, y up, like the rest of the engine.
class Renderer : public RenderTarget {
public:
    // Does not own the SDL renderer; the output size is Screen's. With the
    // ARGB8888 surface a software renderer draws into, rectangles are filled
    // in it directly.
    explicit Renderer(SDL_Renderer* target, SDL_Surface* direct = nullptr);
    ~Renderer() override;

    // A frame whose drawing would be the same as the last one drawn is not
    // drawn again: the surface (or the window, once presented) already
    // holds it. True when the frame was drawn, false when it was left.
    // Where the target keeps its pixels from frame to frame (the off-screen
    // surface, a software renderer's window surface), only the part of the
    // screen that the changed drawing calls reach is drawn again, to the
    // pixels a whole drawing would give.
    bool Draw(const World& world);
    // The next Draw draws in full (after something else wrote the target,
    // or a window lost its pixels).
    void Invalidate() { lastValid = false; }
    // Frames actually drawn, and frames that were the same as the one
    // drawn before and so left as they were.
    long FramesDrawn() const { return framesDrawn; }
    long FramesUnchanged() const { return framesUnchanged; }
    // Of the frames drawn, those drawn only where they changed.
    long FramesDrawnInPart() const { return framesDrawnInPart; }
    // Where the last frame drawn may differ from the one before, in SDL
    // pixels (origin top left): its damage, or the whole screen for a frame
    // drawn in full.
    const SDL_Rect& DrawnArea() const { return drawnArea; }
    // Headless, what a later opaque shape paints over is not drawn first
    // (the pixels are the same either way); off draws everything, for
    // comparisons.
    bool SkipsHidden() const { return skipsHidden; }
    void SetSkipsHidden(bool on) { skipsHidden = on; }

    void Clear(Color color);
    // On whole pixels (crisp edges; thin lines keep one thickness).
    void FillRect(const Rect& rect, Color color);
    // Corners anti-aliased from a cached disc mask.
    void FillRoundedRect(const Rect& rect, float radius, Color color);
    // An outline of the thickness along the inside of rect, its outer
    // corners of the radius (at least the thickness), anti-aliased from a
    // cached ring mask.
    void StrokeRoundedRect(const Rect& rect, float radius, float thickness, Color color);
    void DrawTexture(SDL_Texture* texture, const Rect& rect, Color color, unsigned long long serial = 0) override;
    // A picture file as a texture (cached; nullptr when unreadable).
    SDL_Texture* Sprite(const std::string& path, int* width = nullptr, int* height = nullptr);

    // How many shape textures (corner masks) were built so far; steady
    // frames build none.
    int ShapeTexturesBuilt() const { return shapeTexturesBuilt; }

private:
    struct WorldItem {
        int order;
        float z;
        int sequence;
        Picture* picture;
        WorldText* text;
    };
    // One drawing call of a frame, recorded so that the frame can be
    // compared with the last one before any pixel is touched.
    struct Command {
        enum class Kind : unsigned char { Clear, Fill, Rounded, Outline, Texture, Clip, NoClip } kind;
        Rect rect;
        float radius = 0;
        Color color;
        SDL_Texture* texture = nullptr;
        unsigned long long serial = 0;
        float thickness = 0;
        bool operator==(const Command&) const = default;
    };
    // An opaque rectangle of the frame being replayed: whatever commands
    // before its own draw inside it ends up painted over.
    struct Cover {
        SDL_Rect rect;
        std::size_t command;
    };
    struct SpriteEntry {
        SDL_Texture* texture;
        int width;
        int height;
    };
    // Coverage (0..255) of a disc of the radius, 2r x 2r, row by row, less
    // the disc of the inner radius (0: none, a ring otherwise); its
    // quadrants are the four corners. Built once per pair of radii.
    const std::vector<unsigned char>& CornerCoverage(int radius, int inner);
    // The coverage as a white texture for the SDL renderer.
    SDL_Texture* CornerMask(int radius, int inner);
    // The four r x r corners of the pixel box, from the mask of radius r
    // and the inner radius, in the colour.
    void DrawCorners(const SDL_Rect& box, int r, int inner, unsigned char cr, unsigned char cg, unsigned char cb,
                     unsigned char ca);
    // Straight into the off-screen surface: the colour at opacity a times
    // the coverage of a 2r-wide mask, from (srcX, srcY) of the mask.
    void BlendCorner(const SDL_Rect& dst, const std::vector<unsigned char>& mask, int side, int srcX, int srcY,
                     unsigned char r, unsigned char g, unsigned char b, unsigned char a);
    // The part of rect inside the surface and the clip; false when empty.
    bool DirectArea(const SDL_Rect& rect, SDL_Rect& area) const;
    void SetFill(unsigned char r, unsigned char g, unsigned char b, unsigned char a);
    void FillPixels(const SDL_Rect& rect, unsigned char r, unsigned char g, unsigned char b, unsigned char a);
    // An area inside the surface and the clip, less what later covers hide.
    void FillVisible(const SDL_Rect& area, Uint32 pixel, unsigned char a);
    // pixel (opaque ARGB) at opacity a over the area.
    void FillArea(const SDL_Rect& area, Uint32 pixel, unsigned char a);
    // The opaque cores of the recorded frame's shapes.
    void FindCovers();
    // True when a cover drawn later holds all that the command can touch.
    bool Hidden(const Command& c) const;
    // The pixels a drawing command can touch, before any clip (the whole
    // screen for a clear).
    static SDL_Rect Reach(const Command& c);
    // For each recorded command, the pixels it can touch inside its clip
    // and the screen (empty for clips).
    void FindReaches();
    // The part of the screen where the recorded frame differs from the
    // last one drawn, grown over the whole of every texture it cuts (a
    // scaled copy cut by a clip samples its pixels differently); false
    // when the frame has to be drawn whole.
    bool FindDamage(SDL_Rect& area) const;
    // Sets the SDL clip (nullptr: none) unless it is set so already.
    void ApplyClip(const SDL_Rect* px);
    void CollectWorld(const World& world);
    static Rect ScreenRectOf(const Picture& picture, const Camera& camera);
    // Index of the first world item that can show; worldItems.size() when
    // the background shows too.
    std::size_t FirstVisibleWorldItem(const Camera& camera) const;
    void DrawWorld(const Camera& camera, std::size_t first);
    void DrawCanvases(const World& world);
    void SetClip(const Rect* rect);
    void DrawScene(const World& world);
    // Draws the recorded frame, only inside the damage when damaged.
    void Replay();
    void DrawShape(const Rect& rect, float radius, const std::string& sprite, bool keepAspect, Color color);

    SDL_Surface* direct;
    std::map<std::pair<int, int>, SDL_Texture*> cornerMasks;
    std::map<std::pair<int, int>, std::vector<unsigned char>> cornerCoverage;
    std::map<std::string, SpriteEntry> sprites;
    std::vector<WorldItem> worldItems;
    int shapeTexturesBuilt = 0;
    bool recording = false;
    bool lastValid = false;
    // The target's pixels stay from one frame to the next.
    bool keepsPixels;
    std::vector<Command> commands;
    std::vector<Command> lastCommands;
    std::vector<SDL_Rect> reaches;
    std::vector<SDL_Rect> lastReaches;
    // The screen size the last frame was drawn for.
    int lastWidth = 0;
    int lastHeight = 0;
    long framesDrawn = 0;
    long framesUnchanged = 0;
    long framesDrawnInPart = 0;
    bool skipsHidden = true;
    std::vector<Cover> covers;
    // The first cover drawn after the command being replayed.
    std::size_t nextCover = 0;
    std::vector<SDL_Rect> pieces;
    bool clipping = false;
    SDL_Rect clipRect{0, 0, 0, 0};
    // While replaying: drawing only inside damage.
    bool damaged = false;
    SDL_Rect damage{0, 0, 0, 0};
    SDL_Rect drawnArea{0, 0, 0, 0};
};

} // namespace Engine
