#include "platform/engine/Focus.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Button.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/Image.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Toggle.h"
#include "platform/engine/World.h"

namespace Engine {

namespace {

// A button or toggle that is active and takes presses.
bool Pressable(const Object& object) {
    if (const auto* button = object.Get<Button>(); button && button->IsActive() && button->Interactable()) return true;
    const auto* toggle = object.Get<Toggle>();
    return toggle && toggle->IsActive() && toggle->Interactable();
}

// Part of a panel on its way out (destroyed once its fade is over).
bool Closing(const Object& object) {
    for (const Object* o = &object; o; o = o->Parent()) {
        if (o->DestroyRequested()) return true;
    }
    return false;
}

// The control's screen rectangle when a press can reach it (see Focus).
std::optional<Rect> Reach(const World& world, Object& object, const UiFrame& frame) {
    if (!Pressable(object) || frame.alpha <= 0 || Closing(object)) return std::nullopt;
    const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    const Rect shown = Intersect(frame.VisibleRect(), screen);
    if (!(shown.width > 0 && shown.height > 0) || world.ControlAt(shown.Center()) != &object) return std::nullopt;
    return frame.ScreenRect();
}

// Whether a press can reach the control now, from its own layout: one
// control's check, where Controls lays out and tries every one.
bool Reachable(const World& world, Object& object) {
    return object.ShownInTree() && Reach(world, object, Canvas::Layout(object)).has_value();
}

struct Placed {
    Object* object;
    Rect rect;
};

} // namespace

std::vector<Object*> Focus::Controls(const World& world) {
    std::vector<Placed> placed;
    Canvas::Visit(world, [&](Object& o, const UiFrame& frame) {
        if (std::optional<Rect> rect = Reach(world, o, frame)) placed.push_back({&o, *rect});
    });
    // Screen y points up: the top of a rectangle is its YMax.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.rect.YMax() > b.rect.YMax(); });
    std::vector<Object*> order;
    for (std::size_t first = 0; first < placed.size();) {
        const Rect& lead = placed[first].rect;
        std::size_t end = first + 1;
        while (end < placed.size() && placed[end].rect.Center().y >= lead.y) ++end;
        std::stable_sort(placed.begin() + static_cast<std::ptrdiff_t>(first),
                         placed.begin() + static_cast<std::ptrdiff_t>(end),
                         [](const Placed& a, const Placed& b) { return a.rect.x < b.rect.x; });
        for (std::size_t i = first; i < end; ++i) order.push_back(placed[i].object);
        first = end;
    }
    return order;
}

std::optional<Focus::Ring> Focus::CurrentRing(const World& world) const {
    Object* object = focused.Get();
    if (!object || !object->ShownInTree()) return std::nullopt;
    const UiFrame frame = Canvas::Layout(*object);
    const std::optional<Rect> rect = Reach(world, *object, frame);
    if (!rect) return std::nullopt;
    const float grow = RingGap + RingThickness;
    const Image* image = object->Get<Image>();
    const float cornerRadius = image ? image->CornerRadius() * std::fabs(frame.scale.y) : 0;
    return Ring{{rect->x - grow, rect->y - grow, rect->width + 2 * grow, rect->height + 2 * grow},
                cornerRadius + grow,
                RingThickness,
                ringColor};
}

void Focus::OnFrame() {
    World* world = World::Current();
    // A pointer user never sees the ring.
    if (!world || Input::PointerPressed()) {
        focused.Reset();
        return;
    }
    // Only a Tab needs the whole list of controls; a frame without one
    // checks the focused control alone.
    Object* current = focused.Get();
    if (current && !Reachable(*world, *current)) {
        focused.Reset();
        current = nullptr;
    }
    if (Input::KeyPressed(Key::Tab)) {
        const std::vector<Object*> controls = Controls(*world);
        if (controls.empty()) return;
        const std::size_t count = controls.size();
        const bool back = Input::ShiftHeld();
        std::size_t next = back ? count - 1 : 0;
        if (const auto at = std::find(controls.begin(), controls.end(), current); at != controls.end()) {
            const auto index = static_cast<std::size_t>(at - controls.begin());
            next = back ? (index + count - 1) % count : (index + 1) % count;
        }
        focused = controls[next];
        return;
    }
    if (current && (Input::KeyPressed(Key::Return) || Input::KeyPressed(Key::Space))) world->Press(*current);
}

} // namespace Engine
