#pragma once

#include "platform/engine/Graphic.h"
#include "platform/engine/TextBlock.h"

namespace Engine {

// A text field in its object's rectangle (font size in canvas units).
class Text : public Graphic, public TextBlock {
public:
    Text() : Graphic(false) {}
};

} // namespace Engine
