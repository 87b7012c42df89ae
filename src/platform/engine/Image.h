#pragma once

#include <string>

#include "platform/engine/Graphic.h"

namespace Engine {

// A filled rectangle in its object's rectangle: a colour, optionally rounded
// corners (radius in canvas units; half the smaller side makes a pill or a
// circle) or a picture file (PNG) tinted by the colour.
class Image : public Graphic {
public:
    Image() : Graphic(true) {}

    float CornerRadius() const { return cornerRadius; }
    void SetCornerRadius(float value) { cornerRadius = value; }
    const std::string& Sprite() const { return sprite; }
    void SetSprite(std::string path) { sprite = std::move(path); }
    // Keeps the picture's aspect ratio inside the rectangle.
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value) { preserveAspect = value; }

private:
    float cornerRadius = 0;
    std::string sprite;
    bool preserveAspect = true;
};

} // namespace Engine
