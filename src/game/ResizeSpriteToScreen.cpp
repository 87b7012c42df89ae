/*
 * Computes a local scale from the picture's size, the camera's orthographic size and the screen's
 * proportions.
 */
#include "game/ResizeSpriteToScreen.h"

#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"

void ResizeSpriteToScreen::Resize() {
    Owner().SetLocalScale({1, 1, 1});

    float w = 0;
    float h = 0;
    // A set image wins even when its owner has no RectTransform: w and h then stay 0 and
    // spriteRenderer is not tried.
    if (Engine::Image* picture = image.Get()) {
        if (Engine::RectTransform* rect = picture->Owner().Get<Engine::RectTransform>()) {
            Engine::Rect r = rect->LocalRect();
            w = r.width;
            h = r.height;
        }
    } else if (Engine::Picture* picture = spriteRenderer.Get()) {
        w = picture->Size().x;
        h = picture->Size().y;
    }
    Engine::Camera* camera = cam.Get();
    const float screenW = static_cast<float>(Engine::Screen::Width());
    const float screenH = static_cast<float>(Engine::Screen::Height());
    // Nothing to fit: keep the scale 1 instead of dividing by zero.
    if (w <= 0 || h <= 0 || camera == nullptr || screenH <= 0) return;

    const float s = camera->OrthographicSize();
    // With s = 5, a 1920×1080 screen and a 4×2 picture, x is 17.78 / 4 = 4.44 and y is 10 / 2 = 5.
    Owner().SetLocalScale({(2 * s / screenH * screenW) / w, 2 * s / h, 1});
}
