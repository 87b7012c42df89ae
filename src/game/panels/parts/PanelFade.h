#pragma once

#include "platform/engine/CanvasGroup.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

// The opacity of a panel that fades in when it shows: its CanvasGroup is
// transparent from the panel's creation and rises to full in half a second;
// closing fades it out and destroys the panel.
class PanelFade {
public:
    // Takes the CanvasGroup of panel and makes it transparent.
    void Hide(Engine::Object& panel);
    // Transparent again (the panel is hidden).
    void Hide();
    void FadeIn();
    void FadeOut(double seconds);
    // The first call plays the click, fades out over 0.25 s and destroys
    // panel once the fade is over; later calls do nothing.
    void Close(Engine::Object& panel);
    // Whether Close has been called.
    bool Closing() const { return closing; }

private:
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    bool closing = false;
};
