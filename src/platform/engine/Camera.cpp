/*
 * Converts points between world, viewport and screen space for an orthographic camera, and
 * searches the current world for its camera. World and screen conversions chain through viewport
 * space, so they follow the present screen size and owner position.
 */
#include "platform/engine/Camera.h"

#include "platform/engine/Screen.h"
#include "platform/engine/World.h"

namespace Engine {

float Camera::Aspect() const { return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()); }

// Size 5 on a screen 600 pixels high gives 600 / 10 = 60; a size of zero or less gives 0 instead
// of dividing.
float Camera::PixelsPerUnit() const {
    return orthographicSize > 0 ? Screen::Height() / (2 * orthographicSize) : 0;
}

// With size 5 the view is 10 units high, so a point 5 above the camera gets y = 5 / 10 + 0.5 = 1,
// the top edge.
Vec3 Camera::WorldToViewportPoint(Vec3 p) const {
    Vec3 c = Owner().WorldPosition();
    float h = 2 * orthographicSize;
    float w = h * Aspect();
    return {(p.x - c.x) / w + 0.5f, (p.y - c.y) / h + 0.5f, p.z - c.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
    Vec3 c = Owner().WorldPosition();
    float h = 2 * orthographicSize;
    float w = h * Aspect();
    return {c.x + (v.x - 0.5f) * w, c.y + (v.y - 0.5f) * h, c.z + v.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 v) const {
    return {v.x * Screen::Width(), v.y * Screen::Height(), v.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 s) const {
    return {s.x / Screen::Width(), s.y / Screen::Height(), s.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 p) const { return ViewportToScreenPoint(WorldToViewportPoint(p)); }

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }

Camera* Camera::Main() {
    World* world = World::Current();
    if (!world) {
        return nullptr;
    }
    struct Local {
        // Depth first, parent before children; a hidden object ends the search of its whole
        // subtree.
        static Camera* Search(const Object& o) {
            if (!o.Shown()) {
                return nullptr;
            }
            if (auto* c = o.Get<Camera>(); c && c->IsActive()) {
                return c;
            }
            for (std::size_t i = 0; i < o.ChildCount(); ++i) {
                if (Camera* c = Search(o.Child(i))) {
                    return c;
                }
            }
            return nullptr;
        }
    };
    for (std::size_t i = 0; i < world->RootCount(); ++i) {
        if (Camera* c = Local::Search(world->Root(i))) {
            return c;
        }
    }
    return nullptr;
}

} // namespace Engine
