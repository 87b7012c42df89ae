// The renderer: pixel snapping, fills straight into the off-screen surface
// (Clear, FillRect, FillVisible: the parts later opaque shapes leave
// showing), rounded corners and outlines (CornerCoverage, FillRoundedRect,
// StrokeRoundedRect, DrawCorners), textures and sprites, the world and the canvases (CollectWorld, DrawWorld,
// DrawCanvases), and a recorded frame (Draw, FindCovers, Hidden, Reach,
// FindReaches, FindDamage, Replay).
#include "platform/engine/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "core/services/Services.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/Focus.h"
#include "platform/engine/Image.h"
#include "platform/engine/Picture.h"
#include "platform/engine/PixelRows.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Text.h"
#include "platform/engine/World.h"
#include "platform/engine/WorldText.h"

namespace Engine {

namespace {
// Clamping comes before the scaling, as a value above 1 would otherwise wrap round in the byte;
// 0.5 gives 127.5, which rounds to 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Gives the top edge in SDL's rows: on a screen 720 high, y 10 with height 20 becomes 720 - 30 =
// 690.
float ToSdlY(float y, float height) { return static_cast<float>(Screen::Height()) - (y + height); }

// Whole pixels for a rectangle (y up) in SDL's rows (y down): the size is
// rounded first (at least one pixel), then placed about the centre, so equal
// rectangles (lines, cells) come out equally thick wherever they lie.
SDL_Rect Snap(const Rect& rect) {
    int w = std::max(1, static_cast<int>(std::lround(rect.width)));
    int h = std::max(1, static_cast<int>(std::lround(rect.height)));
    float cx = rect.x + rect.width / 2;
    float cy = ToSdlY(rect.y, rect.height) + rect.height / 2;
    // Floor of the value plus a half rounds halves the same way on both sides of zero, so shapes
    // partly off the screen snap like the rest. With x 10.3 and width 2.6, w is 3, the centre
    // 11.6, and the left edge floor(10.6) = 10.
    return {static_cast<int>(std::floor(cx - w / 2.0f + 0.5f)), static_cast<int>(std::floor(cy - h / 2.0f + 0.5f)), w,
            h};
}
// A bar's rectangle (y up) on whole pixels: the thickness as Snap gives it,
// each end where the outer edge of a crossing bar as thick as this one
// snaps (that bar's centre lies half the thickness inside the end). The
// result is whole numbers, which Snap keeps as they are.
Rect SnapBar(const Rect& rect) {
    const bool across = rect.width >= rect.height;
    const float thickness = across ? rect.height : rect.width;
    const float start = across ? rect.x : rect.y;
    const float end = start + (across ? rect.width : rect.height);
    const float centre = (across ? rect.y : rect.x) + thickness / 2;
    const float w = static_cast<float>(std::max(1L, std::lround(thickness)));
    const float low = std::floor(centre - w / 2 + 0.5f);
    // A bar from 10.2 to 60.2 with thickness 3.4 has w = 3: first is floor(10.9) = 10 and last is
    // floor(57.5) + 3 = 60, the outer edges that Snap gives to crossing bars at either end.
    const float first = std::floor(start + thickness / 2 - w / 2 + 0.5f);
    const float last = std::floor(end - thickness / 2 - w / 2 + 0.5f) + w;
    // Written as a negation so that a NaN also ends here and the rectangle is passed on unsnapped.
    if (!(last > first)) {
        return rect;
    }
    return across ? Rect{first, low, last - first, w} : Rect{low, first, w, last - first};
}
// Opaque cores smaller than this hide too little to be worth checking, and
// fills smaller than this are drawn whole.
constexpr int MinCoverArea = 128 * 128;
// Pieces a fill is cut into around what covers it, at most.
constexpr std::size_t MaxFillPieces = 64;

// The corner radius a rounded rectangle is drawn with on whole pixels.
int PixelRadius(const SDL_Rect& px, float radius) {
    // Half the shorter side is the limit, so that two corners always fit beside each other: a 9 x
    // 20 box with radius 6 gets 4. A negative radius stays negative, and callers have to deal with
    // it.
    return std::min({static_cast<int>(std::lround(radius)), px.w / 2, px.h / 2});
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// a's part inside b; all zero when they do not meet, so that every empty
// result compares equal.
SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect in;
    return SDL_IntersectRect(&a, &b, &in) ? in : SDL_Rect{0, 0, 0, 0};
}
} // namespace

// The direct surface is kept only in ARGB8888, because the row code reads and writes whole
// 0xAARRGGBB words. With another format the member is null and all drawing goes through SDL.
Renderer::Renderer(SDL_Renderer* target, SDL_Surface* direct)
    : RenderTarget(target), direct(direct && direct->format->format == SDL_PIXELFORMAT_ARGB8888 ? direct : nullptr) {
    SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_BLEND);
    // A graphics card's back buffers hold nothing certain after a present;
    // a software renderer draws into a surface that stays.
    SDL_RendererInfo info;
    // The parameter hides the member of the same name; this-> picks the member, which is null if
    // the format was refused.
    keepsPixels = this->direct || (SDL_GetRendererInfo(target, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE));
}

// SDL frees a renderer's textures together with it, so the SDL renderer, which this class does not
// own, has to outlive this object.
Renderer::~Renderer() {
    for (auto& [radius, texture] : cornerMasks) {
        SDL_DestroyTexture(texture);
    }
    for (auto& [path, entry] : sprites) {
        if (entry.texture) {
            SDL_DestroyTexture(entry.texture);
        }
    }
}

// Mode and colour stay set in SDL after the call, so every fill sets both, and code that needs
// another mode must set it itself.
void Renderer::SetFill(unsigned char r, unsigned char g, unsigned char b, unsigned char a) {
    // Opaque fills skip blending, the software renderer's fast path.
    SDL_SetRenderDrawBlendMode(target, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(target, r, g, b, a);
}

void Renderer::Clear(Color color) {
    if (recording) {
        commands.push_back({Command::Kind::Clear, {}, 0, color, nullptr, 0});
        return;
    }
    // The whole surface (or all the damage), clip or not, as
    // SDL_RenderClear does.
    if (direct) {
        // The colour's own alpha is ignored and the result is opaque: (1, 0.5, 0) becomes
        // 0xFFFF8000.
        const Uint32 pixel = 0xFF000000u | (Uint32{Byte(color.r)} << 16) | (Uint32{Byte(color.g)} << 8) | Byte(color.b);
        // This goes past DirectArea, so no clip applies. The damage is a union of reaches that
        // FindReaches has already cut to the screen.
        FillVisible(damaged ? damage : SDL_Rect{0, 0, direct->w, direct->h}, pixel, 255);
        return;
    }
    SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(target, Byte(color.r), Byte(color.g), Byte(color.b), 255);
    if (damaged) {
        const bool wasClipping = clipping;
        // A copy, since ApplyClip overwrites clipRect. The clip has to be put back afterwards, or
        // the drawing that follows would run under the damage instead of the caller's clip.
        const SDL_Rect kept = clipRect;
        ApplyClip(&damage);
        SDL_RenderFillRect(target, &damage);
        ApplyClip(wasClipping ? &kept : nullptr);
    } else {
        SDL_RenderClear(target);
    }
    SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_BLEND);
}

void Renderer::FillRect(const Rect& rect, Color color) {
    // The negated comparisons drop NaN sizes along with zero and negative ones. Snap would
    // otherwise make even an empty rectangle one pixel wide and high.
    if (color.a <= 0 || !(rect.width > 0) || !(rect.height > 0)) {
        return;
    }
    if (recording) {
        commands.push_back({Command::Kind::Fill, rect, 0, color, nullptr, 0});
        return;
    }
    FillPixels(Snap(rect), Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
}

bool Renderer::DirectArea(const SDL_Rect& rect, SDL_Rect& area) const {
    SDL_Rect bounds{0, 0, direct->w, direct->h};
    // The second intersection is needed because a clip rectangle may stick out of the surface; the
    // callers write to memory at whatever area comes back.
    return SDL_IntersectRect(&rect, clipping ? &clipRect : &bounds, &area) && SDL_IntersectRect(&area, &bounds, &area);
}

void Renderer::FillPixels(const SDL_Rect& rect, unsigned char r, unsigned char g, unsigned char b, unsigned char a) {
    if (!direct) {
        SetFill(r, g, b, a);
        SDL_RenderFillRect(target, &rect);
        return;
    }
    // Straight into the off-screen surface: SDL's own fill is many times
    // slower for rows that are not whole multiples of 16 pixels.
    SDL_Rect area;
    if (!DirectArea(rect, area)) {
        return;
    }
    FillVisible(area, 0xFF000000u | (Uint32{r} << 16) | (Uint32{g} << 8) | Uint32{b}, a);
}

void Renderer::FillVisible(const SDL_Rect& area, Uint32 pixel, unsigned char a) {
    // SDL may still hold queued draws for this surface. They have to land before pixels are
    // written directly, or they would later paint over something that belongs on top of them.
    SDL_RenderFlush(target);
    // Covers exist only during Replay, so a fill made outside it is drawn whole.
    if (nextCover >= covers.size() || area.w * area.h < MinCoverArea) {
        FillArea(area, pixel, a);
        return;
    }
    // What later opaque shapes paint over anyway is left out: the area is
    // cut into the pieces outside them.
    pieces.assign(1, area);
    // The limit is tested between covers, so one cover can take the count past it. Covers left
    // over are then ignored, which costs some needless painting but changes no final pixel.
    for (std::size_t k = nextCover; k < covers.size() && pieces.size() < MaxFillPieces; ++k) {
        const SDL_Rect& cover = covers[k].rect;
        for (std::size_t i = 0; i < pieces.size();) {
            SDL_Rect in;
            if (!SDL_IntersectRect(&pieces[i], &cover, &in)) {
                ++i;
                continue;
            }
            const SDL_Rect p = pieces[i];
            // The last piece moves into the freed slot and i stays put, so the moved piece is
            // tested next. The remnants pushed below lie outside this cover and pass through
            // untouched.
            pieces[i] = pieces.back();
            pieces.pop_back();
            // The remnants never overlap, since a translucent fill would otherwise blend twice. A
            // 100 x 100 piece at the origin with a 40 x 50 hole at (20, 30) leaves 100 x 30 above,
            // 100 x 20 below, 20 x 50 left and 40 x 50 right.
            if (in.y > p.y) {
                pieces.push_back({p.x, p.y, p.w, in.y - p.y});
            }
            if (in.y + in.h < p.y + p.h) {
                pieces.push_back({p.x, in.y + in.h, p.w, p.y + p.h - in.y - in.h});
            }
            if (in.x > p.x) {
                pieces.push_back({p.x, in.y, in.x - p.x, in.h});
            }
            if (in.x + in.w < p.x + p.w) {
                pieces.push_back({in.x + in.w, in.y, p.x + p.w - in.x - in.w, in.h});
            }
        }
    }
    for (const SDL_Rect& piece : pieces) {
        FillArea(piece, pixel, a);
    }
}

void Renderer::FillArea(const SDL_Rect& area, Uint32 pixel, unsigned char a) {
    const auto r = static_cast<Uint8>(pixel >> 16), g = static_cast<Uint8>(pixel >> 8), b = static_cast<Uint8>(pixel);
    for (int y = area.y; y < area.y + area.h; ++y) {
        // The pitch counts bytes and may exceed four times the width, so the row is found in bytes
        // and only then stepped along in pixels.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(direct->pixels) + y * direct->pitch) + area.x;
        if (a == 255) {
            PixelRows::Fill(row, area.w, pixel);
        } else {
            PixelRows::BlendRow(row, area.w, r, g, b, a);
        }
    }
}

// Draws one quadrant of a CornerCoverage table, whose rows are side bytes long, at dst. srcX and
// srcY are where the quadrant starts in the table; no scaling takes place, so dst must be as large
// as the quadrant.
void Renderer::BlendCorner(const SDL_Rect& dst, const std::vector<unsigned char>& mask, int side, int srcX, int srcY,
                           unsigned char r, unsigned char g, unsigned char b, unsigned char a) {
    SDL_Rect area;
    if (!DirectArea(dst, area)) {
        return;
    }
    SDL_RenderFlush(target);
    for (int y = area.y; y < area.y + area.h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(direct->pixels) + y * direct->pitch);
        // Offset so that the screen's own x indexes the table even when the clip has trimmed the
        // area. With side 16, source (8, 8) and dst at (100, 50), pixel (101, 52) reads row 10,
        // column 9.
        const unsigned char* cover = mask.data() + (srcY + y - dst.y) * side + (srcX - dst.x);
        for (int x = area.x; x < area.x + area.w; ++x) {
            // Coverage times opacity, rounded to the nearest: 128 and 128 give (16384 + 127) / 255
            // = 64. Only full coverage at full opacity reaches 255 and skips the blend.
            Uint32 alpha = (Uint32{cover[x]} * a + 127) / 255;
            if (alpha == 255) {
                row[x] = 0xFF000000u | (Uint32{r} << 16) | (Uint32{g} << 8) | Uint32{b};
            } else if (alpha > 0) {
                row[x] = PixelRows::Blend(row[x], r, g, b, alpha);
            }
        }
    }
}

// Returns one byte per pixel for a whole disc, or for a ring when inner is above 0, row by row in
// a square of 2 * radius. No colour is stored, so one table for each pair of radii serves every
// colour.
const std::vector<unsigned char>& Renderer::CornerCoverage(int radius, int inner) {
    auto it = cornerCoverage.find({radius, inner});
    if (it != cornerCoverage.end()) {
        return it->second;
    }
    // Counts the tables computed, not the lookups: a cached pair has already returned.
    ++shapeTexturesBuilt;
    // 4 x 4 samples per pixel.
    int side = 2 * radius;
    std::vector<unsigned char> cover(static_cast<std::size_t>(side) * side);
    float r = static_cast<float>(radius);
    float ri = static_cast<float>(inner);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            int inside = 0;
            for (int sy = 0; sy < 4; ++sy) {
                for (int sx = 0; sx < 4; ++sx) {
                    // Samples sit at the centres of a 4 x 4 grid in the pixel, at 0.125, 0.375,
                    // 0.625 and 0.875, measured from the centre of the disc.
                    float dx = r - (x + (sx + 0.5f) / 4);
                    float dy = r - (y + (sy + 0.5f) / 4);
                    const float d = dx * dx + dy * dy;
                    inside += d <= r * r && (inner == 0 || d > ri * ri) ? 1 : 0;
                }
            }
            // Maps 0..16 hits to 0..255 with rounding: 8 hits give 2048 / 16 = 128, and 16 give
            // 4088 / 16 = 255.
            cover[static_cast<std::size_t>(y) * side + x] = static_cast<unsigned char>((inside * 255 + 8) / 16);
        }
    }
    return cornerCoverage.emplace(std::pair{radius, inner}, std::move(cover)).first->second;
}

// The SDL counterpart of BlendCorner's table: the same coverage as a texture, used when there is
// no direct surface. Returns null if SDL could not make it.
SDL_Texture* Renderer::CornerMask(int radius, int inner) {
    auto it = cornerMasks.find({radius, inner});
    if (it != cornerMasks.end()) {
        return it->second;
    }
    const std::vector<unsigned char>& cover = CornerCoverage(radius, inner);
    int side = 2 * radius;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* texture = nullptr;
    if (surface) {
        auto* pixels = static_cast<Uint32*>(surface->pixels);
        int pitch = surface->pitch / 4;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                // White with the coverage as alpha, so that the colour and alpha modulation set in
                // DrawCorners can tint the one mask for any shape.
                pixels[y * pitch + x] = (Uint32{cover[static_cast<std::size_t>(y) * side + x]} << 24) | 0x00FFFFFFu;
            }
        }
        texture = SDL_CreateTextureFromSurface(target, surface);
        SDL_FreeSurface(surface);
    }
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    // A null result is stored as well, so a failed mask is not attempted again for every corner of
    // every frame.
    cornerMasks[{radius, inner}] = texture;
    return texture;
}

void Renderer::FillRoundedRect(const Rect& rect, float radius, Color color) {
    if (color.a <= 0) {
        return;
    }
    if (!(rect.width > 0) || !(rect.height > 0)) {
        return;
    }
    if (recording) {
        commands.push_back({Command::Kind::Rounded, rect, radius, color, nullptr, 0});
        return;
    }
    SDL_Rect px = Snap(rect);
    int x0 = px.x, y0 = px.y, w = px.w, h = px.h;
    int x1 = x0 + w;
    int r = PixelRadius(px, radius);
    // A radius that rounds to nothing becomes a plain fill. The recording check has already
    // returned by now, so this cannot add a second command.
    if (r < 1) {
        FillRect(rect, color);
        return;
    }
    Uint8 cr = Byte(color.r), cg = Byte(color.g), cb = Byte(color.b), ca = Byte(color.a);
    // The middle band takes the full height and the side bands only what lies between the corners,
    // so no pixel is blended twice. A 100 x 60 box with radius 10 gives 80 x 60, two of 10 x 40
    // and four 10 x 10 corners.
    SDL_Rect bands[3] = {{x0 + r, y0, w - 2 * r, h}, {x0, y0 + r, r, h - 2 * r}, {x1 - r, y0 + r, r, h - 2 * r}};
    for (auto& band : bands) {
        if (band.w > 0 && band.h > 0) {
            FillPixels(band, cr, cg, cb, ca);
        }
    }
    DrawCorners(px, r, 0, cr, cg, cb, ca);
}

// The outline lies inside the snapped box: four straight sides, then corner rings of outer radius
// r and inner radius r - t. A 40 x 20 box with radius 6 and thickness 2 gets sides of 28 x 2 and 2
// x 8, and rings from 4 to 6.
void Renderer::StrokeRoundedRect(const Rect& rect, float radius, float thickness, Color color) {
    if (color.a <= 0 || !(rect.width > 0) || !(rect.height > 0) || !(thickness > 0)) {
        return;
    }
    if (recording) {
        commands.push_back({Command::Kind::Outline, rect, radius, color, nullptr, 0, thickness});
        return;
    }
    const SDL_Rect px = Snap(rect);
    // The inner max keeps the upper bound at 1 for a box one pixel across, because std::clamp
    // needs its bounds in order.
    const int t = std::clamp(static_cast<int>(std::lround(thickness)), 1, std::max(1, std::min(px.w, px.h) / 2));
    // The radius is never less than the thickness, so the ring's inner radius cannot go negative;
    // where the two are equal, the corner is a full quarter disc.
    const int r = std::max(PixelRadius(px, radius), t);
    const int x0 = px.x, y0 = px.y, x1 = px.x + px.w, y1 = px.y + px.h;
    const Uint8 cr = Byte(color.r), cg = Byte(color.g), cb = Byte(color.b), ca = Byte(color.a);
    const SDL_Rect sides[4] = {{x0 + r, y0, px.w - 2 * r, t},
                               {x0 + r, y1 - t, px.w - 2 * r, t},
                               {x0, y0 + r, t, px.h - 2 * r},
                               {x1 - t, y0 + r, t, px.h - 2 * r}};
    for (const SDL_Rect& side : sides) {
        if (side.w > 0 && side.h > 0) {
            FillPixels(side, cr, cg, cb, ca);
        }
    }
    DrawCorners(px, r, r - t, cr, cg, cb, ca);
}

// Expects r of at least 1. Both ways of drawing take their coverage from CornerCoverage, so
// corners have the same shape on the surface and in a window.
void Renderer::DrawCorners(const SDL_Rect& box, int r, int inner, unsigned char cr, unsigned char cg,
                           unsigned char cb, unsigned char ca) {
    const int xs[2] = {box.x, box.x + box.w - r};
    const int ys[2] = {box.y, box.y + box.h - r};
    if (direct) {
        // Blended here from the cached coverage: many small corners (round
        // line ends) cost far less than as separate texture copies.
        const std::vector<unsigned char>& cover = CornerCoverage(r, inner);
        for (int qy = 0; qy < 2; ++qy) {
            for (int qx = 0; qx < 2; ++qx) {
                // qx and qy choose the corner of the box and the matching quadrant of the table
                // together.
                BlendCorner({xs[qx], ys[qy], r, r}, cover, 2 * r, qx * r, qy * r, cr, cg, cb, ca);
            }
        }
        return;
    }
    SDL_Texture* mask = CornerMask(r, inner);
    if (!mask) {
        return;
    }
    // The modulation stays on the cached texture, so it has to be set again before each use.
    SDL_SetTextureColorMod(mask, cr, cg, cb);
    SDL_SetTextureAlphaMod(mask, ca);
    // Quadrants of the mask: plain copies, no flipping or scaling.
    for (int qy = 0; qy < 2; ++qy) {
        for (int qx = 0; qx < 2; ++qx) {
            SDL_Rect src{qx * r, qy * r, r, r};
            SDL_Rect dst{xs[qx], ys[qy], r, r};
            SDL_RenderCopy(target, mask, &src, &dst);
        }
    }
}

// The command keeps the bare pointer, so the texture must stay alive until Replay has drawn it.
// The serial is only recorded with it; the drawing itself makes no use of it.
void Renderer::DrawTexture(SDL_Texture* texture, const Rect& rect, Color color, unsigned long long serial) {
    if (!texture || color.a <= 0) {
        return;
    }
    if (recording) {
        commands.push_back({Command::Kind::Texture, rect, 0, color, texture, serial});
        return;
    }
    SDL_SetTextureColorMod(texture, Byte(color.r), Byte(color.g), Byte(color.b));
    SDL_SetTextureAlphaMod(texture, Byte(color.a));
    // Unlike fills, textures keep their fractional position, which is why Reach allows them a
    // margin.
    SDL_FRect dst{rect.x, ToSdlY(rect.y, rect.height), rect.width, rect.height};
    SDL_RenderCopyF(target, texture, nullptr, &dst);
}

// Loads a picture on its first use and keeps it by path until the renderer goes. Width and height
// may be null when the caller does not want them.
SDL_Texture* Renderer::Sprite(const std::string& path, int* width, int* height) {
    auto it = sprites.find(path);
    if (it == sprites.end()) {
        SpriteEntry entry{nullptr, 0, 0};
        if (SDL_Surface* surface = IMG_Load(path.c_str())) {
            entry.texture = SDL_CreateTextureFromSurface(target, surface);
            entry.width = surface->w;
            entry.height = surface->h;
            SDL_FreeSurface(surface);
            if (entry.texture) {
                SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
            }
        } else {
            Services::Logger().Error("Cannot load picture " + path + ": " + IMG_GetError());
        }
        // Failures are stored too: the error is logged once, and later calls return null without
        // reading the file again.
        it = sprites.emplace(path, entry).first;
    }
    if (width) {
        *width = it->second.width;
    }
    if (height) {
        *height = it->second.height;
    }
    return it->second.texture;
}

// With a sprite the radius is not used; without one, keepAspect is not.
void Renderer::DrawShape(const Rect& rect, float radius, const std::string& sprite, bool keepAspect, Color color) {
    if (sprite.empty()) {
        if (radius > 0) {
            FillRoundedRect(rect, radius, color);
        } else {
            FillRect(rect, color);
        }
        return;
    }
    int w = 0, h = 0;
    SDL_Texture* texture = Sprite(sprite, &w, &h);
    if (!texture || w <= 0 || h <= 0) {
        return;
    }
    Rect dst = rect;
    if (keepAspect) {
        // The smaller ratio makes the whole picture fit, and the rest is shared between both
        // sides: a 50 x 50 sprite in 200 x 100 gets s = 2 and is drawn 100 x 100, moved 50 to the
        // right.
        float s = std::min(rect.width / w, rect.height / h);
        dst = {rect.x + (rect.width - w * s) / 2, rect.y + (rect.height - h * s) / 2, w * s, h * s};
    }
    DrawTexture(texture, dst, color);
}

// Fills worldItems in drawing order. FirstVisibleWorldItem and DrawWorld both work on that list,
// so this has to run before them in each frame.
void Renderer::CollectWorld(const World& world) {
    worldItems.clear();
    int sequence = 0;
    struct Local {
        static void Walk(Object& o, std::vector<WorldItem>& items, int& sequence) {
            // Returning here leaves out the whole subtree. Canvases and what lies below them are
            // drawn by DrawCanvases instead.
            if (!o.Shown() || o.Get<Canvas>()) {
                return;
            }
            for (std::size_t i = 0; i < o.ComponentCount(); ++i) {
                Component& c = o.ComponentAt(i);
                if (!c.IsActive()) {
                    continue;
                }
                if (auto* p = dynamic_cast<Picture*>(&c)) {
                    items.push_back({p->SortOrder(), o.WorldPosition().z, sequence++, p, nullptr});
                } else if (auto* t = dynamic_cast<WorldText*>(&c)) {
                    items.push_back({t->SortOrder(), o.WorldPosition().z, sequence++, nullptr, t});
                }
            }
            for (std::size_t i = 0; i < o.ChildCount(); ++i) {
                Walk(o.Child(i), items, sequence);
            }
        }
    };
    for (std::size_t i = 0; i < world.RootCount(); ++i) {
        Local::Walk(world.Root(i), worldItems, sequence);
    }
    // Lower sort orders come first, then greater z, then the order of the walk, which puts a
    // parent before its children. The sequence also settles ties, as std::sort does not keep equal
    // items in place and overlapping ones could swap between frames.
    std::sort(worldItems.begin(), worldItems.end(), [](const WorldItem& a, const WorldItem& b) {
        if (a.order != b.order) {
            return a.order < b.order;
        }
        if (a.z != b.z) {
            return a.z > b.z;
        }
        return a.sequence < b.sequence;
    });
}

Rect Renderer::ScreenRectOf(const Picture& picture, const Camera& camera) {
    Bounds b = picture.GetBounds();
    Vec3 min = camera.WorldToScreenPoint(b.Min());
    float ppu = camera.PixelsPerUnit();
    // The extents are half sizes: 1.5 units at 100 pixels per unit make 300 pixels.
    return {min.x, min.y, b.extents.x * 2 * ppu, b.extents.y * 2 * ppu};
}

std::size_t Renderer::FirstVisibleWorldItem(const Camera& camera) const {
    // The last plain opaque picture that covers the whole screen hides the
    // background and everything drawn before it.
    for (std::size_t i = worldItems.size(); i-- > 0;) {
        const Picture* p = worldItems[i].picture;
        // A sprite may have transparent parts and a translucent picture lets the background
        // through, so neither counts. A radius below half a pixel rounds to 0 and leaves square
        // corners.
        if (!p || !p->Sprite().empty() || p->CornerRadius() * camera.PixelsPerUnit() >= 0.5f ||
            Byte(p->GetColor().a) != 255) {
            continue;
        }
        SDL_Rect px = Snap(ScreenRectOf(*p, camera));
        if (px.x <= 0 && px.y <= 0 && px.x + px.w >= Screen::Width() && px.y + px.h >= Screen::Height()) {
            return i;
        }
    }
    // The list's size stands for no such picture; DrawScene then clears and draws from the start.
    return worldItems.size();
}

void Renderer::DrawWorld(const Camera& camera, std::size_t first) {
    float ppu = camera.PixelsPerUnit();
    for (std::size_t i = first; i < worldItems.size(); ++i) {
        const WorldItem& item = worldItems[i];
        if (item.picture) {
            Rect rect = ScreenRectOf(*item.picture, camera);
            if (item.picture->Bar()) {
                rect = SnapBar(rect);
            }
            DrawShape(rect, item.picture->CornerRadius() * ppu, item.picture->Sprite(), false,
                      item.picture->GetColor());
        } else {
            const Object& o = item.text->Owner();
            Vec3 scale = o.WorldScale();
            // A negative scale mirrors the object, but the box still needs a positive size.
            Vec2 box{item.text->BoxSize().x * std::fabs(scale.x), item.text->BoxSize().y * std::fabs(scale.y)};
            Vec3 centre = camera.WorldToScreenPoint(o.WorldPosition());
            Rect rect{centre.x - box.x * ppu / 2, centre.y - box.y * ppu / 2, box.x * ppu, box.y * ppu};
            item.text->Draw(*this, rect, ppu * std::fabs(scale.y), 1, item.text->GetColor());
        }
    }
}

void Renderer::DrawCanvases(const World& world) {
    Canvas::Visit(world, [this](Object& o, const UiFrame& frame) {
        // An object that is fully faded or clipped to nothing adds no commands at all, not even
        // its clip.
        if (frame.alpha <= 0 || (frame.clipped && (frame.clip.width <= 0 || frame.clip.height <= 0))) {
            return;
        }
        // Set for every object visited, so one object's clip never carries over to the next.
        SetClip(frame.clipped ? &frame.clip : nullptr);
        for (std::size_t i = 0; i < o.ComponentCount(); ++i) {
            Component& c = o.ComponentAt(i);
            if (!c.IsActive()) {
                continue;
            }
            if (auto* image = dynamic_cast<Image*>(&c)) {
                Color color = image->GetColor() * image->Tint();
                color.a *= frame.alpha;
                DrawShape(frame.ScreenRect(), image->CornerRadius() * std::fabs(frame.scale.y), image->Sprite(),
                          image->PreserveAspect(), color);
            } else if (auto* text = dynamic_cast<Text*>(&c)) {
                Color color = text->GetColor() * text->Tint();
                color.a *= frame.alpha;
                // The object's vertical scale relative to the canvas unit: scale 3 with unit 2
                // stretches the text by 1.5. A unit of zero falls back to 1 rather than dividing
                // by it.
                float stretch = frame.unit > 0 ? std::fabs(frame.scale.y) / frame.unit : 1;
                text->Draw(*this, frame.ScreenRect(), frame.unit, stretch, color);
            }
        }
    });
}

void Renderer::SetClip(const Rect* rect) {
    if (recording) {
        if (rect) {
            commands.push_back({Command::Kind::Clip, *rect, 0, {}, nullptr, 0});
        } else {
            commands.push_back({Command::Kind::NoClip, {}, 0, {}, nullptr, 0});
        }
        return;
    }
    // Only a full redraw may lift the clip altogether; while damaged, a null rectangle means the
    // damage.
    if (!damaged) {
        const SDL_Rect px = rect ? Snap(*rect) : SDL_Rect{};
        ApplyClip(rect ? &px : nullptr);
        return;
    }
    // Inside the damage only. A clip that leaves nothing of it draws
    // nothing: Replay skips what it holds.
    const SDL_Rect px = rect ? Intersection(Snap(*rect), damage) : damage;
    ApplyClip(&px);
}

// clipping and clipRect mirror what SDL has been told, and DirectArea clips the direct drawing by
// them. Every change of clip must therefore go through here, or the two ways of drawing would
// disagree.
void Renderer::ApplyClip(const SDL_Rect* px) {
    if (!px) {
        if (clipping) {
            clipping = false;
            SDL_RenderSetClipRect(target, nullptr);
        }
        return;
    }
    if (clipping && SameRect(*px, clipRect)) {
        return;
    }
    clipping = true;
    clipRect = *px;
    SDL_RenderSetClipRect(target, &clipRect);
}

// Runs the scene twice over the same drawing methods: first they only record commands, then, if
// something changed, Replay calls them again with recording off and they draw. Returns false when
// the frame equals the last one, and then no pixel is touched.
bool Renderer::Draw(const World& world) {
    commands.clear();
    recording = true;
    DrawScene(world);
    recording = false;
    if (lastValid && commands == lastCommands) {
        ++framesUnchanged;
        return false;
    }
    FindReaches();
    const bool sameScreen = Screen::Width() == lastWidth && Screen::Height() == lastHeight;
    // FindDamage compares against lastReaches, so FindReaches must have run for this frame, and
    // the last frame must still be on a surface of the same size. When it returns false,
    // everything is redrawn.
    damaged = keepsPixels && lastValid && sameScreen && FindDamage(damage);
    if (damaged) {
        ++framesDrawnInPart;
    }
    Replay();
    // Has to be worked out before damaged is cleared on the next line.
    drawnArea = damaged ? damage : SDL_Rect{0, 0, Screen::Width(), Screen::Height()};
    damaged = false;
    // Swapping makes this frame the one to compare with next time and reuses the old buffers; Draw
    // and FindReaches reset them before use.
    std::swap(commands, lastCommands);
    std::swap(reaches, lastReaches);
    lastWidth = Screen::Width();
    lastHeight = Screen::Height();
    lastValid = true;
    ++framesDrawn;
    return true;
}

// The pixels a command may touch, before any clip. Damage and hiding both rest on it, so it must
// never be smaller than what is really drawn.
SDL_Rect Renderer::Reach(const Command& c) {
    switch (c.kind) {
    case Command::Kind::Clear:
        return {0, 0, Screen::Width(), Screen::Height()};
    case Command::Kind::Texture: {
        // A pixel more on every side, wherever the software renderer rounds
        // the texture's edges to.
        const float top = ToSdlY(c.rect.y, c.rect.height);
        // With x 10.4 and width 20.2, x0 is 9 and the right edge is 31 + 1 = 32, so the width is
        // 23.
        const int x0 = static_cast<int>(std::floor(c.rect.x)) - 1, y0 = static_cast<int>(std::floor(top)) - 1;
        return {x0, y0, static_cast<int>(std::ceil(c.rect.x + c.rect.width)) + 1 - x0,
                static_cast<int>(std::ceil(top + c.rect.height)) + 1 - y0};
    }
    default:
        // The drawing methods snap in the same way, and outlines stay inside their box, so this is
        // exact for fills and outlines.
        return Snap(c.rect);
    }
}

// Keeps reaches index for index with commands; clip commands hold an empty rectangle. A clip
// replaces the one before it and does not narrow it, just as in Replay.
void Renderer::FindReaches() {
    reaches.assign(commands.size(), SDL_Rect{0, 0, 0, 0});
    const SDL_Rect bounds{0, 0, Screen::Width(), Screen::Height()};
    SDL_Rect clip = bounds;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const Command& c = commands[i];
        if (c.kind == Command::Kind::Clip) {
            clip = Intersection(Snap(c.rect), bounds);
        } else if (c.kind == Command::Kind::NoClip) {
            clip = bounds;
        } else {
            reaches[i] = Intersection(Reach(c), clip);
        }
    }
}

bool Renderer::FindDamage(SDL_Rect& area) const {
    bool any = false;
    SDL_Rect sum{0, 0, 0, 0};
    const auto add = [&](const SDL_Rect& r) {
        // Empty reaches are left out, so a change that shows nowhere does not count as damage.
        if (r.w > 0 && r.h > 0) {
            if (any) {
                SDL_UnionRect(&sum, &r, &sum);
            } else {
                sum = r;
                any = true;
            }
        }
    };
    const std::size_t n = commands.size(), m = lastCommands.size();
    if (n == m) {
        // Call by call: a call that changed, or whose clip did, damages
        // what it reaches now and what it reached before.
        for (std::size_t i = 0; i < n; ++i) {
            if (!(commands[i] == lastCommands[i]) || !SameRect(reaches[i], lastReaches[i])) {
                add(reaches[i]);
                add(lastReaches[i]);
            }
        }
    } else {
        // Calls came or went: what lies between the common beginning and
        // the common end is damaged. The beginnings share their clips.
        std::size_t first = 0;
        while (first < n && first < m && commands[first] == lastCommands[first]) {
            ++first;
        }
        std::size_t tail = 0;
        // Reaches are compared too, because an equal command may now stand under another clip. The
        // bounds keep the tail from running into the beginning: A B C turning into A X B C gives
        // first = 1 and tail = 2, so only X is damaged.
        while (tail < n - first && tail < m - first && commands[n - 1 - tail] == lastCommands[m - 1 - tail] &&
               SameRect(reaches[n - 1 - tail], lastReaches[m - 1 - tail])) {
            ++tail;
        }
        for (std::size_t i = first; i < n - tail; ++i) {
            add(reaches[i]);
        }
        for (std::size_t i = first; i < m - tail; ++i) {
            add(lastReaches[i]);
        }
    }
    // The commands differ but nothing they reach does; false makes Draw replay the whole frame.
    if (!any) {
        return false;
    }
    // A texture the damage cuts is drawn whole: a scaled copy samples its
    // source by where its visible part starts.
    for (bool grown = true; grown;) {
        // Growing for one texture can cut into another already passed, so the pass repeats until
        // nothing grows. It ends because the sum only gets larger and the reaches lie within the
        // screen.
        grown = false;
        for (std::size_t i = 0; i < n; ++i) {
            const SDL_Rect& r = reaches[i];
            if (commands[i].kind == Command::Kind::Texture && SDL_HasIntersection(&r, &sum) && !Contains(sum, r)) {
                SDL_UnionRect(&sum, &r, &sum);
                grown = true;
            }
        }
    }
    area = sum;
    // Damage that fills the screen gains nothing over a full redraw, so it is reported as none.
    return !Contains(sum, {0, 0, Screen::Width(), Screen::Height()});
}

// Lists the opaque areas of the frame in command order, which Replay relies on when it moves
// nextCover forward. The clip is followed along the way, since a shape covers only where it is
// really drawn.
void Renderer::FindCovers() {
    covers.clear();
    nextCover = 0;
    // A window's renderer draws through SDL, clipped and blended its own
    // way: everything is drawn.
    if (!skipsHidden || !direct) {
        return;
    }
    const SDL_Rect bounds{0, 0, direct->w, direct->h};
    bool clipped = false;
    SDL_Rect clip{0, 0, 0, 0};
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const Command& c = commands[i];
        if (c.kind == Command::Kind::Clip) {
            clipped = true;
            clip = Snap(c.rect);
            continue;
        }
        if (c.kind == Command::Kind::NoClip) {
            clipped = false;
            continue;
        }
        const bool shape = c.kind == Command::Kind::Fill || c.kind == Command::Kind::Rounded;
        if (!shape || Byte(c.color.a) != 255 || !(c.rect.width > 0) || !(c.rect.height > 0)) {
            continue;
        }
        // The opaque core: the whole rectangle, or for rounded corners the
        // cross of the bands between them (a corner's pixels are partly
        // blended).
        const SDL_Rect px = Snap(c.rect);
        const int r = c.kind == Command::Kind::Rounded ? std::max(0, PixelRadius(px, c.radius)) : 0;
        // A 300 x 200 box with radius 20 gives cores of 260 x 200 and 300 x 160. They overlap,
        // which does no harm as they are only tested and cut out, never painted.
        const SDL_Rect cores[2] = {{px.x + r, px.y, px.w - 2 * r, px.h}, {px.x, px.y + r, px.w, px.h - 2 * r}};
        for (int k = 0; k < (r > 0 ? 2 : 1); ++k) {
            SDL_Rect core;
            if (SDL_IntersectRect(&cores[k], &bounds, &core) && (!clipped || SDL_IntersectRect(&core, &clip, &core)) &&
                core.w * core.h >= MinCoverArea) {
                // The index tells Replay when this shape's turn has come and it can no longer hide
                // anything.
                covers.push_back({core, i});
            }
        }
    }
}

bool Renderer::Hidden(const Command& c) const {
    // Has to come before DirectArea, which reads the direct surface: covers are only ever found
    // when there is one.
    if (nextCover >= covers.size()) {
        return false;
    }
    const SDL_Rect reach = Reach(c);
    SDL_Rect area;
    if (!DirectArea(reach, area)) {
        return true;  // nothing of it is drawn at all
    }
    for (std::size_t k = nextCover; k < covers.size(); ++k) {
        // A single cover must hold the whole area. Something hidden only by two covers together is
        // still drawn, which costs time but does not change the picture.
        if (Contains(covers[k].rect, area)) {
            return true;
        }
    }
    return false;
}

// Draws the recorded commands in order. FindCovers comes first because the fills and Hidden
// consult its list, and the clip starts at the damage, or at none, whatever the last frame left
// behind.
void Renderer::Replay() {
    FindCovers();
    ApplyClip(damaged ? &damage : nullptr);
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const Command& c = commands[i];
        // Only what is drawn after a command can hide what it draws.
        while (nextCover < covers.size() && covers[nextCover].command <= i) {
            // The comparison includes the command itself; otherwise an opaque shape would be
            // hidden by its own cover and never appear.
            ++nextCover;
        }
        const bool draws = c.kind != Command::Kind::Clip && c.kind != Command::Kind::NoClip;
        // Clip commands run even when draws are skipped, because the draws after them depend on
        // the clip.
        if (damaged && draws && !SDL_HasIntersection(&reaches[i], &damage)) {
            continue;
        }
        switch (c.kind) {
        case Command::Kind::Clear:
            Clear(c.color);
            break;
        case Command::Kind::Fill:
            if (!Hidden(c)) {
                FillRect(c.rect, c.color);
            }
            break;
        case Command::Kind::Rounded:
            if (!Hidden(c)) {
                FillRoundedRect(c.rect, c.radius, c.color);
            }
            break;
        case Command::Kind::Outline:
            if (!Hidden(c)) {
                StrokeRoundedRect(c.rect, c.radius, c.thickness, c.color);
            }
            break;
        case Command::Kind::Texture:
            if (!Hidden(c)) {
                DrawTexture(c.texture, c.rect, c.color, c.serial);
            }
            break;
        case Command::Kind::Clip:
            SetClip(&c.rect);
            break;
        case Command::Kind::NoClip:
            SetClip(nullptr);
            break;
        }
    }
    // Emptied so that a fill made after the replay is not cut around shapes of this frame.
    covers.clear();
    nextCover = 0;
}

// Issues the frame from back to front: background, world, canvases, focus ring. Draw calls it
// while recording, so the order here becomes the order of the commands.
void Renderer::DrawScene(const World& world) {
    Camera* camera = Camera::Main();
    bool drawsWorld = camera && camera->OrthographicSize() > 0;
    std::size_t first = 0;
    if (drawsWorld) {
        CollectWorld(world);
        first = FirstVisibleWorldItem(*camera);
    }
    // covered implies a camera with a world to draw, since first stays 0 otherwise and drawsWorld
    // is tested before it.
    bool covered = drawsWorld && first < worldItems.size();
    if (!covered) {
        // Without a covering picture nothing can be left out, so the world is drawn from its first
        // item.
        first = 0;
    }
    // Windows clear anyway: for a graphics card a clear is nearly free and
    // spares it keeping the last frame's pixels.
    if (!covered || !direct) {
        Clear(camera ? camera->Background() : Color{0, 0, 0, 1});
    }
    if (drawsWorld) {
        DrawWorld(*camera, first);
    }
    DrawCanvases(world);
    // The last canvas object may have left its clip set, which would cut the focus ring.
    SetClip(nullptr);
    // The keyboard focus, over everything.
    if (const Focus* focus = world.FindLive<Focus>()) {
        if (const std::optional<Focus::Ring> ring = focus->CurrentRing(world)) {
            StrokeRoundedRect(ring->rect, ring->radius, ring->thickness, ring->color);
        }
    }
}

} // namespace Engine
