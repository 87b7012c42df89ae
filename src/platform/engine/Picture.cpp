/*
 * Works out a picture's world bounds, where absolute scales keep mirrored objects' extents
 * positive.
 */
#include "platform/engine/Picture.h"

#include <cmath>

namespace Engine {

Bounds Picture::GetBounds() const {
    Vec3 scale = Owner().WorldScale();
    return {Owner().WorldPosition(),
            {std::fabs(size.x * scale.x) / 2, std::fabs(size.y * scale.y) / 2, 0}};
}

} // namespace Engine
