/*
 * Sizes a line's picture so that, once stretched by the object's scale, it ends flush with the
 * lines it crosses.
 */
#include "game/scenes/Game/board/LinePiece.h"

#include <cmath>

#include "game/GameLayout.h"
#include "platform/engine/Object.h"
#include "platform/engine/Picture.h"

float LinePiece::DrawnLength(float length, float thickness) {
    const float pitch = GameLayout::LineUnitsPerPitch;
    // Scales are sums of small whole numbers and a thickness; the tolerance
    // keeps 64 from reading as 63.99... pitches' worth.
    const float whole = std::floor(length / pitch + 1e-4f) * pitch;
    // Without a whole pitch or a positive thickness there is no crossing to trim to.
    if (whole <= 0 || !(thickness > 0)) return length;
    return whole + thickness;
}

void LinePiece::Fit() {
    Engine::Picture* picture = Owner().Get<Engine::Picture>();
    const Engine::Vec3 scale = Owner().LocalScale();
    // Stored before the picture check, so an object without a picture is not fitted again every
    // frame.
    fittedScale = scale;
    if (!picture) return;
    const float unit = GameLayout::LinePieceSize;
    const float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
    Engine::Vec2 size{unit, unit};
    if (sx > sy) {
        // The scale multiplies the picture's size, so it is divided out here: at 32 units to a
        // pitch, length 34 and thickness 4 draw 32 + 4 = 36 units.
        size.x = unit * DrawnLength(sx, sy) / sx;
    } else if (sy > sx) {
        size.y = unit * DrawnLength(sy, sx) / sy;
    }
    picture->SetSize(size);
}

void LinePiece::OnFrame() {
    if (!(Owner().LocalScale() == fittedScale)) Fit();
}
