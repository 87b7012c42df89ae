/*
 * Sets or tweens a panel's opacity through the CanvasGroup that Hide(panel) looks up; before that
 * call the other methods do nothing.
 */
#include "game/panels/PanelFade.h"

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
