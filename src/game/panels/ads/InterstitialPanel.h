#pragma once

#include <functional>

#include "platform/engine/Component.h"

// The full-screen house advertisement: the button reading text("Close") or
// the back key closes it, which destroys the panel and runs the close
// handler once.
class InterstitialPanel : public Engine::Component {
public:
    std::function<void()> onClose;

    void CloseAction();

protected:
    void OnFrame() override;

private:
    bool closed = false;
};
