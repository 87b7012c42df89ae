#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Toggle.h"

// Keeps a note pad whose toggles stand in a grid no taller than the toggles
// it shows: the game hides the toggles above the board's size, and the
// rows they leave empty are taken out, the pad shrinking and the controls
// below the grid moving up. The pad is laid out from its top edge down.
class NotePadFit : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> pad;
    std::vector<Engine::Ref<Engine::Toggle>> toggles;
    // The controls under the toggle grid.
    std::vector<Engine::Ref<Engine::RectTransform>> below;
    int columns = 3;
    // From the top of one toggle row to the next, in canvas units.
    float rowPitch = 0;

    // Rows taken out at the last fit.
    int RowsRemoved() const { return removed; }

protected:
    void OnEnable() override { Fit(); }
    void OnFrame() override { Fit(); }

private:
    void Fit();

    int removed = 0;
};
