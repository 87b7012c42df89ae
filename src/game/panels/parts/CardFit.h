#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

// Fits a centred panel card into the room its canvas leaves above the
// advertising banner (all of the canvas when no banner is shown): the card
// is centred in that room and a card that would not fit it (a tall card on a
// landscape screen) shrinks to the largest scale that leaves a margin around
// it; a card that fits keeps scale 1.
class CardFit : public Engine::Component {
public:
    // The scale the card was given at the last fit.
    float Scale() const { return scale; }

protected:
    void OnCreate() override;
    void OnEnable() override { Fit(); }
    void OnFrame() override { Fit(); }

private:
    void Fit();

    float scale = 1;
    // Where the card sits with no banner shown.
    Engine::Vec2 centre;
    float lift = 0;
};
