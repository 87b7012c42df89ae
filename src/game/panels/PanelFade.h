#pragma once

#include "platform/engine/CanvasGroup.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

// The opacity of a panel that fades in when it shows: its CanvasGroup is
// transparent from the panel's creation and rises to full in half a second.
class PanelFade {
public:
    // Takes the CanvasGroup of panel and makes it transparent.
    void Hide(Engine::Object& panel);
    // Transparent again (the panel is hidden).
    void Hide();
    void FadeIn();
    void FadeOut(double seconds);

private:
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
};
