/*
 * Turns a start value, an end value and a duration into a component that writes the values in
 * between. Each factory stores the start value and a Ref to its target in a lambda and adds the
 * tween to the target's object. OnFrame then advances the elapsed time, eases the progress and
 * hands it to the lambda until it reaches 1.
 */
#include "platform/engine/Tween.h"

#include <algorithm>

#include "platform/engine/CanvasGroup.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"

namespace Engine {

namespace {
float Eased(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::OutQuad:
        return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
        // The two halves meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
        return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    }
    return t;
}
// Returns b itself at the end, because a + (b - a) can miss b by float rounding.
float Lerp(float a, float b, float t) { return t >= 1 ? b : a + (b - a) * t; }
Vec3 Lerp(Vec3 a, Vec3 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)}; }
} // namespace

Tween::Tween(std::function<void(float)> apply, double seconds) : apply(std::move(apply)), duration(seconds) {}

Tween& Tween::Fade(CanvasGroup& group, float to, double seconds) {
    Ref<CanvasGroup> target(group);
    float from = group.Alpha();
    return group.Owner().Add<Tween>(
        [target, from, to](float t) {
            if (CanvasGroup* g = target.Get()) {
                g->SetAlpha(Lerp(from, to, t));
            }
        },
        seconds);
}

Tween& Tween::Scale(Object& object, Vec3 to, double seconds) {
    Ref<Object> target(object);
    Vec3 from = object.LocalScale();
    return object.Add<Tween>(
        [target, from, to](float t) {
            if (Object* o = target.Get()) {
                o->SetLocalScale(Lerp(from, to, t));
            }
        },
        seconds);
}

Tween& Tween::MoveBy(Object& object, Vec3 offset, double seconds) {
    Ref<Object> target(object);
    if (auto* rt = object.Get<RectTransform>()) {
        Ref<RectTransform> rect(rt);
        Vec2 from = rt->AnchoredPosition();
        // Anchored positions are two-dimensional, so offset.z has no effect here.
        Vec2 to = from + Vec2{offset.x, offset.y};
        return object.Add<Tween>(
            [rect, from, to](float t) {
                if (RectTransform* r = rect.Get()) {
                    r->SetAnchoredPosition({Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)});
                }
            },
            seconds);
    }
    Vec3 from = object.LocalPosition();
    Vec3 to = from + offset;
    return object.Add<Tween>(
        [target, from, to](float t) {
            if (Object* o = target.Get()) {
                o->SetLocalPosition(Lerp(from, to, t));
            }
        },
        seconds);
}

void Tween::OnFrame() {
    if (done) {
        return;
    }
    elapsed += Time::DeltaSeconds();
    // A zero or negative duration finishes on the first frame and avoids the division. With 0.5 s
    // of 2 s elapsed, t is 0.25, which OutQuad turns into 0.4375.
    float t = duration <= 0 ? 1.0f : static_cast<float>(std::min(1.0, elapsed / duration));
    apply(t >= 1 ? 1.0f : Eased(ease, t));
    if (t >= 1) {
        // Set before the completion action, so Done() is already true inside it.
        done = true;
        if (complete) {
            complete();
        }
        Destroy();
        return;
    }
    // World::Step clears the request each frame, so an unfinished tween must ask again.
    RequestFrames();
}

} // namespace Engine
