#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Engine {

// An orthographic camera looking along +z from its object's position. It
// shows OrthographicSize world units above and below its centre, and
// Aspect() times that to either side; the whole screen is its viewport.
// Viewport points run 0..1 from the bottom left, their z being the distance
// from the camera; screen points are pixels from the bottom left.
class Camera : public Component {
public:
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float value) { orthographicSize = value; }
    float NearPlane() const { return nearPlane; }
    void SetNearPlane(float value) { nearPlane = value; }
    Color Background() const { return background; }
    void SetBackground(Color value) { background = value; }
    // Screen width over height.
    float Aspect() const;
    float PixelsPerUnit() const;

    Vec3 WorldToViewportPoint(Vec3 p) const;
    Vec3 ViewportToWorldPoint(Vec3 v) const;
    Vec3 WorldToScreenPoint(Vec3 p) const;
    Vec3 ScreenToWorldPoint(Vec3 s) const;
    Vec3 ViewportToScreenPoint(Vec3 v) const;
    Vec3 ScreenToViewportPoint(Vec3 s) const;

    // The first active camera of the current world, or none.
    static Camera* Main();

private:
    float orthographicSize = 5;
    float nearPlane = 0.3f;
    Color background{0.1f, 0.1f, 0.12f, 1};
};

} // namespace Engine
