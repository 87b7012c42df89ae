#pragma once

#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Image.h"
#include "platform/engine/Picture.h"
#include "platform/engine/Ref.h"

// Stretches a background picture so that it exactly covers what the
// orthographic camera shows: 2 × size world units high and Aspect() times
// that wide. Runs at start; call Resize() again after the screen changed.
//
// The picture is `image` (a screen-space image; its rectangle's size is the
// picture size) when set, else `spriteRenderer` (a world-space picture; its
// size at scale 1). Without either, or without a camera or a screen size,
// the object keeps the scale 1.
class ResizeSpriteToScreen : public Engine::Component {
public:
    Engine::Camera* Cam() const { return cam.Get(); }
    void SetCam(Engine::Camera* value) { cam = value; }
    Engine::Picture* SpriteRenderer() const { return spriteRenderer.Get(); }
    void SetSpriteRenderer(Engine::Picture* value) { spriteRenderer = value; }
    Engine::Image* GetImage() const { return image.Get(); }
    void SetImage(Engine::Image* value) { image = value; }

    void Resize();

protected:
    void OnStart() override { Resize(); }

private:
    Engine::Ref<Engine::Camera> cam;
    Engine::Ref<Engine::Picture> spriteRenderer;
    Engine::Ref<Engine::Image> image;
};
