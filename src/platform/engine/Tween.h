#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace Engine {

class CanvasGroup;

enum class Ease { Linear, OutQuad, InOutQuad };

// A change of one value over a time, driven by frame calls. A tween lives on
// the object it changes, so it ends with it; it sets the end value exactly on
// its last frame, runs its completion action and removes itself. The start
// value is the one at creation. Default easing: OutQuad.
class Tween : public Component {
public:
    // Opacity of a group to a value.
    static Tween& Fade(CanvasGroup& group, float to, double seconds);
    // Local scale of an object to a value.
    static Tween& Scale(Object& object, Vec3 to, double seconds);
    // Moves an object by an offset from where it is: the anchored position
    // of its RectTransform when it has one, else its local position.
    static Tween& MoveBy(Object& object, Vec3 offset, double seconds);

    Tween& SetEase(Ease value) {
        ease = value;
        return *this;
    }
    Tween& OnComplete(std::function<void()> action) {
        complete = std::move(action);
        return *this;
    }
    bool Done() const { return done; }

    // Tweens are made by the functions above.
    Tween(std::function<void(float)> apply, double seconds);

protected:
    void OnFrame() override;

private:
    std::function<void(float)> apply;  // receives the eased progress 0..1
    std::function<void()> complete;
    double duration;
    double elapsed = 0;
    Ease ease = Ease::OutQuad;
    bool done = false;
};

} // namespace Engine
