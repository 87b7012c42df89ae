#pragma once

#include "platform/engine/Component.h"

namespace Engine {

// Clips everything below its object to the object's rectangle, for drawing
// and for the pointer (a scrolling list's viewport).
class RectMask : public Component {};

} // namespace Engine
