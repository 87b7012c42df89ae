#pragma once

#include "platform/engine/Component.h"

// Watches the display's rendering size and, when it changed, runs the
// current screen's layout action GlobalData::Resize once. The check runs at
// every fixed step (50 per second), not every frame, so a burst of window
// resizes between two steps leads to one layout; until that step comes, a
// changed size keeps the frames coming.
class ResizeManager : public Engine::Component {
public:
    struct Resolution {
        int width = 0;
        int height = 0;
        bool operator==(const Resolution&) const = default;
    };

    Resolution CurrentResolution() const { return currentResolution; }

protected:
    void OnStart() override;
    void OnFixedStep() override;
    void OnFrame() override;

private:
    Resolution currentResolution;
};
