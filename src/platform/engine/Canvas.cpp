/*
 * Computes where screen-space objects lie and which one is under a point. Each canvas starts from
 * a frame covering the screen, and every child's frame is derived from its parent's, carrying
 * scale, opacity, interactability and clipping downwards. Visit walks the collected canvases this
 * way in drawing order, and FindAt relies on that order to pick the topmost hit. Layout reaches
 * the same frames from the other end, by climbing from one object to its nearest canvas.
 */
#include "platform/engine/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/CanvasGroup.h"
#include "platform/engine/Graphic.h"
#include "platform/engine/RectMask.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "platform/engine/World.h"

namespace Engine {

// Blending the logarithms makes opposite ratios cancel out: width ratio 0.5 and height ratio 2
// with match 0.5 give 1, where a plain average would give 1.25. Without a positive reference size,
// units are pixels.
float Canvas::ScaleFactor() const {
    if (referenceSize.x <= 0 || referenceSize.y <= 0) {
        return 1;
    }
    float byWidth = std::log(static_cast<float>(Screen::Width()) / referenceSize.x);
    float byHeight = std::log(static_cast<float>(Screen::Height()) / referenceSize.y);
    return std::exp(byWidth + (byHeight - byWidth) * match);
}

Vec2 Canvas::Size() const {
    float f = ScaleFactor();
    return {Screen::Width() / f, Screen::Height() / f};
}

Vec2 Canvas::ScreenToLocal(Vec2 screen) const {
    float f = ScaleFactor();
    return {(screen.x - Screen::Width() / 2.0f) / f, (screen.y - Screen::Height() / 2.0f) / f};
}

// The origin is the screen centre and the local rectangle is centred on it, so anchors and
// positions of direct children count from the middle of the screen.
UiFrame Canvas::RootFrame() const {
    UiFrame frame;
    float f = ScaleFactor();
    Vec2 size = Size();
    frame.origin = {Screen::Width() / 2.0f, Screen::Height() / 2.0f};
    frame.scale = {f, f};
    frame.unit = f;
    frame.local = {-size.x / 2, -size.y / 2, size.x, size.y};
    if (auto* group = Owner().Get<CanvasGroup>()) {
        frame.alpha = group->Alpha();
        frame.interactable = group->Interactable();
    }
    return frame;
}

UiFrame Canvas::ChildFrame(const UiFrame& parentFrame, const Object& parentObject, const Object& child) {
    // A nested canvas starts afresh from the full screen: the position, scale, opacity and clip of
    // its parents do not reach it.
    if (auto* canvas = child.Get<Canvas>()) {
        return canvas->RootFrame();
    }
    const UiFrame& parent = parentFrame;
    UiFrame frame = parent;
    // The mask sits on the parent, so it clips the children but not the parent's own graphics.
    // Nested masks intersect, so a clip can only shrink on the way down.
    if (auto* mask = parentObject.Get<RectMask>(); mask && mask->IsActive()) {
        frame.clip = frame.clipped ? Intersect(frame.clip, parent.ScreenRect()) : parent.ScreenRect();
        frame.clipped = true;
    }
    Vec3 ls = child.LocalScale();
    if (auto* rt = child.Get<RectTransform>()) {
        const Rect& p = parent.local;
        // Anchors are fractions of the parent's rectangle, and the size delta is added to the span
        // between them. For a parent with x = -100 and width 200, anchors 0 to 1, delta -20 and
        // pivot 0.5 give width 180, the pivot at 0 and a local x of -90.
        Vec2 aMin{p.x + rt->AnchorMin().x * p.width, p.y + rt->AnchorMin().y * p.height};
        Vec2 aMax{p.x + rt->AnchorMax().x * p.width, p.y + rt->AnchorMax().y * p.height};
        Vec2 size = (aMax - aMin) + rt->SizeDelta();
        Vec2 pivotAt{aMin.x + (aMax.x - aMin.x) * rt->Pivot().x + rt->AnchoredPosition().x,
                     aMin.y + (aMax.y - aMin.y) * rt->Pivot().y + rt->AnchoredPosition().y};
        frame.local = {-rt->Pivot().x * size.x, -rt->Pivot().y * size.y, size.x, size.y};
        frame.origin = {parent.origin.x + parent.scale.x * pivotAt.x, parent.origin.y + parent.scale.y * pivotAt.y};
    } else {
        // Without a RectTransform the child is offset from the parent's pivot and keeps the
        // parent's local rectangle.
        Vec3 lp = child.LocalPosition();
        frame.origin = {parent.origin.x + parent.scale.x * lp.x, parent.origin.y + parent.scale.y * lp.y};
    }
    // Applied after placement: the child's own scale affects its content and children, not where
    // its pivot lands.
    frame.scale = {parent.scale.x * ls.x, parent.scale.y * ls.y};
    if (auto* group = child.Get<CanvasGroup>(); group && group->Enabled()) {
        frame.alpha *= group->Alpha();
        frame.interactable = frame.interactable && group->Interactable();
    }
    return frame;
}

// Recomputes the whole chain of ancestors on each call; a walk over many objects is cheaper with
// ChildFrame, passing frames down.
UiFrame Canvas::Layout(const Object& object) {
    if (auto* canvas = object.Get<Canvas>()) {
        return canvas->RootFrame();
    }
    if (!object.Parent()) {
        UiFrame screen;
        screen.local = {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
        return ChildFrame(screen, object, object);
    }
    return ChildFrame(Layout(*object.Parent()), *object.Parent(), object);
}

void Canvas::Collect(const World& world, std::vector<Canvas*>& out) {
    out.clear();
    struct Local {
        static void Walk(Object& o, std::vector<Canvas*>& out) {
            if (!o.Shown()) {
                return;
            }
            if (auto* c = o.Get<Canvas>()) {
                if (c->IsActive()) {
                    out.push_back(c);
                }
                return;  // nested canvases are drawn as part of this one
            }
            for (std::size_t i = 0; i < o.ChildCount(); ++i) {
                Walk(o.Child(i), out);
            }
        }
    };
    for (std::size_t i = 0; i < world.RootCount(); ++i) {
        Local::Walk(world.Root(i), out);
    }
    // Stable, so canvases with equal sort order stay in tree order.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->SortOrder() < b->SortOrder(); });
}

void Canvas::Visit(const World& world, const std::function<void(Object&, const UiFrame&)>& visit) {
    struct Local {
        static void Walk(Object& o, const UiFrame& frame, const std::function<void(Object&, const UiFrame&)>& visit) {
            visit(o, frame);
            for (std::size_t i = 0; i < o.ChildCount(); ++i) {
                Object& child = o.Child(i);
                if (child.Shown()) {
                    Walk(child, ChildFrame(frame, o, child), visit);
                }
            }
        }
    };
    std::vector<Canvas*> canvases;
    Collect(world, canvases);
    for (Canvas* c : canvases) {
        Local::Walk(c->Owner(), c->RootFrame(), visit);
    }
}

Object* Canvas::FindAt(const World& world, Vec2 point) {
    Object* hit = nullptr;
    Visit(world, [&](Object& o, const UiFrame& frame) {
        // Climbs through all ancestors, because one active group that does not block the pointer
        // lets presses through its whole subtree. Returning skips just this object and keeps an
        // earlier hit from behind it.
        for (Object* a = &o; a; a = a->Parent()) {
            auto* group = a->Get<CanvasGroup>();
            if (group && group->IsActive() && !group->BlocksPointer()) {
                return;
            }
        }
        for (std::size_t i = 0; i < o.ComponentCount(); ++i) {
            auto* g = dynamic_cast<Graphic*>(&o.ComponentAt(i));
            if (g && g->IsActive() && g->RaycastTarget() && frame.ScreenRect().Contains(point) &&
                (!frame.clipped || frame.clip.Contains(point))) {
                // Later visits are drawn on top, so overwriting leaves the topmost object.
                hit = &o;
                return;
            }
        }
    });
    return hit;
}

} // namespace Engine
