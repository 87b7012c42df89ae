#pragma once

#include "platform/engine/Component.h"

// Shrinks a centred panel card that would not fit its canvas (a tall card
// on a landscape screen) to the largest scale that leaves a margin around
// it; a card that fits keeps scale 1.
class CardFit : public Engine::Component {
public:
    // The scale the card was given at the last fit.
    float Scale() const { return scale; }

protected:
    void OnEnable() override { Fit(); }
    void OnFrame() override { Fit(); }

private:
    void Fit();

    float scale = 1;
};
