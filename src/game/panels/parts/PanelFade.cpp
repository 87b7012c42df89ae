/*
 * Steers a panel's opacity through the CanvasGroup that Hide(panel) looks up; without one the
 * fades are skipped.
 */
#include "game/panels/parts/PanelFade.h"

#include "game/panels/parts/PanelParts.h"
#include "platform/engine/Tween.h"

void PanelFade::Hide(Engine::Object& panel) {
    canvasGroup = panel.Get<Engine::CanvasGroup>();
    Hide();
}

void PanelFade::Hide() {
    if (canvasGroup) canvasGroup->SetAlpha(0);
}

void PanelFade::FadeIn() {
    if (canvasGroup) Engine::Tween::Fade(*canvasGroup, 1, 0.5);
}

void PanelFade::FadeOut(double seconds) {
    if (canvasGroup) Engine::Tween::Fade(*canvasGroup, 0, seconds);
}

void PanelFade::Close(Engine::Object& panel) {
    if (closing) return;
    closing = true;
    PanelParts::PlayClick();
    FadeOut(0.25);
    // The delay matches the fade above; a shorter one would cut the fade off.
    panel.Destroy(0.25);
}
