/*
 * Keeps a veil over the banner's strip in step with the panel's backdrop. Follow runs on enabling
 * and on each frame, creating the veil when needed and copying place and colour anew, so a moved
 * strip or a fading panel is matched; Drop removes it on disabling or when no strip is shown.
 */
#include "game/panels/parts/BannerShade.h"

#include "game/panels/parts/BannerSpace.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/Image.h"
#include "platform/engine/RectTransform.h"

void BannerShade::Follow() {
    Engine::Object* strip = BannerSpace::ShownStrip();
    const Engine::Image* backdrop = Owner().Get<Engine::Image>();
    const Engine::RectTransform* band = strip ? strip->Get<Engine::RectTransform>() : nullptr;
    if (!band || !backdrop) {
        Drop();
        return;
    }
    // A sibling after the strip, so the strip's own button never sees the press.
    if (veil && veil->Parent() != strip->Parent()) Drop();
    // Also rebuilds at once a veil just dropped because the strip changed parent.
    if (!veil) {
        Engine::Object& shade = Engine::Object::Create("BannerShade", strip->Parent());
        shade.Add<Engine::RectTransform>();
        shade.Add<Engine::Image>().SetRaycastTarget(true);
        veil = shade;
    }
    auto* rect = veil->Get<Engine::RectTransform>();
    rect->SetAnchors(band->AnchorMin(), band->AnchorMax());
    rect->SetPivot(band->Pivot());
    rect->SetSizeDelta(band->SizeDelta());
    rect->SetAnchoredPosition(band->AnchoredPosition());
    const Engine::Color color = backdrop->GetColor();
    // Multiplies in the opacity the canvas gives the panel: 0.6 halfway through a fade gives 0.3.
    veil->Get<Engine::Image>()->SetColor(color.WithAlpha(color.a * Engine::Canvas::Layout(Owner()).alpha));
}

void BannerShade::Drop() {
    if (Engine::Object* shade = veil.Get()) shade->Destroy();
    veil = nullptr;
}
