#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

// The part of a panel's dim backdrop that lies over the advertising banner.
// The banner draws on its own canvas above the screen's, out of the
// backdrop's reach; so while the backdrop (this component's object, with its
// veil image) is shown, a veil of the same colour and opacity lies over the
// banner's strip, drawn after it, and takes the presses meant for the banner.
class BannerShade : public Engine::Component {
protected:
    void OnEnable() override { Follow(); }
    void OnFrame() override { Follow(); }
    void OnDisable() override { Drop(); }

private:
    // Puts the veil over the shown strip (or drops it when none is shown)
    // and gives it the backdrop's present colour and opacity.
    void Follow();
    void Drop();

    Engine::Ref<Engine::Object> veil;
};
