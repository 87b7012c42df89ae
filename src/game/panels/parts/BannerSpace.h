#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

// The strip along the bottom of the screen that the advertising banner takes
// while it is shown. The banner draws on a canvas of its own above the
// screen's, so the panels ask here for the room it leaves: their cards stay
// above it (CardFit) and their dimming reaches over it (BannerShade).
class BannerSpace {
public:
    // The banner's strip from now on (the banner registers it when drawn);
    // nullptr for none. A destroyed strip counts as none.
    static void SetStrip(Engine::Object* strip);
    // The strip while it is live and shown, else nullptr.
    static Engine::Object* ShownStrip();
    // How far the shown strip reaches up from the bottom of the screen, in
    // screen pixels; 0 without one.
    static float Reach();

private:
    static Engine::Ref<Engine::Object> strip;
};
